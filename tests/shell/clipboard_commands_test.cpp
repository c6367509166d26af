/*
 * Edit's Copy, Cut and Paste are driven through the main window's menu items, toolbar buttons and
 * handlers against an in-memory clipboard. The tests check what each command does with template
 * objects, layer pictures and caption-box text. Objects pass between documents as a marker text on
 * the clipboard, while their records go into the window's lstClip; pictures go to and from the
 * layer on the shown tab. drawnWith builds a fresh document with File New, known objects and a
 * cleared Dirty flag, so any change seen afterwards comes from the command under test.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/object_clipboard.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/pixel_kit.h"

using namespace tintforge;

namespace {

const QColor kRed(255, 0, 0);

class ClipboardCommands : public DesignerFixture {
protected:
    // A drawn template with objects 1 to n, object i at (10 i, 5 i), 40 by 16, captioned "o<i>".
    frmDocument& drawnWith(frmMain& w, int n) {
        w.mnuFileNew_Click();
        frmDocument& doc = *w.activeDocument();
        // Only entry 0 is kept, so the new objects are numbered 1 to n from an otherwise empty
        // list.
        doc.model.objects.resize(1);
        for (int i = 1; i <= n; ++i) {
            documents::TemplateObject& o = doc.model.object(doc.model.NewObject());
            o.imgObject.left = 10 * i;
            o.imgObject.top = 5 * i;
            o.imgObject.width = 40;
            o.imgObject.height = 16;
            o.imgObject.visible = true;
            o.lblText.caption = QStringLiteral("o%1").arg(i);
        }
        // No object is current and Dirty is cleared, so the document counts as unchanged after
        // these direct edits.
        doc.model.ObjIndex = 0;
        doc.model.DrawAll();
        doc.Dirty = 0;
        return doc;
    }
    void typeInCaptionBox(frmMain& w) {
        w.show();
        // Focus only lands in a shown, active window, so both steps come before setFocus.
        QApplication::setActiveWindow(&w);
        mainui::Text2(w)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), mainui::Text2(w)) << "the caption box takes the focus";
    }
    platform::fakes::ScopedMemoryClipboard clip;
};

QAction* item(const frmMain& w, const char* name) { return mainui::control<QAction>(w, QString::fromLatin1(name)); }

}  // namespace

TEST_F(ClipboardCommands, ObjectsCopiedFromOneTemplatePasteIntoAnother) {
    frmMain& w = start();
    EXPECT_EQ(item(w, "mnuEditCopy")->shortcut(), QKeySequence("Ctrl+C"));
    frmDocument& from = drawnWith(w, 12);
    // The selection is listed out of order, yet the paste below adds the objects in index order 3,
    // 7, 12.
    from.canvas.selList = {12, 3, 7};
    item(w, "mnuEditCopy")->trigger();
    EXPECT_EQ(clip.clipboard.text(), "(Tintforge Object)") << "other programs see only the marker";
    EXPECT_EQ(from.Dirty, 0);

    frmDocument& to = drawnWith(w, 1);
    ASSERT_NE(&to, &from);
    const auto undoBefore = to.lstObjUndo.size();
    w.toolButton("Paste")->click();
    // One object plus three pasted: they become objects 2, 3 and 4, and the last one pasted
    // becomes current.
    ASSERT_EQ(to.model.ObjCnt(), 4);
    EXPECT_EQ(to.model.object(2).lblText.caption, "o3");
    EXPECT_EQ(to.model.object(4).lblText.caption, "o12");
    // Pasted objects are moved 8 both ways: o12 was at (120, 60), that is 10 and 5 times 12, and
    // lands at (128, 68).
    EXPECT_EQ(to.model.object(4).imgObject.left, 128);
    EXPECT_EQ(to.model.object(4).imgObject.top, 68);
    EXPECT_EQ(to.canvas.selList, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(to.model.ObjIndex, 4);
    EXPECT_EQ(to.Dirty, -1);
    EXPECT_EQ(to.lstObjUndo.size(), undoBefore + 1) << "one snapshot for the paste";
    EXPECT_EQ(mainui::Text2(w)->text(), "o12") << "the tools show the current object";

    // Again: the same place, the offset does not add up.
    w.mnuEditPaste_Click();
    ASSERT_EQ(to.model.ObjCnt(), 7);
    EXPECT_EQ(to.model.object(7).imgObject.left, 128);
}

TEST_F(ClipboardCommands, CutLeavesOutDeletedObjectsAndDeletesTheRest) {
    frmMain& w = start();
    frmDocument& doc = drawnWith(w, 3);
    doc.model.deleteObject(2);  // the toolbar's delete leaves it selected
    doc.canvas.selList = {1, 2};
    w.toolButton("Cut")->click();
    // Object 2 is deleted but still selected, so only object 1 goes into lstClip and is deleted;
    // object 3, not selected, stays.
    EXPECT_EQ(w.lstClip.size(), 1);
    EXPECT_TRUE(w.lstClip.value(0).startsWith("00001:")) << w.lstClip.value(0).toStdString();
    EXPECT_FALSE(doc.model.isLive(1));
    EXPECT_TRUE(doc.model.isLive(3));
    EXPECT_TRUE(doc.canvas.selList.empty());
    EXPECT_EQ(doc.Dirty, -1);
    EXPECT_EQ(clip.clipboard.text(), "(Tintforge Object)");
}

TEST_F(ClipboardCommands, APictureFromAnotherProgramPastesIntoTheTextureOnce) {
    frmMain& w = start();
    frmDocument& doc = *w.activeDocument();
    doc.selectTab(2);
    const QSize canvas = doc.canvasSize();
    mainui::mnuAutoTex(w)->setChecked(true);
    clip.clipboard.setImage(testkit::solidImage({30, 20}, kRed));
    w.mnuEditPaste_Click();
    EXPECT_EQ(doc.Picture1(2).size(), canvas) << "the layer keeps its size";
    // The 30 by 20 picture lands at the top left: (29, 19) is its last pixel, and (30, 20) is
    // already the layer's white.
    EXPECT_EQ(QColor(doc.Picture1(2).pixel(29, 19)), kRed);
    EXPECT_EQ(QColor(doc.Picture1(2).pixel(30, 20)), QColor(Qt::white));
    // Pasting a picture switches Auto Texture off.
    EXPECT_FALSE(mainui::mnuAutoTex(w)->isChecked());
    w.mnuEditPaste_Click();
    EXPECT_EQ(scripted.ui.messages().size(), 1u) << "the word comes once";
}

TEST_F(ClipboardCommands, APictureOverADrawnTemplateAsksFirst) {
    frmMain& w = start();
    frmDocument& doc = drawnWith(w, 2);
    clip.clipboard.setImage(testkit::solidImage({30, 20}, kRed));
    const QSize canvas = doc.canvasSize();
    w.mnuEditPaste_Click();  // the script answers Cancel
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(doc.model.TemplateType, 0);
    EXPECT_EQ(doc.model.ObjCnt(), 2);
    EXPECT_EQ(doc.canvasSize(), canvas);

    // Ok turns the document into an image template the picture's size, with no objects and the
    // Sample Pixel tool chosen.
    scripted.ui.messageAnswers = {platform::MsgResult::Ok};
    w.mnuEditPaste_Click();
    EXPECT_EQ(doc.model.TemplateType, 1);
    EXPECT_EQ(doc.model.ObjCnt(), 0);
    EXPECT_EQ(doc.canvasSize(), QSize(30, 20));
    EXPECT_TRUE(w.toolButton("SamplePixel")->isChecked());
}

TEST_F(ClipboardCommands, CopyAndCutTakeTheShownLayersPicture) {
    frmMain& w = start();
    frmDocument& doc = *w.activeDocument();
    doc.selectTab(3);
    // Copy and Cut take the picture of tab 3, the tab that is shown.
    doc.setLayerPicture(3, testkit::solidImage(doc.canvasSize(), kRed));
    w.mnuEditCopy_Click();
    EXPECT_EQ(QColor(clip.clipboard.image().pixel(0, 0)), kRed);
    clip.clipboard.clear();
    w.mnuEditCut_Click();
    EXPECT_EQ(QColor(clip.clipboard.image().pixel(0, 0)), kRed);
    EXPECT_EQ(doc.Picture1(3).size(), doc.canvasSize()) << "emptied, not shrunk";
    EXPECT_EQ(QColor(doc.Picture1(3).pixel(0, 0)), QColor(Qt::white));
}

TEST_F(ClipboardCommands, TextPastedIntoTheCaptionBoxIsFilteredAsTypedText) {
    frmMain& w = start();
    frmDocument& doc = drawnWith(w, 1);
    doc.model.ObjIndex = 1;
    typeInCaptionBox(w);
    clip.clipboard.setText("say \"hi\"\nthere");
    w.mnuEditPaste_Click();
    // Double quotes become single quotes and the line break becomes a space, as with typed text;
    // no object is pasted.
    EXPECT_EQ(mainui::Text2(w)->text(), "say 'hi' there");
    EXPECT_EQ(doc.model.object(1).lblText.caption, "say 'hi' there");
    EXPECT_EQ(doc.model.ObjCnt(), 1);

    // Copy and Cut with nothing selected in the box: Copy takes the layer, Cut an empty text.
    mainui::Text2(w)->deselect();
    w.mnuEditCut_Click();
    EXPECT_EQ(clip.clipboard.text(), "");
    EXPECT_EQ(mainui::Text2(w)->text(), "say 'hi' there");
    // With three characters selected, Cut takes just those, and the object's caption follows the
    // box.
    mainui::Text2(w)->setSelection(0, 3);
    w.mnuEditCut_Click();
    EXPECT_EQ(clip.clipboard.text(), "say");
    EXPECT_EQ(doc.model.object(1).lblText.caption, " 'hi' there");
}

TEST_F(ClipboardCommands, CtrlInTheCaptionBoxEmptiesAnObjectTextOnly) {
    frmMain& w = start();
    for (const auto& [text, kept] : {std::pair{"TFObj 3", false}, std::pair{"plain", true}}) {
        clip.clipboard.setText(text);
        // The same key-down call runs for each text: an object text such as "TFObj 3" is emptied
        // from the clipboard, while other text is kept.
        w.Text2_KeyDown(17, 2);
        EXPECT_EQ(clip.clipboard.text(), kept ? QString(text) : QString()) << text;
    }
}

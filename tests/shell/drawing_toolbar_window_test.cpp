// The drawing toolbar clicked as a user clicks it: its commands change the active template's
// objects, and the toolbar shows what they left.
#include <QAction>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_file.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;

namespace {

// Starts the designer on a default template with three objects and drives the real toolbar.
// current() makes an object current, clears Dirty and refreshes the tool buttons with
// AssertDrawTools. The buttons therefore reflect that object before a click, and each test can see
// a command set Dirty to -1.
class DrawingToolbar : public DesignerFixture {
protected:
    // A default template with three objects "One", "Two", "Three", the first current.
    frmMain& startWithObjects() {
        documents::TemplateDocument t;
        const char* captions[] = {"One", "Two", "Three"};
        for (int i = 0; i < 3; ++i) {
            // The objects take indexes 1 to 3 in creation order, as the later caption checks
            // expect.
            const int k = t.NewObject();
            t.object(k).lblText.caption = QString::fromLatin1(captions[i]);
            t.placeObject(k, 10 + 30 * i, 40 + 30 * i, 10, 30);
        }
        folder.write("default.tpl", documents::templateFileBytes(t, {4, 160, 200, 1}));
        frmMain& w = start();
        doc = w.activeDocument();
        current(1);
        return w;
    }
    void current(int k) {
        doc->model.ObjIndex = k;
        doc->Dirty = 0;
        win().AssertDrawTools();
    }
    frmMain& win() const { return *designer.main; }
    QToolButton* button(const char* key) const { return win().toolButton(QString::fromLatin1(key)); }
    // A click on an enabled button, as the mouse gives it.
    void click(const char* key) {
        // QAbstractButton::click does nothing on a disabled button, so these asserts make a
        // skipped command fail instead of passing unnoticed.
        QToolButton* b = button(key);
        ASSERT_TRUE(b) << key;
        ASSERT_TRUE(b->isEnabled()) << key << " is offered";
        b->click();
    }
    QString caption(int k) const { return doc->model.object(k).lblText.caption; }

    frmDocument* doc = nullptr;
};

}  // namespace

// Each row clicks one button on object 1 and checks the field it sets. The template must become
// unsaved with one more object undo step, and undo must take the change back. current(1) before
// each row resets Dirty.
TEST_F(DrawingToolbar, EveryObjectCommandIsUndoableAndMarksTheTemplateUnsaved) {
    startWithObjects();
    struct Row {
        const char* key;
        bool (*changed)(const documents::TemplateObject&);
    };
    const Row rows[] = {
        {"Bold", [](const documents::TemplateObject& o) { return o.lblText.fontBold; }},
        {"Underline", [](const documents::TemplateObject& o) { return o.lblText.fontUnderline; }},
        {"TextCenter", [](const documents::TemplateObject& o) { return o.lblText.alignment == documents::AlignCentre; }},
        {"DrawRect", [](const documents::TemplateObject& o) { return o.shpFill.shape == raster::BoxRectangle; }},
        {"DrawBorder", [](const documents::TemplateObject& o) { return o.shpBorder.borderStyle == raster::LineDash; }},
    };
    for (const Row& r : rows) {
        current(1);
        const qsizetype undo = doc->lstObjUndo.size();
        click(r.key);
        EXPECT_TRUE(r.changed(doc->model.object(1))) << r.key;
        EXPECT_EQ(doc->Dirty, -1) << r.key;
        EXPECT_EQ(doc->lstObjUndo.size(), undo + 1) << r.key;
        win().mnuEditUndo_Click();
        EXPECT_FALSE(r.changed(doc->model.object(1))) << r.key << " is taken back";
    }
}

// The buttons toggle the object's styles and show its state: a second Bold click clears bold
// again, and a DrawFill click sets back style 0 and leaves that button up.
TEST_F(DrawingToolbar, ToolbarShowsTheStylesItGave) {
    startWithObjects();
    click("Bold");
    click("TextRight");
    EXPECT_TRUE(button("Bold")->isChecked());
    EXPECT_TRUE(button("TextRight")->isChecked());
    EXPECT_FALSE(button("TextLeft")->isChecked());
    click("Bold");
    EXPECT_FALSE(doc->model.object(1).lblText.fontBold);
    EXPECT_FALSE(button("Bold")->isChecked());
    click("DrawFill");
    EXPECT_EQ(doc->model.object(1).shpFill.backStyle, 0);
    EXPECT_FALSE(button("DrawFill")->isChecked());
}

// Entry 3 of the border list sets the dashed style on the current object and as the style for new
// ones (NewBorderStyle), with one undo step back to solid.
TEST_F(DrawingToolbar, BorderListIsUndoableAndMarksTheTemplateUnsaved) {
    frmMain& w = startWithObjects();
    auto* dash = w.findChild<QAction*>(QStringLiteral("DrawBorderEntry3"));
    ASSERT_TRUE(dash);
    ASSERT_TRUE(dash->isEnabled());
    dash->trigger();
    EXPECT_EQ(doc->model.object(1).shpBorder.borderStyle, raster::LineDash);
    EXPECT_EQ(w.state.NewBorderStyle, raster::LineDash);
    EXPECT_EQ(doc->Dirty, -1);
    ASSERT_EQ(doc->lstObjUndo.size(), 1);
    w.mnuEditUndo_Click();
    EXPECT_EQ(doc->model.object(1).shpBorder.borderStyle, raster::LineSolid);
}

// The first delete takes current object 1 even though the selection also lists 3, and leaves no
// object current. The second, with none current, deletes the selection, where only 3 is still
// live. The third has nothing to act on and leaves Dirty, the undo list and the prototype as they
// were.
TEST_F(DrawingToolbar, DeleteTakesTheCurrentObjectThenTheSelectionButNeverThePrototype) {
    startWithObjects();
    doc->canvas.selList = {3, 1};
    click("KillShape");
    EXPECT_FALSE(doc->model.isLive(1));
    EXPECT_TRUE(doc->model.isLive(3));
    EXPECT_EQ(doc->model.ObjIndex, 0) << "no object is current after a delete";
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->lstObjUndo.size(), 1);

    click("KillShape");  // no object current: the selection goes
    EXPECT_FALSE(doc->model.isLive(3));
    EXPECT_TRUE(doc->model.isLive(2));
    EXPECT_EQ(doc->lstObjUndo.size(), 2);

    doc->Dirty = 0;
    click("KillShape");  // nothing current, nothing selected
    EXPECT_TRUE(doc->model.isLive(2));
    EXPECT_FALSE(doc->model.prototype().imgObject.deleted);
    EXPECT_EQ(doc->Dirty, 0);
    EXPECT_EQ(doc->lstObjUndo.size(), 2);
}

// Object 3 sent to the back becomes index 1, the others shift up one, and the current index
// follows it. BringForward then swaps it with One, to index 2, without a beep. Two undos restore
// One, Two, Three.
TEST_F(DrawingToolbar, StackingButtonsMoveTheCurrentObject) {
    startWithObjects();
    current(3);
    click("SendToBack");
    EXPECT_EQ(caption(1), "Three");
    EXPECT_EQ(caption(2), "One");
    EXPECT_EQ(caption(3), "Two");
    EXPECT_EQ(doc->model.ObjIndex, 1);
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->lstObjUndo.size(), 1);
    click("BringForward");
    EXPECT_EQ(caption(2), "Three");
    EXPECT_EQ(doc->model.ObjIndex, 2);
    EXPECT_EQ(scripted.ui.beeps(), 0);
    win().mnuEditUndo_Click();
    win().mnuEditUndo_Click();
    EXPECT_EQ(caption(1), "One");
    EXPECT_EQ(caption(3), "Three");
}

// Object 2 is deleted before it is made current, so BringToFront beeps once and leaves the order,
// Dirty and the undo list untouched.
TEST_F(DrawingToolbar, StackingMoveFromADeletedObjectBeepsAndChangesNothing) {
    startWithObjects();
    doc->model.deleteObject(2);
    current(2);
    click("BringToFront");
    EXPECT_EQ(scripted.ui.beeps(), 1);
    EXPECT_EQ(caption(3), "Three");
    EXPECT_FALSE(doc->model.isLive(2));
    EXPECT_EQ(doc->Dirty, 0);
    EXPECT_TRUE(doc->lstObjUndo.isEmpty());
}

// On the Template layer all fourteen keys are enabled, and on tab 2 only DrawBorder and DrawRect
// stay enabled. Going back to tab 1 enables them all again.
TEST_F(DrawingToolbar, ObjectCommandsAreOfferedOnTheTemplateLayerOnly) {
    startWithObjects();
    const char* objectKeys[] = {"KillShape",    "Bold",       "Italic",       "Underline",    "TextLeft",
                                "TextCenter",   "TextRight",  "BringToFront", "SendToBack",   "BringForward",
                                "SendBackward", "ReTemplate", "DrawBorder",   "DrawRect"};
    for (const char* key : objectKeys) EXPECT_TRUE(button(key)->isEnabled()) << key;
    doc->selectTab(2);
    for (const char* key : objectKeys) {
        const bool always = QByteArray(key) == "DrawBorder" || QByteArray(key) == "DrawRect";
        EXPECT_EQ(button(key)->isEnabled(), always) << key;
    }
    doc->selectTab(1);
    for (const char* key : objectKeys) EXPECT_TRUE(button(key)->isEnabled()) << key;
}

// The document's template file name (lblFileNames[1]) points at a file with one object captioned
// Saved, and ReTemplate replaces the three objects with it.
TEST_F(DrawingToolbar, RestoreTemplateReadsTheTemplateFileAgain) {
    startWithObjects();
    documents::TemplateDocument saved;
    const int k = saved.NewObject();
    saved.object(k).lblText.caption = QStringLiteral("Saved");
    saved.placeObject(k, 5, 50, 5, 20);
    const QString path = folder.file("saved.tpl");
    folder.write("saved.tpl", documents::templateFileBytes(saved, {4, 160, 200, 1}));
    doc->lblFileNames[1] = path;
    click("ReTemplate");
    ASSERT_EQ(doc->model.ObjCnt(), 1);
    EXPECT_EQ(caption(1), "Saved");
}

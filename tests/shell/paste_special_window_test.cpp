/*
 * Tests Paste Special, which pastes the clipboard picture onto the active document's selected
 * layer by tiling, scaling or unchanged. It also checks the paste's effect on the Auto-Texture
 * menu item and on undo, the dialog that picks the mode, and the Properties dialog from the File
 * menu. The fixture starts the designer with a chosen canvas size, routes the clipboard to memory
 * and counts undo slots that hold a layer. Modal dialogs are driven by a 1 ms timer that finds the
 * active modal widget while the menu command blocks in its loop.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/documents/paste_special.h"
#include "designer/shell/frm_paste.h"
#include "designer/shell/frm_properties.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/pixel_kit.h"
#include "support/qt_printers.h"

using namespace tintforge;

namespace {

const QColor kRed(255, 0, 0);

class PasteSpecialTest : public DesignerFixture {
protected:
    frmDocument& document(QSize canvas) {
        frmMain& w = start();
        frmDocument* doc = w.activeDocument();
        // The canvas size is the size of each layer the paste fills, for example the 120 by 100
        // texture below.
        doc->setCanvasSize(canvas);
        return *doc;
    }
    frmMain& main() { return *designer.main; }
    int undoEntries(const frmDocument& doc) const {
        int n = 0;
        // A slot counts only when its layer is non-zero, so a slot with layer 0 does not count as
        // an undo entry.
        for (const UndoSlot& s : doc.undoStacks.imgUndo) n += s.layer != 0;
        return n;
    }
    // Held for the fixture's lifetime, so every clipboard call a test makes goes to memory.
    platform::fakes::ScopedMemoryClipboard clip;
};

bool allOf(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != (colour.rgb() & 0xFFFFFFu)) return false;
    return true;
}

TEST_F(PasteSpecialTest, TilesCoverTheTextureAndSwitchAutoTextureOffOnce) {
    frmDocument& doc = document({120, 100});
    doc.selectTab(2);
    clip.clipboard.setImage(testkit::solidImage({50, 40}, kRed));
    mainui::mnuAutoTex(main())->setChecked(true);
    // 50 by 40 tiles need three columns and three rows to cover 120 by 100, with the last column
    // and row cut off.
    ASSERT_TRUE(main().pasteSpecial(PasteMode::Tile));
    EXPECT_TRUE(allOf(doc.Picture1(2), kRed));
    EXPECT_EQ(doc.Picture1(2).size(), QSize(120, 100));
    EXPECT_FALSE(mainui::mnuAutoTex(main())->isChecked());
    EXPECT_EQ(scripted.ui.messageTexts(),
              QStringList{"Auto-Texture has been switched off to prevent\nthe texture being over written when you render."});
    // A second paste, with Auto-Texture already off, shows no further message, so the count stays
    // at 1.
    ASSERT_TRUE(main().pasteSpecial(PasteMode::Tile));
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

TEST_F(PasteSpecialTest, TheOutputLayerLeavesAutoTextureAlone) {
    frmDocument& doc = document({30, 20});
    doc.selectTab(3);
    clip.clipboard.setImage(testkit::solidImage({10, 10}, kRed));
    mainui::mnuAutoTex(main())->setChecked(true);
    // NoOperation puts the 10 by 10 picture at the top-left unscaled: pixel 9,9 is red, and pixel
    // 10,9 keeps the white background.
    ASSERT_TRUE(main().pasteSpecial(PasteMode::NoOperation));
    EXPECT_TRUE(mainui::mnuAutoTex(main())->isChecked());
    EXPECT_TRUE(scripted.ui.messages().empty());
    EXPECT_EQ(doc.Picture1(3).pixel(9, 9) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(doc.Picture1(3).pixel(10, 9) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(PasteSpecialTest, ScaleStretchesASquareToTheLayer) {
    frmDocument& doc = document({300, 100});
    doc.selectTab(3);
    clip.clipboard.setImage(testkit::solidImage({10, 10}, kRed));
    // The 10 by 10 square is stretched unevenly to 300 by 100 and must fill every pixel.
    ASSERT_TRUE(main().pasteSpecial(PasteMode::Scale));
    EXPECT_TRUE(allOf(doc.Picture1(3), kRed));
}

TEST_F(PasteSpecialTest, UndoAfterAPasteRestoresTheLayer) {
    frmDocument& doc = document({40, 30});
    doc.selectTab(2);
    // Copied before the paste so the layer can be compared after undo.
    const QImage before = doc.Picture1(2);
    clip.clipboard.setImage(testkit::solidImage({8, 8}, kRed));
    ASSERT_TRUE(main().pasteSpecial(PasteMode::Tile));
    main().mnuEditUndo_Click();
    EXPECT_TRUE(testkit::imagesMatch(before, doc.Picture1(2)));
}

TEST_F(PasteSpecialTest, WithoutAPictureNothingChangesAndNoUndoStepIsLeft) {
    frmDocument& doc = document({40, 30});
    doc.selectTab(2);
    // Text on the clipboard holds no image, so the paste returns false without touching the layer
    // or adding an undo slot.
    clip.clipboard.setText("words, not a picture");
    EXPECT_FALSE(main().pasteSpecial(PasteMode::Tile));
    EXPECT_EQ(undoEntries(doc), 0);
    EXPECT_TRUE(allOf(doc.Picture1(2), Qt::white));
}

TEST_F(PasteSpecialTest, APictureTemplateTakesThePasteButADrawnCanvasRefusesIt) {
    frmDocument& doc = document({40, 30});
    clip.clipboard.setImage(testkit::solidImage({8, 8}, kRed));
    // A drawn canvas shows its objects, never a picture under them.
    EXPECT_FALSE(main().pasteSpecial(PasteMode::Tile));
    EXPECT_EQ(undoEntries(doc), 0);
    // The first paste, on a drawn canvas, was refused; TemplateType 1 makes layer 1 a picture that
    // accepts it, with one undo entry.
    doc.model.TemplateType = 1;
    ASSERT_TRUE(main().pasteSpecial(PasteMode::Tile));
    EXPECT_TRUE(allOf(doc.Picture1(1), kRed));
    EXPECT_EQ(undoEntries(doc), 1);
}

TEST_F(PasteSpecialTest, WithoutADocumentNothingHappens) {
    start();
    // Each document is confirmed for closing before its window closes, and the pending events are
    // then processed so the closes complete.
    for (frmDocument* d : main().documents()) {
        d->confirmClose();
        d->closeWindow();
    }
    QApplication::processEvents();
    clip.clipboard.setImage(testkit::solidImage({8, 8}, kRed));
    EXPECT_FALSE(main().pasteSpecial(PasteMode::Tile));
}

TEST_F(PasteSpecialTest, TheDialogOpensOnTileAndBeepsWhenThePasteFails) {
    std::vector<PasteMode> asked;
    bool succeed = false;
    // The callback records each mode it is asked for and returns succeed, so the test decides
    // whether a paste fails.
    frmPaste dialog(nullptr, [&](PasteMode m) {
        asked.push_back(m);
        return succeed;
    });
    EXPECT_EQ(dialog.windowTitle(), "Paste Special");
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
    EXPECT_EQ(dialog.Option1[0]->text(), "Tile Image");
    EXPECT_EQ(dialog.Option1[1]->text(), "Scale Image to Fit");
    EXPECT_EQ(dialog.Option1[2]->text(), "No Operation");
    EXPECT_TRUE(dialog.Command1->isDefault());
    dialog.show();
    dialog.Option1[1]->setChecked(true);
    // With succeed false, the dialog beeps once and stays open so another mode can be chosen.
    dialog.Command1->click();
    EXPECT_EQ(asked, std::vector<PasteMode>{PasteMode::Scale});
    EXPECT_EQ(scripted.ui.beeps(), 1);
    EXPECT_TRUE(dialog.isVisible());
    succeed = true;
    dialog.Option1[2]->setChecked(true);
    // Once the paste succeeds, the dialog hides and reports Accepted.
    dialog.Command1->click();
    EXPECT_EQ(asked.back(), PasteMode::NoOperation);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PasteSpecialTest, CancelPastesNothing) {
    int asked = 0;
    // The callback counts its calls and returns true on any call, so a count of zero proves Cancel
    // never requested a paste.
    frmPaste dialog(nullptr, [&](PasteMode) { return ++asked > 0; });
    dialog.show();
    dialog.Command2->click();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PasteSpecialTest, TheMenuItemsWorkWithoutADocument) {
    start();
    for (const char* name : {"mnuEditPasteSpecial", "mnuFileProperties"}) {
        // Both actions must exist under these object names and be enabled after start.
        QAction* a = main().findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    EXPECT_EQ(main().findChild<QAction*>("mnuEditPasteSpecial")->text(), "Paste &Special...");
}

// Runs a menu command that shows a modal dialog of type D, hands the dialog to `look` and
// closes it with its button.
template <class D>
bool withModalDialog(QAction* item, const std::function<void(D&)>& look) {
    bool seen = false;
    QTimer poll;
    // The timer fires while trigger runs the dialog's modal loop. seen keeps look from running
    // twice if the timer fires again before the dialog is gone.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog || seen) return;
        seen = true;
        look(*dialog);
        // If look left the dialog open, it is rejected so that trigger returns instead of
        // blocking.
        if (dialog->isVisible()) dialog->reject();
    });
    poll.start(1);
    item->trigger();
    // False means no modal dialog of type D appeared during the command.
    return seen;
}

TEST_F(PasteSpecialTest, PasteSpecialFromTheMenuPastesWhatTheDialogChose) {
    frmDocument& doc = document({20, 10});
    doc.selectTab(3);
    clip.clipboard.setImage(testkit::solidImage({4, 4}, kRed));
    EXPECT_TRUE(withModalDialog<frmPaste>(main().findChild<QAction*>("mnuEditPasteSpecial"), [](frmPaste& d) {
        // Option 1 is Scale, so the 4 by 4 square fills the whole 20 by 10 output layer.
        d.Option1[1]->setChecked(true);
        d.Command1->click();
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_TRUE(allOf(doc.Picture1(3), kRed));
}

TEST_F(PasteSpecialTest, PropertiesShowTheTemplateAndTheEffectsFile) {
    frmDocument& doc = document({400, 300});
    QByteArray bytes(2048, 'x');
    doc.lblFileNames[1] = folder.write("poster.tpl", bytes);
    main().state.EFXFile = folder.write("look.efx", QByteArray(1536, 'y'));
    EXPECT_TRUE(withModalDialog<frmProperties>(main().findChild<QAction*>("mnuFileProperties"), [&](frmProperties& d) {
        EXPECT_EQ(d.windowTitle(), "Properties");
        EXPECT_EQ(d.lblProp[0]->text(), doc.lblFileNames[1]);
        // 2048 bytes show as 2.00 and 1536 as 1.50, so a size is divided by 1024 and printed with
        // two decimals.
        EXPECT_EQ(d.lblProp[1]->text(), "2.00 kilobytes.");
        EXPECT_EQ(d.lblProp[2]->text(), "400 pixels wide, by 300 pixels tall.");
        EXPECT_EQ(d.lblProp[3]->text(), main().state.EFXFile);
        EXPECT_EQ(d.lblProp[4]->text(), "1.50 kilobytes.");
        // Centred on the screen.
        EXPECT_EQ(d.x(), (fixedScreen.screen.size.width() - d.width()) / 2);
        EXPECT_EQ(d.y(), (fixedScreen.screen.size.height() - d.height()) / 2);
        d.Command1->click();
        EXPECT_FALSE(d.isVisible());
    }));
}

}  // namespace

/*
 * Drives the designer's formatting controls through their widgets and reads the results back from
 * the active document's current object and canvas. The fixture helper makes object 1 current,
 * gives it a known font size and marks the document clean. Each test then edits a combo box or
 * slider, or sets a canvas side directly. It checks the model value, the label or box text, the
 * size of the undo list and the Dirty flag. Table-driven tests reset the object and the recorded
 * UI calls on every row, so each row starts from the same values.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;

namespace {

class FormattingCommands : public DesignerFixture {
protected:
    // The started designer's document with object 1 current and nothing unsaved.
    frmDocument& withCurrentObject(frmMain& w) {
        frmDocument& doc = *w.activeDocument();
        EXPECT_GE(doc.model.ObjCnt(), 1);
        doc.model.ObjIndex = 1;
        // A known size of 10 lets a rejected entry be told apart from one left untouched: the rows
        // that beep expect 8, so a rejected size is replaced, not kept.
        doc.model.object(1).lblText.fontSize = 10;
        // 0 is the clean value of Dirty; the tests below expect -1 once an edit marks the
        // document.
        doc.Dirty = 0;
        return doc;
    }
};

}  // namespace

TEST_F(FormattingCommands, FontSizesRunFromOneTo99) {
    frmMain& w = start();
    frmDocument& doc = withCurrentObject(w);
    struct Row {
        const char* typed;
        double size;
        bool beeps;
    };
    // Accepted sizes run from 1 through 99, fractions included. 100, 600, 0, a negative and two
    // non-numbers each beep once, and both the model and the box fall back to 8.
    const Row rows[] = {{"1", 1, false},   {"99", 99, false}, {"12.5", 12.5, false}, {"100", 8, true},
                        {"600", 8, true},  {"0", 8, true},    {"-4", 8, true},       {"abc", 8, true}, {"nan", 8, true}};
    for (const Row& r : rows) {
        // Reset on every row, so a fallback to 8 shows as a change from 10 and not as the previous
        // row's leftover.
        doc.model.object(1).lblText.fontSize = 10;
        // Cleared so that beeps() counts only this row's calls.
        scripted.ui.calls.clear();
        mainui::Combo1(w)->setEditText(r.typed);
        EXPECT_EQ(doc.model.object(1).lblText.fontSize, r.size) << r.typed;
        EXPECT_EQ(scripted.ui.beeps(), r.beeps ? 1 : 0) << r.typed;
        if (r.beeps) {
            EXPECT_EQ(mainui::Combo1(w)->currentText(), "8") << r.typed;
        }
    }
}

TEST_F(FormattingCommands, TypingASizeTakesASnapshotPerKeyAndMarksTheDocument) {
    frmMain& w = start();
    frmDocument& doc = withCurrentObject(w);
    const auto before = doc.lstObjUndo.size();
    // Two edit texts, as typing 1 and then 2 produces. Each change pushes its own snapshot, so the
    // list grows by 2 while the final size is 12.
    mainui::Combo1(w)->setEditText("1");
    mainui::Combo1(w)->setEditText("12");
    EXPECT_EQ(doc.model.object(1).lblText.fontSize, 12);
    EXPECT_EQ(doc.lstObjUndo.size(), before + 2);
    EXPECT_EQ(doc.Dirty, -1);
}

TEST_F(FormattingCommands, AFontNameMarksTheDocumentButShowingOneDoesNot) {
    frmMain& w = start();
    frmDocument& doc = withCurrentObject(w);
    mainui::Combo2(w)->clear();
    mainui::Combo2(w)->addItems({"Arial", "Courier New"});
    doc.model.object(1).lblText.fontName = "Arial";
    doc.Dirty = 0;
    // Called while the object already names Arial, so any update it makes to the font box must not
    // count as a user edit.
    w.AssertDrawTools();
    EXPECT_EQ(doc.Dirty, 0) << "the tools showing the object change nothing";
    const auto before = doc.lstObjUndo.size();
    // Index 1 is Courier New among the two items added above. Choosing it writes the name into the
    // object and pushes exactly one snapshot.
    mainui::Combo2(w)->setCurrentIndex(1);
    EXPECT_EQ(doc.model.object(1).lblText.fontName, "Courier New");
    EXPECT_EQ(doc.Dirty, -1);
    EXPECT_EQ(doc.lstObjUndo.size(), before + 1);
}

TEST_F(FormattingCommands, TheCanvasNeverBecomesEmpty) {
    frmMain& w = start();
    frmDocument& doc = *w.activeDocument();
    struct Row {
        int snap;
        int value;
        int height;
    };
    // The grid spacing is 4, from Slider16 below. With snapping, 123 becomes 120, and both 3 and 0
    // become 4. Without snapping, 123 is kept and 0 becomes 1, so the height never reaches 0.
    const Row rows[] = {{1, 123, 120}, {0, 123, 123}, {1, 3, 4}, {1, 0, 4}, {0, 0, 1}};
    mainui::Slider16(w)->setValue(4);
    for (const Row& r : rows) {
        doc.model.SnapGrid = r.snap;
        // The first argument 0 selects the height side, matching the height check and Label29
        // element 0.
        w.applyCanvasSide(0, r.value);
        EXPECT_EQ(doc.canvasSize().height(), r.height) << r.snap << " " << r.value;
        EXPECT_EQ(mainui::Label29(w, 0)->text(), QString::number(r.height));
    }
}

// With snapping on, a focused size slider steps by the grid spacing, so the keys can grow the
// canvas; a step that snaps back to the size the canvas has changes nothing and records nothing.
TEST_F(FormattingCommands, AFocusedSizeSliderStepsByTheGridWhenSnappingIsOn) {
    frmMain& w = start();
    // Shown and activated so that setFocus below takes effect and the key click reaches the
    // slider.
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    frmDocument& doc = *w.activeDocument();
    mainui::Slider16(w)->setValue(8);
    // 480 is a multiple of the grid spacing 8. One Right step gives 488 with snapping, and 489
    // without it.
    doc.setCanvasSize({480, 240});
    QSlider* width = mainui::Slider17(w, 1);
    struct Row {
        int snap;
        int width;  // after one Right
        qsizetype steps;
    };
    for (const Row r : {Row{1, 488, 1}, Row{0, 489, 1}}) {
        doc.model.SnapGrid = r.snap;
        doc.Dirty = 0;
        doc.lstObjUndo.clear();
        // Focus moves off and back with a tab reason, so every row gets a fresh focus-in on the
        // width slider.
        mainui::Slider16(w)->setFocus(Qt::OtherFocusReason);
        width->setFocus(Qt::TabFocusReason);
        QTest::keyClick(width, Qt::Key_Right);
        EXPECT_EQ(doc.canvasSize().width(), r.width) << r.snap;
        EXPECT_EQ(mainui::Label29(w, 1)->text(), QString::number(r.width)) << r.snap;
        EXPECT_EQ(doc.lstObjUndo.size(), r.steps) << r.snap;
        EXPECT_EQ(doc.Dirty, -1) << r.snap;
    }
}

TEST_F(FormattingCommands, ASizeThatSnapsBackToTheCanvasRecordsNothing) {
    frmMain& w = start();
    frmDocument& doc = *w.activeDocument();
    mainui::Slider16(w)->setValue(8);
    doc.setCanvasSize({480, 240});
    doc.model.SnapGrid = 1;
    doc.Dirty = 0;
    doc.lstObjUndo.clear();
    // With a grid of 8, 483 snaps to 480, the width the canvas already has. The slider is put back
    // to 480, no undo entry is pushed and Dirty stays 0.
    mainui::Slider17(w, 1)->setValue(483);
    EXPECT_EQ(doc.canvasSize().width(), 480);
    EXPECT_EQ(mainui::Slider17(w, 1)->value(), 480);
    EXPECT_TRUE(doc.lstObjUndo.isEmpty());
    EXPECT_EQ(doc.Dirty, 0);
}

// Without the font the prototype names, the font box still shows the name every new shape saves.
TEST_F(FormattingCommands, TheFontBoxShowsTheNameThatIsSaved) {
    // The fixed screen offers no Arial. The box still shows Arial, and fontNames merges it in
    // sorted order among the screen's fonts.
    fixedScreen.screen.fonts = {QStringLiteral("C059 [UKWN]"), QStringLiteral("DejaVu Sans")};
    frmMain& w = start();
    EXPECT_EQ(mainui::Combo2(w)->currentText(), "Arial");
    frmDocument& doc = withCurrentObject(w);
    ASSERT_EQ(doc.model.object(1).lblText.fontName, "Arial");
    w.AssertDrawTools();
    EXPECT_EQ(mainui::Combo2(w)->currentText(), "Arial");
    // The screen's own fonts stay on offer, sorted with it.
    EXPECT_EQ(w.fontNames(), (QStringList{"Arial", "C059 [UKWN]", "DejaVu Sans"}));
}

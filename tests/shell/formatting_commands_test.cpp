#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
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
        doc.model.object(1).lblText.fontSize = 10;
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
    const Row rows[] = {{"1", 1, false},   {"99", 99, false}, {"12.5", 12.5, false}, {"100", 8, true},
                        {"600", 8, true},  {"0", 8, true},    {"-4", 8, true},       {"abc", 8, true}, {"nan", 8, true}};
    for (const Row& r : rows) {
        doc.model.object(1).lblText.fontSize = 10;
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
    w.AssertDrawTools();
    EXPECT_EQ(doc.Dirty, 0) << "the tools showing the object change nothing";
    const auto before = doc.lstObjUndo.size();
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
    const Row rows[] = {{1, 123, 120}, {0, 123, 123}, {1, 3, 4}, {1, 0, 4}, {0, 0, 1}};
    mainui::Slider16(w)->setValue(4);
    for (const Row& r : rows) {
        doc.model.SnapGrid = r.snap;
        w.applyCanvasSide(0, r.value);
        EXPECT_EQ(doc.canvasSize().height(), r.height) << r.snap << " " << r.value;
        EXPECT_EQ(mainui::Label29(w, 0)->text(), QString::number(r.height));
    }
}

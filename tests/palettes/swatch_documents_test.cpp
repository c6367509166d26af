// The swatches with real document windows: a colour chosen in the dialog reaches every open
// drawn template, and a click gives the current object a slot.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>

#include "designer/hosts/document_host.h"
#include "designer/documents/frm_document.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/swatch_documents.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "palette_fakes.h"
#include "platform/testing/fakes.h"
#include "platform/testing/scripted_ui.h"
#include "support/temp_folder.h"

using namespace tintforge;

namespace {

// The main window as far as documents and swatches need it.
class Host : public DocumentHost {
public:
    // Holds a reference, so swatches() reads the panel's current colours on every call; the panel
    // must outlive the host.
    explicit Host(const SwatchPanel& panel) : panel_(panel) {}
    QString temp;
    frmDocument* active = nullptr;
    int undoLevels() const override { return 0; }
    QString tempFolder() const override { return temp; }
    void setDrawTool(DocumentTool) override {}
    bool endShapeCreation() override { return false; }
    void AssertDrawTools() override {}
    void SaveImage() override {}
    void setCoordText(const QString&) override {}
    QSize clientSizePixels() const override { return {1024, 768}; }
    frmDocument* activeDocument() const override { return active; }
    void activateDocument(frmDocument* d) override { active = d; }
    void requestZoomRefresh() override {}
    void zoomFollowed(int, float, float) override {}
    void showDocumentSizes(int, QSize) override {}
    std::array<uint32_t, 24> swatches() const override { return panel_.swatches(); }
    QStringList fontNames() const override { return {QStringLiteral("Arial")}; }
    bool writeTemplateFile(frmDocument&, const QString&, bool) override { return true; }
    void setGridSpacingSlider(int) override {}
    void setCanvasSizeSliders(int, int) override {}
    QString captionBoxTag() const override { return QStringLiteral("U"); }
    void setCaptionBoxTag(const QString&) override {}
    int fontSizeEntry() const override { return -1; }
    int fontSizeEntries() const override { return 0; }
    void selectFontSizeEntry(int) override {}
    void startCaption(QChar) override {}
    void setNewShapeKind(int) override {}
    void canvasSizeFromGrip(int, int) override {}

private:
    const SwatchPanel& panel_;
};

// Each swatch k starts at 0x010101*(k+1), so swatch 2 (buttons) paints grey 3,3,3 and swatch 3
// grey 4,4,4. The two connections wire the panel's signals to the documents.
class SwatchDocumentsTest : public ::testing::Test {
protected:
    SwatchDocumentsTest() {
        host.temp = temp.path() + QLatin1Char('/');
        for (int k = 0; k < kSwatchCount; ++k) panel.setColour(k, 0x00010101 * (k + 1));
        // What the main window connects.
        QObject::connect(&panel, &SwatchPanel::swatchColourChanged, [this] {
            recolourOpenTemplates(documents());
        });
        QObject::connect(&panel, &SwatchPanel::swatchClicked, [this](int k) {
            applySwatchClickToDocument(host.active, k);
        });
    }
    ~SwatchDocumentsTest() override {
        for (frmDocument* d : docs) {
            d->Dirty = 0;
            delete d;
        }
    }
    // A drawn template with one button object (fill slot 2) at 20..80 x 20..60.
    frmDocument* openTemplate(const QString& caption) {
        auto* d = new frmDocument(host);
        d->Caption(caption);
        const int i = d->model.NewObject();
        // The object spans 20..80 by 20..60, so the pixel at 50,40 read by buttonPixel lies inside
        // it.
        d->model.placeObject(i, 20, 80, 20, 60);
        d->model.object(i).shpFill.fillSlot = documents::kSlotButtons;
        d->model.ObjIndex = i;
        d->Loadin = 0;
        d->redrawTemplate();
        docs.push_back(d);
        return d;
    }
    QList<frmDocument*> documents() const { return QList<frmDocument*>(docs.begin(), docs.end()); }
    static QRgb buttonPixel(const frmDocument* d) { return d->canvasView().pixel(50, 40); }

    // Members are built in declaration order: the fakes, then the bar on its host, the chooser
    // hooking the scripted Ui, the panel on the bar, and the host reading the panel. Destruction
    // runs in reverse, so every reference stays alive while it is used.
    testkit::TempFolder temp;
    platform::fakes::ScopedFixedScreen screen;
    platform::fakes::ScopedEventPump pump;
    platform::fakes::ScopedScriptedUi scripted;
    palettetest::FakeBarHost barHost;
    QWidget window;
    PaletteBar bar{barHost, &window};
    palettetest::ScriptedChooser chooser{scripted.ui};
    SwatchPanel panel{bar};
    Host host{panel};
    std::vector<frmDocument*> docs;
};

}  // namespace

TEST_F(SwatchDocumentsTest, ColourChosenInTheDialogRecoloursButtonsOfEveryDrawnTemplate) {
    frmDocument* a = openTemplate(QStringLiteral("Skin 1"));
    frmDocument* b = openTemplate(QStringLiteral("Skin 2 - blue.tpl"));
    host.active = a;
    // Grey 3 is swatch 2's starting value 0x00030303, the colour of the buttons slot.
    const QRgb before = qRgb(3, 3, 3);
    ASSERT_EQ(buttonPixel(a), before);
    ASSERT_EQ(buttonPixel(b), before);

    window.show();
    // The scripted answer keeps red in the low byte, so 0x00204080 paints pixels 0x80, 0x40, 0x20.
    chooser.answers = {0x00204080};
    palettetest::click(panel.lblColor[2], Qt::RightButton);
    EXPECT_EQ(buttonPixel(a), qRgb(0x80, 0x40, 0x20));
    EXPECT_EQ(buttonPixel(b), qRgb(0x80, 0x40, 0x20));
    EXPECT_EQ(panel.colourFields().BTN_clr, 0x00204080);
    // Recolouring is no edit; the click that followed gave the object the slot it had.
    EXPECT_EQ(a->Dirty, 0);
    EXPECT_EQ(b->Dirty, 0);
    EXPECT_EQ(panel.CurrentColor(), 2);
}

TEST_F(SwatchDocumentsTest, ClickThatChangesASlotMarksTheDocumentUnsaved) {
    frmDocument* a = openTemplate(QStringLiteral("Skin 1"));
    host.active = a;
    window.show();
    // A left click on swatch 3 moves the current object to the display slot, repaints it in swatch
    // 3's grey 4, and sets Dirty to -1.
    palettetest::click(panel.lblColor[3]);
    const int i = a->model.ObjIndex;
    EXPECT_EQ(a->model.object(i).shpFill.fillSlot, documents::kSlotDisplay);
    EXPECT_EQ(buttonPixel(a), qRgb(4, 4, 4));
    EXPECT_EQ(a->Dirty, -1);

    a->Dirty = 0;
    palettetest::click(panel.lblColor[7]);  // a skin colour: no slot, no change
    EXPECT_EQ(a->Dirty, 0);

    // No document (a browser is the active window) and a picture template are left alone.
    host.active = nullptr;
    // With no active document, applySwatchClickToDocument receives null and the model keeps its
    // slot.
    palettetest::click(panel.lblColor[1]);
    EXPECT_EQ(a->model.object(i).shpFill.fillSlot, documents::kSlotDisplay);
    host.active = a;
    // TemplateType 1 is a picture template, so the click returns false and Dirty stays 0.
    a->model.TemplateType = 1;
    EXPECT_FALSE(applySwatchClickToDocument(a, 1));
    EXPECT_EQ(a->Dirty, 0);
}

TEST_F(SwatchDocumentsTest, OnlyWindowsCaptionedSkinAreRecoloured) {
    frmDocument* a = openTemplate(QStringLiteral("Template Browser"));
    panel.setColour(2, 0x00FFFFFF);
    // The caption lacks "Skin", so this window keeps its old paint although swatch 2 is now white.
    recolourOpenTemplates(documents());
    EXPECT_EQ(buttonPixel(a), qRgb(3, 3, 3));  // still painted with the old colour
}

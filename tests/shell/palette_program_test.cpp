// The palettes in the running designer.
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/qt_messages.h"

using namespace tintforge;

namespace {

void rightClick(QWidget* w) {
    // The point is local to the widget; mapToGlobal supplies the screen position each event also
    // carries.
    const QPointF at(4, 4);
    // The press lists the right button among the held buttons and the release lists none, as in a
    // real click.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the handler has already run when rightClick returns.
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A button object (fill slot 2) at 20..80 x 20..60, made current.
void addButton(frmDocument* doc) {
    const int i = doc->model.NewObject();
    doc->model.placeObject(i, 20, 80, 20, 60);
    doc->model.object(i).shpFill.fillSlot = documents::kSlotButtons;
    doc->model.ObjIndex = i;
    // Redrawn last, after the fill slot and current index are set, so the drawn template reflects
    // both.
    doc->redrawTemplate();
}

}  // namespace

TEST_F(DesignerFixture, StartingAndFoldingPalettesWarnsOfNothing) {
    testkit::QtMessageRecorder qt;
    frmMain& w = start();
    // Switching palettes back and forth, including back to one shown before, exercises hiding and
    // re-showing each one.
    for (int palette : {1, 0, 1, 0, 2}) {
        w.PalBtn_Click(palette);
        QApplication::processEvents();
    }
    mainui::paletteBar(w)->mnuOrientation_Click(1);
    mainui::paletteBar(w)->mnuOrientation_Click(2);
    QApplication::processEvents();
    // Any Qt message recorded during start, palette switching or orientation changes fails the
    // test.
    EXPECT_EQ(qt.messages, QStringList());
}

TEST_F(DesignerFixture, SliderChangeShowsItsValueLabel) {
    frmMain& w = start();
    mainui::effectPanel(w)->Slider(3)->setValue(17);
    EXPECT_EQ(mainui::effectPanel(w)->valueLabel(3)->text(), "17");
    // A page step produces a value the test did not set directly; slider 10's label wraps that
    // value in a sentence instead of showing the bare number.
    mainui::effectPanel(w)->Slider(10)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(mainui::effectPanel(w)->valueLabel(10)->text(),
              QStringLiteral("If < %1% of White").arg(mainui::effectPanel(w)->Slider(10)->value()));
}

TEST_F(DesignerFixture, SwatchColourFromTheDialogRecoloursButtonsOfEveryDrawnTemplate) {
    frmMain& w = start();
    w.NewSkinDocument(true);
    const QList<frmDocument*> docs = w.documents();
    ASSERT_EQ(docs.size(), 2);
    for (frmDocument* d : docs) addButton(d);
    // One answer is queued for the colour dialog that the right click opens.
    scripted.ui.colourAnswers = {QColor(0x80, 0x40, 0x20)};
    rightClick(mainui::lblColor(w, 2));
    ASSERT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(scripted.ui.calls[0].kind, platform::fakes::UiCall::Colour);
    // Point 50,40 lies inside the 20..80 by 20..60 button in both documents, so both templates
    // must have been redrawn.
    for (frmDocument* d : docs) EXPECT_EQ(d->canvasView().pixel(50, 40), qRgb(0x80, 0x40, 0x20)) << d->Caption().toStdString();
    // The stored colour puts blue in the high byte: red 0x80, green 0x40 and blue 0x20 become
    // 0x00204080.
    EXPECT_EQ(mainui::swatchPanel(w)->colourFields().BTN_clr, 0x00204080);
    EXPECT_EQ(mainui::swatchPanel(w)->CurrentColor(), 2);
}

/*
 * Drives the JPEG quality dialog through its public widgets. The dialog takes the caller's quality
 * variable and shows it on a slider limited to 1 to 100, with a percentage label kept in step. It
 * writes the slider's value back into that variable only when OK closes it, and every other way
 * out leaves the variable unchanged. The closing cases queue their action on a zero-delay timer so
 * that it runs inside the modal loop started by exec. The last test fixes the screen size so the
 * dialog's centred position can be computed.
 */
#include "designer/export/frm_jpeg_comp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "platform/testing/fakes.h"

namespace imageout {
namespace {

TEST(JpegQualityDialog, ShowsTheQualityItWasGiven) {
    struct Case {
        int16_t quality;
        int slider;
    };
    // A value outside 1 to 100 shows at the nearer end.
    const Case cases[] = {{90, 90}, {1, 1}, {100, 100}, {0, 1}, {250, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        int16_t quality = c.quality;
        frmJPEGComp dialog(nullptr, quality);
        EXPECT_EQ(dialog.Slider1->value(), c.slider);
        EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Quality: %1%").arg(c.slider));
        // The constructor never writes to the caller's variable, even when it clamps the value it
        // shows, as the 0 and 250 cases check.
        EXPECT_EQ(quality, c.quality);
    }
}

TEST(JpegQualityDialog, LabelFollowsTheSlider) {
    int16_t quality = 90;
    frmJPEGComp dialog(nullptr, quality);
    dialog.Slider1->setValue(37);
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Quality: 37%"));
    // Moves made by slider actions update the label as well as setValue does; one single step from
    // 37 gives 38.
    dialog.Slider1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Quality: 38%"));
    dialog.Slider1->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Quality: 1%"));
    EXPECT_EQ(quality, 90);  // nothing stored before OK
}

// Each way of closing, with the slider moved from 90 to 37 first.
TEST(JpegQualityDialog, OnlyOkStoresTheQuality) {
    enum class Close { Ok, Cancel, CloseBox, Escape };
    struct Case {
        const char* what;
        Close how;
        int16_t stored;
        int result;
    };
    const Case cases[] = {{"OK", Close::Ok, 37, QDialog::Accepted},
                          {"Cancel", Close::Cancel, 90, QDialog::Rejected},
                          {"close box", Close::CloseBox, 90, QDialog::Rejected},
                          {"Escape", Close::Escape, 90, QDialog::Rejected}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int16_t quality = 90;
        frmJPEGComp dialog(nullptr, quality);
        dialog.Slider1->setValue(37);
        // exec blocks in its own event loop, so the close is queued with zero delay and runs once
        // that loop is spinning; without the timer exec would wait for input that never comes.
        QTimer::singleShot(0, &dialog, [&dialog, how = c.how] {
            switch (how) {
            case Close::Ok: dialog.Command1[0]->click(); break;
            case Close::Cancel: dialog.Command1[1]->click(); break;
            case Close::CloseBox: dialog.close(); break;
            case Close::Escape: {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&dialog, &escape);
                break;
            }
            }
        });
        // Every path except OK reports Rejected and leaves the variable at 90.
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(quality, c.stored);
    }
}

TEST(JpegQualityDialog, CaptionsAndCentredPlace) {
    platform::fakes::ScopedFixedScreen screen;
    screen.screen.size = QSize(1000, 800);
    int16_t quality = 90;
    frmJPEGComp dialog(nullptr, quality);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("JPEG Compression Settings"));
    EXPECT_EQ(dialog.Label1[0]->text(), QStringLiteral("Poor Quality"));
    EXPECT_EQ(dialog.Label1[1]->text(), QStringLiteral("Best Quality"));
    EXPECT_EQ(dialog.Command1[0]->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.Command1[1]->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(dialog.Slider1->minimum(), 1);
    EXPECT_EQ(dialog.Slider1->maximum(), 100);
    // On the faked 1000 x 800 screen, a dialog 400 wide and 300 high would sit at (300, 250).
    EXPECT_EQ(dialog.pos(), QPoint((1000 - dialog.width()) / 2, (800 - dialog.height()) / 2));
    dialog.close();
}

}  // namespace
}  // namespace imageout

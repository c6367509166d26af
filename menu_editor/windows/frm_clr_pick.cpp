/*
 * Shows a picture in an application-modal window, previews the colour under the pointer in a small
 * swatch, and hands the clicked pixel's colour to onPicked before closing. Mouse moves and presses
 * on the picture label arrive through an event filter. onClosed runs once on any close.
 */
#include "frm_clr_pick.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "platform/twips.h"
#include "swatch_label.h"


namespace menuloom {

namespace {

// Only red, green and blue are kept.
menufile::ColorValue valueOf(QRgb p) { return menufile::colorValue(qRed(p), qGreen(p), qBlue(p)); }

}  // namespace

frmClrPick::frmClrPick(const QImage& picture, QWidget* owner)
    : QWidget(owner, Qt::Dialog), picture_(picture.convertToFormat(QImage::Format_RGB32)) {
    setObjectName(QStringLiteral("frmClrPick"));
    setWindowTitle(QStringLiteral("Color Picker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    Picture1 = new QLabel(this);
    Picture1->setPixmap(QPixmap::fromImage(picture_));
    Picture1->setGeometry(0, 0, picture_.width(), picture_.height());
    Picture1->setMouseTracking(true);
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->installEventFilter(this);
    Label2 = new QLabel(this);
    Label1 = new QLabel(QStringLiteral("Just click the area of the picture you would like to set as the color."), this);
    Label1->setWordWrap(true);
    // The instruction and the preview stand 8 pixels below the picture.
    const int width = std::max(picture_.width(), 200);
    const int top = picture_.height() + 8;
    Label2->setGeometry(0, top, 33, 33);
    paintSwatch(Label2, Qt::white);
    Label1->setGeometry(41, top, width - 41, 33);
    setFixedSize(width, top + Label1->height());
    move(platform::twipsToPixels(3825), platform::twipsToPixels(1755));
}

void frmClrPick::Picture1_MouseMove(QPoint at) {
    if (picture_.valid(at)) paintSwatch(Label2, QColor(picture_.pixel(at)));
}

void frmClrPick::Picture1_MouseDown(QPoint at) {
    // Presses outside the image's pixels are ignored.
    if (!picture_.valid(at)) return;
    const auto colour = valueOf(picture_.pixel(at));
    if (onPicked) onPicked(colour);
    close();
}

bool frmClrPick::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Picture1) {
        if (e->type() == QEvent::MouseMove)
            Picture1_MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
        else if (e->type() == QEvent::MouseButtonPress)
            Picture1_MouseDown(static_cast<QMouseEvent*>(e)->position().toPoint());
    }
    return QWidget::eventFilter(watched, e);
}

void frmClrPick::closeEvent(QCloseEvent* e) {
    if (onClosed) {
        // The callback is moved out and cleared before it runs, so a later close event cannot run
        // it a second time.
        auto done = std::move(onClosed);
        onClosed = nullptr;
        done();
    }
    e->accept();
}

}  // namespace menuloom

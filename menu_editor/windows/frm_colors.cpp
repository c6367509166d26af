/*
 * A frameless colour chooser shows standard and custom swatches. A press on a swatch selects it
 * and loads its colour into the red, green and blue boxes; the release chooses it and closes,
 * except in define mode. Define Custom Colors enlarges the popup and paints a gradient one row per
 * timer tick. A click on the finished gradient loads that colour, and Add stores the boxes' colour
 * in the custom swatch picked by addTarget. OK copies the custom swatches and the box colour into
 * result_, Pick opens frmClrPick on the background picture, and closeEvent stops the timer, closes
 * any picker and reports result_ once.
 */
#include "frm_colors.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "frm_clr_pick.h"
#include "swatch_label.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace menuloom {

using menufile::ColorValue;

namespace {

void showColour(QLabel* label, ColorValue colour) { paintSwatch(label, swatchColour(colour)); }

}  // namespace

frmColors::frmColors(const ColorChooserOpening& opening, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), background_(opening.background) {
    setObjectName(QStringLiteral("frmColors"));
    setAttribute(Qt::WA_DeleteOnClose);
    // result_ starts with the opening values, so a close with no choice reports them unchanged.
    result_.chosenColor = opening.chosenColor;
    result_.customColors = opening.customColors;
    current_ = opening.chosenColor;
    // The popup's design sizes fit small print.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // The swatches, standard column by column, then the custom row in white for now.
    for (int i = 0; i <= kLastSwatch; ++i) {
        auto* swatch = new QLabel(this);
        swatch->setObjectName(QStringLiteral("Label1_%1").arg(i));
        swatch->setGeometry(QRect(swatchPosition(i), kSwatchSize));
        swatch->installEventFilter(this);
        Label1[i] = swatch;
        // Custom swatches stay white until the opening custom colours are painted near the end of
        // the constructor.
        setSwatchColor(i, i < kStandardSwatches ? standardSwatchColors()[i] : menufile::colorValue(255, 255, 255));
    }
    setFixedSize(kSmallPopupSize);
    Command1 = new QPushButton(QStringLiteral("&Define Custom Colors"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(2, 136, kSmallPopupSize.width() - 4, 16);
    connect(Command1, &QPushButton::clicked, this, &frmColors::Command1_Click);

    // The editor area, reached through Define Custom Colors.
    Label4_ = new QLabel(QStringLiteral("Creating Color Gradient..."), this);
    Label4_->move(184, 24);
    Label4_->adjustSize();
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setGeometry(160, 0, 124, 73);
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->installEventFilter(this);
    // Hidden until paintGradientRow has filled every row. Until then the "Creating" label shows in
    // its place.
    Picture1->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(160, 80, 41, 41);
    const char* names[3] = {"Red", "Green", "Blue"};
    for (int n = 0; n < 3; ++n) {
        auto* caption = new QLabel(QString::fromLatin1(names[n]), this);
        caption->move(208, 84 + 24 * n);
        Text1[n] = new QLineEdit(this);
        Text1[n]->setObjectName(QStringLiteral("Text1_%1").arg(n));
        Text1[n]->setGeometry(240, 80 + 24 * n, 27, 19);
        Text1[n]->installEventFilter(this);
        connect(Text1[n], &QLineEdit::textChanged, this, [this, n] { boxChanged(n); });
        VScroll1[n] = new QScrollBar(Qt::Vertical, this);
        VScroll1[n]->setGeometry(267, 80 + 24 * n, 16, 19);
        VScroll1[n]->setRange(0, 255);
        // The top end is 255, and the upper arrow (and the track above the handle) raise the value.
        VScroll1[n]->setInvertedAppearance(true);
        QScrollBar* bar = VScroll1[n];
        // actionTriggered fires before the slider moves, when sliderPosition already holds the new
        // position and value() the old one.
        connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
            case QAbstractSlider::SliderSingleStepSub:
            case QAbstractSlider::SliderPageStepAdd:
            case QAbstractSlider::SliderPageStepSub:
                // Mirroring the step about the old value reverses it. For example, with value 100,
                // a single-step add sets position 101, and this turns it into 99.
                bar->setSliderPosition(2 * bar->value() - bar->sliderPosition());
                break;
            default: break;
            }
        });
        connect(VScroll1[n], &QScrollBar::valueChanged, this, [this, n](int v) {
            // While boxChanged is writing the bar, the bar does not write back into the box.
            if (!checking_) Text1[n]->setText(QString::number(v));
        });
    }
    Command2 = new QPushButton(QStringLiteral("&Add"), this);
    Command2->setGeometry(160, 128, 41, 17);
    connect(Command2, &QPushButton::clicked, this, &frmColors::Command2_Click);
    Command4 = new QPushButton(QStringLiteral("&Pick"), this);
    Command4->setGeometry(8, 160, 81, 25);
    // Pick works only when the opening supplied a background picture.
    Command4->setEnabled(!background_.isNull());
    connect(Command4, &QPushButton::clicked, this, &frmColors::Command4_Click);
    Command3[0] = new QPushButton(QStringLiteral("&OK"), this);
    Command3[0]->setGeometry(96, 160, 89, 25);
    Command3[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    Command3[1]->setGeometry(192, 160, 89, 25);
    for (int k = 0; k < 2; ++k) connect(Command3[k], &QPushButton::clicked, this, [this, k] { Command3_Click(k); });

    gradient_ = QImage(kGradientSize, QImage::Format_RGB32);
    gradient_.fill(Qt::black);
    gradientTimer_ = new QTimer(this);
    // A zero interval fires on each pass of the event loop.
    gradientTimer_->setInterval(0);
    connect(gradientTimer_, &QTimer::timeout, this, &frmColors::paintGradientRow);

    move(opening.popupTopLeft);
    setBoxes(current_);
    for (int k = 0; k < kCustomSwatches; ++k) setSwatchColor(kFirstCustomSwatch + k, result_.customColors[k]);
    // The first swatch matching the opening colour is framed, with custom colours taken into
    // account.
    select(firstMatchingSwatch(current_, result_.customColors));
}

frmColors::~frmColors() = default;

void frmColors::setSwatchColor(int index, ColorValue colour) {
    swatchColors_[index] = colour;
    showColour(Label1[index], colour);
}

void frmColors::select(int index) {
    selected_ = index;
    update();
}

ColorValue frmColors::boxesColor() const {
    int part[3];
    // Each box is read through checkColorBox, with its last valid value as the fallback for text
    // that does not parse.
    for (int n = 0; n < 3; ++n) part[n] = checkColorBox(Text1[n]->text(), lastValid_[n]).value;
    return menufile::colorValue(part[0], part[1], part[2]);
}

void frmColors::setBoxes(ColorValue colour) {
    Text1[0]->setText(QString::number(menufile::redOf(colour)));
    Text1[1]->setText(QString::number(menufile::greenOf(colour)));
    Text1[2]->setText(QString::number(menufile::blueOf(colour)));
}

void frmColors::boxChanged(int n) {
    if (checking_) return;
    // Without this flag, setText below would fire textChanged again, and the bar's valueChanged
    // would overwrite the box.
    checking_ = true;
    const BoxCheck check = checkColorBox(Text1[n]->text(), lastValid_[n]);
    if (check.beep) platform::ui().beep();
    if (check.text != Text1[n]->text()) Text1[n]->setText(check.text);
    lastValid_[n] = check.value;
    VScroll1[n]->setValue(check.value);
    showColour(Label2, boxesColor());
    checking_ = false;
}

void frmColors::Label1_MouseDown(int index) {
    select(index);
    current_ = swatchColors_[index];
    setBoxes(current_);
    // Clearing this tells addTarget that no Add has followed this press yet.
    addedSincePress_ = false;
}

void frmColors::Label1_MouseUp(int) {
    // In define mode a release keeps the popup open, so the picked swatch can be edited.
    if (defineMode_) return;
    result_.chosenColor = current_;
    close();
}

void frmColors::Command1_Click() {
    // The gradient is painted once per opening; a second press changes nothing.
    if (defineMode_) return;
    defineMode_ = true;
    Command1->setEnabled(false);
    setFixedSize(kDefinePopupSize);
    gradientRow_ = 0;
    gradientTimer_->start();
}

void frmColors::paintGradientRow() {
    // One row per turn of the event loop, so the popup stays responsive while it paints.
    if (gradientRow_ < kGradientSize.height()) {
        const QImage row = gradientRow(gradientRow_);
        for (int x = 0; x < row.width(); ++x) gradient_.setPixel(x, gradientRow_, row.pixel(x, 0));
        ++gradientRow_;
    }
    // This is a separate test, not an else, so the call that paints the last row also shows the
    // finished gradient.
    if (gradientRow_ >= kGradientSize.height()) {
        gradientTimer_->stop();
        Picture1->setPixmap(QPixmap::fromImage(gradient_));
        Picture1->show();
        Label4_->hide();
    }
}

void frmColors::Picture1_MouseDown(QPoint at) {
    // Clicks are ignored until the gradient is ready and outside its pixels.
    if (!gradientReady() || !gradient_.valid(at)) return;
    // A custom swatch stays selected. Any other selection is cleared, so the frame no longer marks
    // a standard colour.
    if (selected_ < kFirstCustomSwatch) select(kNoSwatch);
    const QRgb p = gradient_.pixel(at);
    current_ = menufile::colorValue(qRed(p), qGreen(p), qBlue(p));
    setBoxes(current_);
}

void frmColors::Command2_Click() {
    // addTarget chooses the swatch from the current selection and whether Add already ran since
    // the last press.
    const int target = addTarget(selected_, addedSincePress_);
    setSwatchColor(target, boxesColor());
    select(target);
    addedSincePress_ = true;
}

void frmColors::Command3_Click(int index) {
    // The box colour is read on both OK and Cancel.
    current_ = boxesColor();
    if (index == 0) {
        // Only OK copies the edited custom swatches. Cancel leaves result_ with the colours it
        // had.
        for (int k = 0; k < kCustomSwatches; ++k) result_.customColors[k] = swatchColors_[kFirstCustomSwatch + k];
        result_.chosenColor = current_;
        defineMode_ = false;
    }
    close();
}

void frmColors::Command4_Click() {
    // Only one picker is open at a time.
    if (picker_ || background_.isNull()) return;
    if (onPickerLoad) onPickerLoad();
    picker_ = new frmClrPick(background_, this);
    picker_->onPicked = [this](ColorValue c) { pickedColor(c); };
    // When the picker closes, this popup is activated again, so a later click elsewhere closes it
    // as usual.
    picker_->onClosed = [this] {
        picker_ = nullptr;
        activateWindow();
    };
    picker_->show();
}

void frmColors::pickedColor(ColorValue colour) { setBoxes(colour); }

bool frmColors::event(QEvent* e) {
    // A click anywhere else closes the popup, except while the Color Picker is open.
    if (e->type() == QEvent::WindowDeactivate && !pickInProgress() && isVisible()) close();
    return QWidget::event(e);
}

bool frmColors::eventFilter(QObject* watched, QEvent* e) {
    const auto type = e->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        if (watched == Picture1 && type == QEvent::MouseButtonPress) {
            // The gradient's pixels start inside the sunken border.
            const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint() - QPoint(2, 2);
            Picture1_MouseDown(at);
            return true;
        }
        for (int i = 0; i <= kLastSwatch; ++i) {
            if (watched != Label1[i]) continue;
            if (type == QEvent::MouseButtonPress)
                Label1_MouseDown(i);
            else
                Label1_MouseUp(i);
            // Swatch presses and releases are consumed here.
            return true;
        }
    }
    if (type == QEvent::FocusIn) {
        for (int n = 0; n < 3; ++n) {
            if (watched != Text1[n]) continue;
            // The box's value is recorded on entry, so a bad edit falls back to it. selectAll is
            // queued to run after the focus change has been handled.
            lastValid_[n] = checkColorBox(Text1[n]->text(), lastValid_[n]).value;
            QTimer::singleShot(0, Text1[n], &QLineEdit::selectAll);
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmColors::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The divider spans the small popup's width, even in define mode.
    const int right = kSmallPopupSize.width() - 2;
    p.setPen(platform::screen().systemColor(platform::SystemColor::ButtonShadow));
    p.drawLine(1, 98, right, 98);
    p.setPen(platform::screen().systemColor(platform::SystemColor::Highlight3D));
    p.drawLine(1, 99, right, 99);
    if (selected_ >= 0 && selected_ <= kLastSwatch) {
        QPen pen(palette().color(QPalette::Highlight));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        // The dotted frame stands 2 pixels outside the swatch at top and left and 1 pixel at right
        // and bottom.
        const QRect frame = Label1[selected_]->geometry().adjusted(-2, -2, 1, 1);
        p.drawRect(frame);
    }
}

void frmColors::closeEvent(QCloseEvent* e) {
    gradientTimer_->stop();
    if (picker_) {
        // The picker's callback is cleared first, so closing it does not reactivate this popup
        // while it closes.
        picker_->onClosed = nullptr;
        picker_->close();
        picker_ = nullptr;
    }
    // closed_ makes onClosed run only once.
    if (!closed_) {
        closed_ = true;
        if (onClosed) onClosed(result_);
    }
    e->accept();
}

frmColors* showColorChooser(QWidget* owner, const ColorChooserOpening& opening,
                            std::function<void(const ColorChooserResult&)> onClosed) {
    // The popup deletes itself on close, and onClosed is in place before it shows.
    auto* popup = new frmColors(opening, owner);
    popup->onClosed = std::move(onClosed);
    popup->show();
    popup->activateWindow();
    return popup;
}

}  // namespace menuloom

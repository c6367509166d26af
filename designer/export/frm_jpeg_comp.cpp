/*
 * Builds the modal JPEG quality dialog: a slider from 1 to 100 with wrapped explanatory labels,
 * and OK and Cancel below. The constructor lays out the widgets, connects the slider to the
 * caption that shows its value, and loads the caller's quality into the slider. Only OK writes
 * back, through the int16_t reference the dialog holds, so that variable must outlive the dialog.
 * Every other way out goes through reject and leaves the variable as it was. Each time it is
 * shown, the dialog is centred on the screen.
 */
#include "frm_jpeg_comp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/screen.h"

namespace imageout {

frmJPEGComp::frmJPEGComp(QWidget* parent, int16_t& quality) : QDialog(parent), quality_(quality) {
    setObjectName(QStringLiteral("frmJPEGComp"));
    setWindowTitle(QStringLiteral("JPEG Compression Settings"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Wrapped labels are plain text, so the messages are never read as rich text, and they wrap
    // within the fixed width set below.
    auto wrapped = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        return label;
    };
    Label2[1] = wrapped(QStringLiteral("You can adjust the quality JPEG images are saved at by adjusting the slider "
                                       "below. This affects the quality of saved JPEGs, including exported buttons."));
    Label3 = new QLabel(QStringLiteral("Quality"), this);
    Label3->setAlignment(Qt::AlignCenter);
    Label1[0] = new QLabel(QStringLiteral("Poor Quality"), this);
    Label1[1] = new QLabel(QStringLiteral("Best Quality"), this);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setRange(1, 100);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(10);
    Label2[0] = wrapped(QStringLiteral("Adjusting the slider to the left will reduce file size, but will also reduce "
                                       "the image quality. Adjusting the slider to the right will make the file "
                                       "slightly larger in size, but will increase image quality."));
    Command1[0] = new QPushButton(QStringLiteral("&OK"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1[0]->setDefault(true);

    auto* ends = new QHBoxLayout;
    ends->addWidget(Label1[0]);
    ends->addStretch(1);
    ends->addWidget(Label1[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2[1]);
    layout->addWidget(Label3);
    layout->addWidget(Slider1);
    layout->addLayout(ends);
    layout->addWidget(Label2[0]);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes the layout's size and cannot be resized, so the two
    // labels' fixed 340-pixel width sets how wide it is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Label2[0]->setFixedWidth(340);
    Label2[1]->setFixedWidth(340);

    connect(Slider1, &QSlider::valueChanged, this, &frmJPEGComp::showQuality);
    // Each button passes its index: 0 is OK and 1 is Cancel.
    for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { onCommand(i); });

    // setValue clamps to the slider's range, so a stored 0 shows as 1 and 250 as 100. The caption
    // is set directly because valueChanged is not emitted when the value is already 1.
    Slider1->setValue(quality_);
    showQuality(Slider1->value());
}

void frmJPEGComp::showQuality(int value) {
    Label3->setText(QStringLiteral("Quality: ") + QString::number(value) + QStringLiteral("%"));
}

void frmJPEGComp::onCommand(int index) {
    if (index == 0) {
        // The slider only holds 1 to 100, so the value always fits int16_t.
        quality_ = static_cast<int16_t>(Slider1->value());
        accept();
    } else {
        reject();
    }
}

void frmJPEGComp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The screen is measured after the base handling, when the fixed-size layout has given the
    // dialog its size.
    const QSize screen = platform::screen().sizePixels();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

}  // namespace imageout

/*
 * Builds the 24 swatch labels on four palettes of the bar and keeps their colour values. A filter
 * on each label turns its mouse events into the release, click and double-click handlers. Those
 * handlers move the selection mark, open the colour dialog and emit the two signals. values_ and
 * the labels' backgrounds change together through setColour.
 */
#include "swatch_panel.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "designer/shell/palettes/colour_chooser.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/program_info.h"
#include "designer/textures/effects_file.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

// These are rows of the order table, also used as indices into the bar's CoBlock.
enum : int { kKeyColors = 6, kSkinColors = 7, kCustomColors = 8, kGelColors = 19 };

// Entries 0 to 5 caption the Key Colors swatches, and 6 to 9 the Skin Colors swatches.
const std::array<const char*, 10> kCaptions = {"Form Area", "Flat Area", "Buttons", "Display", "Text",
                                               "Glow-Text", "Form Area", "Buttons", "Display", "Text"};

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Swatch numbering: 0–5 key, 6–9 skin, 10–12 Text/Fill/Border, 13–18 the custom grid, 19–23 gel.
SwatchPanel::SwatchPanel(PaletteBar& bar, QObject* parent)
    : QObject(parent), bar_(bar) {
    setObjectName(QStringLiteral("SwatchPanel"));
    values_.fill(textures::kWorkspaceSystemColor);

    auto swatch = [this](int k, int palette, QRect place) {
        auto* label = new QLabel(bar_.CoBlock[static_cast<std::size_t>(palette)]);
        label->setObjectName(QStringLiteral("lblColor%1").arg(k));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        label->setGeometry(place);
        label->installEventFilter(this);
        lblColor[static_cast<std::size_t>(k)] = label;
    };

    // Key and skin colours: one swatch a row, its caption beside it, the arrow before it.
    for (int k = 0; k < 10; ++k) {
        const int palette = k < 6 ? kKeyColors : kSkinColors;
        // Rows are 17 pixels apart, so swatch 7 sits at y 22 + 17 = 39.
        const int y = 22 + 17 * (k < 6 ? k : k - 6);
        swatch(k, palette, QRect(14, y, 26, 14));
        lblClrText[static_cast<std::size_t>(k)] =
            plainLabel(QString::fromLatin1(kCaptions[static_cast<std::size_t>(k)]), bar_.CoBlock[static_cast<std::size_t>(palette)]);
        lblClrText[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("lblClrText%1").arg(k));
        lblClrText[static_cast<std::size_t>(k)]->setGeometry(44, y, 66, 14);
    }
    for (int m = 0; m < 2; ++m) {
        auto* arrow = plainLabel(QStringLiteral("\u25B6"), bar_.CoBlock[static_cast<std::size_t>(m == 0 ? kKeyColors : kSkinColors)]);
        arrow->setObjectName(QStringLiteral("ColrInd%1").arg(m));
        arrow->setGeometry(2, 22, 11, 14);
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only the key arrow shows at first, on row 0, matching CurrentColor 0.
        arrow->setVisible(m == 0);
        ColrInd[static_cast<std::size_t>(m)] = arrow;
    }

    // Custom colours: Text, Fill and Border under their captions, then a grid of three by two.
    QWidget* custom = bar_.CoBlock[kCustomColors];
    const std::array<const char*, 3> customCaptions{"Text", "Fill", "Border"};
    for (int c = 0; c < 3; ++c) {
        plainLabel(QString::fromLatin1(customCaptions[static_cast<std::size_t>(c)]), custom)->setGeometry(4 + 36 * c, 20, 34, 14);
        swatch(10 + c, kCustomColors, QRect(4 + 36 * c, 34, 32, 20));
    }
    // For example, g = 4 lands in column 1, row 1, at (40, 84).
    for (int g = 0; g < 6; ++g) swatch(13 + g, kCustomColors, QRect(4 + 36 * (g % 3), 60 + 24 * (g / 3), 32, 20));
    ShowSel = new QFrame(custom);
    ShowSel->setObjectName(QStringLiteral("ShowSel"));
    ShowSel->setStyleSheet(QStringLiteral("QFrame#ShowSel { border: 1px dotted black; background: transparent; }"));
    ShowSel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ShowSel->hide();

    // Gel colours.
    QWidget* gel = bar_.CoBlock[kGelColors];
    const std::array<const char*, 5> gelCaptions{"Shine", "Gel Btns", "Gel Text", "Active Btns", "Down Btns"};
    for (int g = 0; g < 5; ++g) {
        // Gel rows 0–2 sit at y 22, 39 and 56, and rows 3–4 at 92 and 109. This leaves y 75 for
        // the " Inner Glow " caption.
        const int y = g < 3 ? 22 + 17 * g : 92 + 17 * (g - 3);
        swatch(19 + g, kGelColors, QRect(6, y, 26, 14));
        plainLabel(QString::fromLatin1(gelCaptions[static_cast<std::size_t>(g)]), gel)->setGeometry(36, y, 74, 14);
    }
    plainLabel(QStringLiteral(" Inner Glow "), gel)->setGeometry(4, 75, 100, 14);

    // The tooltips read the caption labels, so the captions must exist by now.
    for (int i = 0; i <= 5; ++i)
        lblColor[static_cast<std::size_t>(i)]->setToolTip(QStringLiteral("Color of the area to turn into ") +
                                                          lblClrText[static_cast<std::size_t>(i)]->text());
    for (int i = 6; i <= 9; ++i)
        lblColor[static_cast<std::size_t>(i)]->setToolTip(QStringLiteral("Color of the area to render the ") +
                                                          lblClrText[static_cast<std::size_t>(i)]->text() + QStringLiteral(" in"));
    lblColor[11]->setToolTip(QStringLiteral("Color, right-click to set."));

    // Every label takes the workspace colour as its background here.
    setColours(values_);
}

SwatchPanel::~SwatchPanel() = default;

int32_t SwatchPanel::colour(int index) const {
    // An index out of range reads as 0.
    return index >= 0 && index < kSwatchCount ? values_[static_cast<std::size_t>(index)] : 0;
}

void SwatchPanel::setColour(int index, int32_t value) {
    if (index < 0 || index >= kSwatchCount) return;
    values_[static_cast<std::size_t>(index)] = value;
    // The label fills its background automatically, so setting the Window colour repaints the
    // swatch.
    QLabel* label = lblColor[static_cast<std::size_t>(index)];
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, swatchDisplayColour(value));
    label->setPalette(pal);
}

void SwatchPanel::setColours(const SwatchValues& values) {
    for (int k = 0; k < kSwatchCount; ++k) setColour(k, values[static_cast<std::size_t>(k)]);
}

void SwatchPanel::GetPaletteColors() { tintforge::GetPaletteColors(values_, fields_); }

void SwatchPanel::ShowPaletteColors() {
    // The fields fill a copy, and setColours then repaints every label from it.
    SwatchValues values = values_;
    tintforge::ShowPaletteColors(fields_, values);
    setColours(values);
}

void SwatchPanel::lblColor_Click(int Index) {
    if (Index < 0 || Index >= kSwatchCount) return;
    // CurrentColor is set before swatchClicked is emitted, so receivers read the new index.
    currentColor_ = Index;
    emit swatchClicked(Index);
    moveSelectionMark(Index);
}

void SwatchPanel::moveSelectionMark(int Index) {
    const QLabel* swatch = lblColor[static_cast<std::size_t>(Index)];
    // Swatches 0–5 move the key arrow, and 6–9 the skin arrow. Swatches 10–18 get the dotted frame
    // inset by 3 pixels, so swatch 13 at (4, 60, 32, 20) is framed at (7, 63, 26, 14). Swatches 19
    // and up show no mark.
    if (Index <= 5) {
        ColrInd[0]->move(ColrInd[0]->x(), swatch->y());
        ColrInd[1]->hide();
        ShowSel->hide();
        ColrInd[0]->show();
    } else if (Index <= 9) {
        ColrInd[1]->move(ColrInd[1]->x(), swatch->y());
        ColrInd[0]->hide();
        ShowSel->hide();
        ColrInd[1]->show();
    } else {
        ColrInd[0]->hide();
        ColrInd[1]->hide();
        // The gel swatches have no mark of their own.
        if (Index > 18) {
            ShowSel->hide();
            return;
        }
        ShowSel->setGeometry(swatch->geometry().adjusted(3, 3, -3, -3));
        ShowSel->show();
        ShowSel->raise();
    }
}

void SwatchPanel::lblColor_MouseUp(int Index, int Button, int, float X, float Y) {
    if (Button != 2 || Index < 0 || Index >= kSwatchCount) return;
    int32_t chosen = values_[static_cast<std::size_t>(Index)];
    // Zero coordinates skip the dialog, and the present colour is snapped again. A cancelled
    // dialog changes nothing.
    if (X != 0 && Y != 0) {
        const auto answer = chooseColour(lblColor[static_cast<std::size_t>(Index)], chosen);
        if (!answer) return;
        chosen = *answer;
    }
    setColour(Index, snapToScreen(chosen));
    // The mirror field takes the snapped value read back from values_.
    mirrorSwatch(fields_, Index, colour(Index));
    emit swatchColourChanged(Index);
}

// Passing (1, 1) makes the dialog open.
void SwatchPanel::lblColor_DblClick(int Index) { lblColor_MouseUp(Index, 2, 0, 1, 1); }

void SwatchPanel::mnuAutoClrs_Click() {
    // This covers swatches 6, 7 and 8. Cancel stops the remaining questions, and No skips just
    // that swatch.
    for (int i = 6; i <= 8; ++i) {
        const QString question = QStringLiteral("Adjust ") + lblClrText[static_cast<std::size_t>(i)]->text() +
                                 QStringLiteral(" color to midtone?");
        const platform::MsgResult answer = platform::ui().message(bar_.window(), question, platform::MsgButtons::YesNoCancel,
                                                                  platform::MsgIcon::Question, kProgramTitle);
        if (answer == platform::MsgResult::Cancel) return;
        if (answer != platform::MsgResult::Yes) continue;
        setColour(i, midtoneColour(values_[static_cast<std::size_t>(i)]));
        // Zero coordinates give the snap, mirror and signal without the dialog.
        lblColor_MouseUp(i, 2, 0, 0, 0);
    }
}

// Every press, release and double click on a swatch is consumed here, so the label never sees it.
// Other events and widgets pass through.
bool SwatchPanel::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    int index = -1;
    for (int k = 0; k < kSwatchCount; ++k)
        if (watched == lblColor[static_cast<std::size_t>(k)]) index = k;
    if (index < 0) return QObject::eventFilter(watched, event);

    auto* mouse = static_cast<QMouseEvent*>(event);
    // Left is 1, right is 2, and any other button is 0. A release of another button still reaches
    // the release handler, which ignores it, but raises no click.
    const int button = mouse->button() == Qt::LeftButton ? 1 : mouse->button() == Qt::RightButton ? 2 : 0;
    if (type == QEvent::MouseButtonPress) {
        pressedSwatch_ = index;
        afterDoubleClick_ = false;
    } else if (type == QEvent::MouseButtonDblClick) {
        // The click of the first press has run; the double click opens the dialog, and the
        // release that ends it raises nothing more.
        afterDoubleClick_ = true;
        lblColor_DblClick(index);
    } else if (afterDoubleClick_) {
        afterDoubleClick_ = false;
    } else {
        const QPointF at = mouse->position();
        lblColor_MouseUp(index, button, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
        // A click needs a left or right release on the same swatch that was pressed, with the
        // pointer still inside it.
        if (button != 0 && pressedSwatch_ == index && lblColor[static_cast<std::size_t>(index)]->rect().contains(at.toPoint()))
            lblColor_Click(index);
        pressedSwatch_ = -1;
    }
    return true;
}

}  // namespace tintforge

/*
 * Places the controls of two palettes at fixed pixel positions inside their blocks: the drawing
 * palette in CoBlock[9] and the zoom palette in CoBlock[11]. Each builder returns the widgets it
 * made in a struct, so callers can reach them without a lookup. fitPaletteTexts gathers the
 * visible captions of all twenty blocks and works out the room each caption has, stopping short of
 * its value read-out where there is one. It passes these to fittingFont and sets the bar's font to
 * the result. It then narrows each caption that sits next to a read-out.
 */
#include "palette_controls.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>

#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/palette_text_fit.h"
#include "platform/screen.h"

namespace tintforge {

namespace {

// A slider across the palette, below its caption row.
QSlider* drawingSlider(QWidget* block, const QString& name, int min, int max, int value, int page, int ticks, int y) {
    auto* s = new QSlider(Qt::Horizontal, block);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setValue(value);
    s->setPageStep(page);
    s->setTickInterval(ticks);
    s->setGeometry(2, y, 109, 20);
    return s;
}

// A caption at the left of a row and, when `value` is given, the value read-out at its right.
QLabel* captionRow(QWidget* block, const QString& caption, int y, const QString& valueName = {}, const QString& value = {}) {
    auto* label = new QLabel(caption, block);
    // A caption without a read-out spans the row at width 105; with one it stops at x 70, where
    // the 40-pixel read-out begins.
    label->setGeometry(4, y, valueName.isEmpty() ? 105 : 70, 14);
    // The return value is the read-out rather than the caption, so a row without a value gives
    // nullptr.
    if (valueName.isEmpty()) return nullptr;
    auto* readOut = new QLabel(value, block);
    readOut->setObjectName(valueName);
    readOut->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readOut->setGeometry(70, y, 40, 14);
    return readOut;
}

}  // namespace

DrawingPaletteControls buildDrawingPalette(PaletteBar& bar) {
    DrawingPaletteControls c;
    QWidget* block = bar.CoBlock[9];
    const std::array<const char*, 2> captions{"Form Height", "Form Width"};
    const std::array<int, 2> designMax{600, 800};
    const std::array<const char*, 2> start{"120", "176"};
    for (std::size_t k = 0; k < 2; ++k) {
        // Rows are 34 pixels apart, each slider sitting 14 pixels below its caption: height at y
        // 20 with its slider at 34, width at 54 with its slider at 68.
        const int y = 20 + static_cast<int>(k) * 34;
        c.Label29[k] = captionRow(block, QString::fromLatin1(captions[k]), y, QStringLiteral("Label29_%1").arg(k),
                                  QString::fromLatin1(start[k]));
        c.Slider17[k] = drawingSlider(block, QStringLiteral("Slider17_%1").arg(k), 0, designMax[k], 0, 16, 64, y + 14);
    }
    c.Label20 = captionRow(block, QStringLiteral("Grid Spacing"), 88, QStringLiteral("Label20"), QStringLiteral("4"));
    c.Slider16 = drawingSlider(block, QStringLiteral("Slider16"), 2, 24, 4, 5, 4, 102);
    c.Slider16->setToolTip(QStringLiteral("Spacinf in pixels"));
    c.Label33 = captionRow(block, QStringLiteral("Text Margin"), 124, QStringLiteral("Label33"), QStringLiteral("8"));
    c.Slider18 = drawingSlider(block, QStringLiteral("Slider18"), 0, 32, 8, 5, 4, 138);

    auto* caption = new QLabel(QStringLiteral("Shape Caption"), block);
    caption->setGeometry(4, 162, 105, 14);
    c.Text2 = new QLineEdit(block);
    c.Text2->setObjectName(QStringLiteral("Text2"));
    c.Text2->setGeometry(4, 177, 105, 22);
    return c;
}

ZoomPaletteControls buildZoomPalette(PaletteBar& bar) {
    ZoomPaletteControls c;
    QWidget* block = bar.CoBlock[11];
    c.picZoom = new QLabel(block);
    c.picZoom->setObjectName(QStringLiteral("picZoom"));
    c.picZoom->setGeometry(11, 24, 91, 91);
    // Auto-fill is needed for the Window colour set below to be painted behind the zoom view.
    c.picZoom->setAutoFillBackground(true);
    QPalette pal = c.picZoom->palette();
    pal.setColor(QPalette::Window, platform::screen().systemColor(platform::SystemColor::AppWorkspace));
    pal.setColor(QPalette::WindowText, platform::screen().systemColor(platform::SystemColor::WindowText));
    c.picZoom->setPalette(pal);
    c.picZoom->setToolTip(QStringLiteral("Zoomed view of Skin/ Preview of Rendering"));
    c.imgZoom = new QLabel(c.picZoom);
    c.imgZoom->setObjectName(QStringLiteral("imgZoom"));
    c.imgZoom->setGeometry(0, 0, 89, 89);
    c.PicPreview = new QLabel(c.picZoom);
    c.PicPreview->setObjectName(QStringLiteral("PicPreview"));
    // The preview sits at x equal to picZoom's width, just past its parent's right edge, and
    // starts hidden.
    c.PicPreview->setGeometry(c.picZoom->width(), 0, 89, 89);
    c.PicPreview->hide();
    c.Label40 = new QLabel(block);
    c.Label40->setObjectName(QStringLiteral("Label40"));
    c.Label40->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame lies 2 pixels outside picZoom on every side; passing mouse events through keeps it
    // from taking clicks meant for the zoom view beneath.
    c.Label40->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.Label40->setGeometry(9, 22, 95, 95);
    c.HScroll1 = new QScrollBar(Qt::Horizontal, block);
    c.HScroll1->setObjectName(QStringLiteral("HScroll1"));
    c.HScroll1->setRange(2, 20);
    c.HScroll1->setPageStep(4);
    c.HScroll1->setSingleStep(1);
    c.HScroll1->setValue(4);
    c.HScroll1->setGeometry(8, 120, 97, 9);
    return c;
}

}  // namespace tintforge

namespace tintforge {
namespace {

// The row's value read-out right of a caption, if there is one.
QLabel* valueBeside(const QLabel* caption, const QList<QWidget*>& row) {
    for (QWidget* other : row) {
        auto* value = qobject_cast<QLabel*>(other);
        // A read-out is a right-aligned label other than the caption itself, on the same y and to
        // its right.
        if (!value || value == caption || !(value->alignment() & Qt::AlignRight)) continue;
        if (value->x() > caption->x() && value->y() == caption->y()) return value;
    }
    return nullptr;
}

struct Caption {
    QWidget* widget;
    QString text;
    int extra;  // room the control needs beside its text (a check box's box)
    QLabel* value;
};

std::vector<Caption> captionsOf(PaletteBar& bar) {
    std::vector<Caption> out;
    for (QWidget* block : bar.CoBlock) {
        // Only direct children of the block are searched, so controls nested inside another child
        // are never resized.
        const QList<QWidget*> row = block->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* c : row) {
            if (c->isHidden()) continue;
            if (auto* label = qobject_cast<QLabel*>(c)) {
                if (!label->text().trimmed().isEmpty()) out.push_back({c, label->text(), 0, valueBeside(label, row)});
            } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                // Ampersands are mnemonic markers and take no width when drawn, so they are
                // removed before the text is measured.
                const QString text = button->text().remove(QLatin1Char('&'));
                if (text.trimmed().isEmpty()) continue;
                const int advance = QFontMetrics(button->font()).horizontalAdvance(text);
                // extra is the button's size hint minus its text width, which is the indicator and
                // margins the text cannot use.
                out.push_back({c, text, button->sizeHint().width() - advance, nullptr});
            }
        }
    }
    return out;
}

int roomOf(const Caption& c, const QFontMetrics& fm) {
    int room = c.widget->width() - c.extra;
    // A caption next to a read-out must end 2 pixels before room for "000" at the read-out's right
    // edge; with the read-out at 70..109, caption x 4 and "000" measuring 18, that gives 109 - 18
    // - 4 - 2 = 85.
    if (c.value) room = std::min(room, c.value->geometry().right() - fm.horizontalAdvance(QStringLiteral("000")) - c.widget->x() - 2);
    return room;
}

}  // namespace

void fitPaletteTexts(PaletteBar& bar) {
    const std::vector<Caption> captions = captionsOf(bar);
    const QFontMetrics fm(bar.font());
    std::vector<TextRoom> rooms;
    for (const Caption& c : captions) rooms.push_back({c.text, roomOf(c, fm), c.widget->height()});
    // Each caption's text, room and height feed fittingFont, and its result becomes the bar's
    // font.
    bar.setFont(fittingFont(bar.font(), rooms));
    // A caption ends where its value read-out's widest text begins.
    const QFontMetrics fitted(bar.font());
    // Room is measured again with the fitted font, because the space "000" takes shrinks along
    // with the font.
    for (const Caption& c : captions)
        if (c.value) c.widget->resize(roomOf(c, fitted), c.widget->height());
}

}  // namespace tintforge

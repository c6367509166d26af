// The tool-palette bar: twenty palettes, each a header with its collapse button over a block.
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/shell/control_tag.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palette_order.h"
#include "platform/screen.h"

namespace tintforge {
namespace {

// Captions of the swatches 0 to 9.
const std::array<const char*, 10> kSwatchCaptions = {"Form Area", "Flat Area", "Buttons", "Display", "Text",
                                                     "Glow-Text", "Form Area", "Buttons", "Display", "Text"};

constexpr int kHeaderHeight = 18;

}  // namespace

void frmMain::buildPaletteBar() {
    auto* dock = new QDockWidget(this);
    dock->setObjectName(QStringLiteral("ConBarDock"));
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    ConBar = new QWidget(dock);
    ConBar->setObjectName(QStringLiteral("ConBar"));
    auto* column = new QVBoxLayout(ConBar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);

    const QStringList rows = paletteOrderRows();
    for (std::size_t i = 0; i < CoBlock.size(); ++i) {
        auto* block = new QWidget(ConBar);
        block->setObjectName(QStringLiteral("CoBlock%1").arg(i));
        const QString row = rows.value(static_cast<qsizetype>(i));
        PalTitle[i] = new QLabel(QStringLiteral(" ") + row.section(QLatin1Char('|'), 1, 1), block);
        PalTitle[i]->setGeometry(0, 0, 150, kHeaderHeight);
        PalBtn[i] = new QToolButton(block);
        PalBtn[i]->setObjectName(QStringLiteral("PalBtn%1").arg(i));
        PalBtn[i]->setGeometry(150, 1, 16, 16);
        block->setFixedSize(170, 96);
        CoBlock[i] = block;
        column->addWidget(block);
    }
    column->addStretch(1);

    // Key colours, skin colours, custom colours and gel colours.
    auto swatch = [this](std::size_t k, QWidget* block, int x, int y) {
        auto* label = new QLabel(block);
        label->setObjectName(QStringLiteral("lblColor%1").arg(k));
        label->setGeometry(x, y, 20, 16);
        label->setAutoFillBackground(true);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblColor[k] = label;
    };
    for (std::size_t k = 0; k < 10; ++k) {
        QWidget* block = CoBlock[k < 6 ? 6 : 7];
        const int slot = static_cast<int>(k < 6 ? k : k - 6);
        swatch(k, block, 4 + (slot % 2) * 82, kHeaderHeight + 4 + (slot / 2) * 22);
        lblClrText[k] = new QLabel(QString::fromLatin1(kSwatchCaptions[k]), block);
        lblClrText[k]->setGeometry(28 + (slot % 2) * 82, kHeaderHeight + 4 + (slot / 2) * 22, 56, 16);
    }
    for (std::size_t k = 10; k < 19; ++k) {
        const int slot = static_cast<int>(k - 10);
        swatch(k, CoBlock[8], 4 + (slot % 3) * 24, kHeaderHeight + 4 + (slot / 3) * 20);
    }
    for (std::size_t k = 19; k < 24; ++k) {
        const int slot = static_cast<int>(k - 19);
        swatch(k, CoBlock[19], 4 + (slot % 3) * 54, kHeaderHeight + 4 + (slot / 3) * 22);
    }
    lblColor[11]->setToolTip(QStringLiteral("Color, right-click to set."));

    // Drawing palette: canvas height and width, grid spacing.
    const std::array<int, 2> designMax{600, 800};
    for (std::size_t k = 0; k < Slider17.size(); ++k) {
        Slider17[k] = new QSlider(Qt::Horizontal, CoBlock[9]);
        Slider17[k]->setObjectName(QStringLiteral("Slider17_%1").arg(k));
        Slider17[k]->setRange(0, designMax[k]);
        Slider17[k]->setPageStep(16);
        Slider17[k]->setTickInterval(64);
        Slider17[k]->setGeometry(4, kHeaderHeight + 4 + static_cast<int>(k) * 22, 130, 18);
        Label29[k] = new QLabel(k == 0 ? QStringLiteral("120") : QStringLiteral("176"), CoBlock[9]);
        Label29[k]->setGeometry(136, kHeaderHeight + 4 + static_cast<int>(k) * 22, 32, 18);
        connect(Slider17[k], &QSlider::valueChanged, this, [this, k] { Slider17_Change(static_cast<int>(k)); });
    }
    Slider16 = new QSlider(Qt::Horizontal, CoBlock[9]);
    Slider16->setObjectName(QStringLiteral("Slider16"));
    Slider16->setRange(2, 24);
    Slider16->setValue(4);
    Slider16->setPageStep(5);
    Slider16->setTickInterval(4);
    Slider16->setToolTip(QStringLiteral("Spacinf in pixels"));
    Slider16->setGeometry(4, kHeaderHeight + 48, 130, 18);

    // Zoom/ Preview palette.
    picZoom = new QLabel(CoBlock[11]);
    picZoom->setObjectName(QStringLiteral("picZoom"));
    picZoom->setGeometry(2, kHeaderHeight + 2, 166, 74);
    picZoom->setToolTip(QStringLiteral("Zoomed view of Skin/ Preview of Rendering"));
    imgZoom = new QLabel(picZoom);
    imgZoom->setObjectName(QStringLiteral("imgZoom"));
    imgZoom->setGeometry(0, 0, 166, 74);
    PicPreview = new QLabel(picZoom);
    PicPreview->setObjectName(QStringLiteral("PicPreview"));
    PicPreview->setGeometry(0, 0, 166, 74);
    PicPreview->hide();
    HScroll1 = new QScrollBar(Qt::Horizontal, CoBlock[11]);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(2, 20);
    HScroll1->setValue(4);
    HScroll1->setGeometry(2, kHeaderHeight + 76, 166, 16);

    // The bar scrolls when its palettes are taller than the window.
    auto* scroller = new QScrollArea(dock);
    scroller->setObjectName(QStringLiteral("ConBarScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setWidget(ConBar);
    dock->setWidget(scroller);
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

void frmMain::PalBtn_Click(int Index) {
    if (Index < 0 || Index >= static_cast<int>(CoBlock.size())) return;
    QWidget* block = CoBlock[static_cast<std::size_t>(Index)];
    bool ok = false;
    const int position = tag(PalBtn[static_cast<std::size_t>(Index)]).toInt(&ok);
    if (!ok || position < 0 || position >= static_cast<int>(mnuView.size())) return;
    QAction* item = mnuView[static_cast<std::size_t>(position)];
    if (item->isChecked()) {
        block->setFixedHeight(kHeaderHeight);
        item->setChecked(false);
    } else {
        const int expanded = tag(block).toInt(&ok);
        block->setFixedHeight(ok ? expanded : block->height());
        item->setChecked(true);
    }
}

void frmMain::SkinPaletteHeaders() {
    // Headers take the title-bar colours of the desktop.
    const QColor title = platform::screen().systemColor(platform::SystemColor::ActiveTitle);
    const QColor text = platform::screen().systemColor(platform::SystemColor::TitleText);
    for (QLabel* header : PalTitle) {
        header->setAutoFillBackground(true);
        QPalette pal = header->palette();
        pal.setColor(QPalette::Window, title);
        pal.setColor(QPalette::WindowText, text);
        header->setPalette(pal);
    }
}

void frmMain::UTL_SizeConBar() {
    // One column, in the order of the View menu.
    auto* column = static_cast<QVBoxLayout*>(ConBar->layout());
    for (std::size_t position = 0; position < mnuView.size(); ++position) {
        bool ok = false;
        const int palette = tag(mnuView[position]).toInt(&ok);
        if (!ok || palette < 0 || palette >= static_cast<int>(CoBlock.size())) continue;
        column->removeWidget(CoBlock[static_cast<std::size_t>(palette)]);
        column->insertWidget(static_cast<int>(position), CoBlock[static_cast<std::size_t>(palette)]);
    }
    ConBar->setFixedWidth(CoBlock[0]->width());
    if (auto* scroller = ConBar->parentWidget() ? ConBar->parentWidget()->parentWidget() : nullptr)
        scroller->setFixedWidth(CoBlock[0]->width() + 18);
}

}  // namespace tintforge

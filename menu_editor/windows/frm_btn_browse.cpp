/*
 * A picture picker window. It lists the folder's .bmp files, makes one thumbnail label per file on
 * a surface that scrolls sideways inside a sunken frame, and lays the thumbnails out in columns. A
 * timer blinks the selection frame. Hovering shows a file name in Label1, bold for the selected
 * one. A click selects; a double click, OK or Enter passes TargetCombo and the selected name to
 * onOk. Cancel or Escape closes without calling it. The window deletes itself on close.
 */
#include "frm_btn_browse.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "dialog_support.h"
#include "menu_editor/document/image_browser_layout.h"
#include "platform/folders.h"
#include "platform/picture_read.h"

namespace menuloom {

namespace {

constexpr QSize kDesignCell{64, 64};  // picThumb element 0 without a picture
constexpr int kFrameBorder = 6;

// The selection frame: a 6-pixel border in the highlight colour; clicks go through it.
class SelectionFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // QRect's right and bottom are inclusive, hence the +1. For a frame 65 pixels high, bottom is
    // 64, so the lower strip covers rows 59 to 64.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor c = palette().color(QPalette::Highlight);
        const QRect r = rect();
        p.fillRect(r.left(), r.top(), r.width(), kFrameBorder, c);
        p.fillRect(r.left(), r.bottom() - kFrameBorder + 1, r.width(), kFrameBorder, c);
        p.fillRect(r.left(), r.top(), kFrameBorder, r.height(), c);
        p.fillRect(r.right() - kFrameBorder + 1, r.top(), kFrameBorder, r.height(), c);
    }
};

}  // namespace

frmBtnBrowse::frmBtnBrowse(const QString& folder, QWidget* owner) : QWidget(owner, Qt::Dialog), folder_(folder) {
    setObjectName(QStringLiteral("frmBtnBrowse"));
    setWindowTitle(QStringLiteral("Image Browser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kBrowserMinOuterWidth, kBrowserMinInnerHeight);
    picWorkSpace = new QFrame(this);
    picWorkSpace->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picWorkSpace->setAutoFillBackground(true);
    picWorkSpace->setBackgroundRole(QPalette::Base);
    picScrollBox = new QWidget(picWorkSpace);
    picScrollBox->setAutoFillBackground(true);
    picScrollBox->setBackgroundRole(QPalette::Base);
    picScrollBox->setMouseTracking(true);
    picScrollBox->installEventFilter(this);
    HScroll1 = new QScrollBar(Qt::Horizontal, picWorkSpace);
    HScroll1->setPageStep(10);
    // Shifts the surface left by the bar's value: with v 30 and a contents left of 2, the surface
    // sits at x -28.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        const QRect view = picWorkSpace->contentsRect();
        picScrollBox->move(view.left() - v, view.top());
    });
    shpSelect = new SelectionFrame(picScrollBox);
    // Clicks pass through the frame to the thumbnail under it.
    shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAutoFillBackground(true);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    Label1->setPalette(pal);
    Command1[0] = new QPushButton(QStringLiteral("&OK"), this);
    Command1[0]->setDefault(true);
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    // k is captured by value, so each button passes its own index.
    for (int k = 0; k < 2; ++k) {
        Command1[k]->resize(97, 25);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(333);
    connect(Timer1, &QTimer::timeout, this, &frmBtnBrowse::Timer1_Timer);

    resize(673, 452);
    // The first thumbnail starts selected.
    selected_ = 0;
    GetImages();
    layOut();
    Timer1->start();
}

// Out-of-range indexes give an empty name, which includes the blank cell of an empty folder.
QString frmBtnBrowse::fileName(int index) const {
    return index >= 0 && index < names_.size() ? names_[index] : QString();
}

// There is always at least one thumbnail, so an empty folder shows one blank cell. Files that
// cannot be read keep the dark 64x64 cell. Thumbnail i matches names_[i]. showName(0) shows the
// first name in bold, because selected_ is already 0. raise keeps the frame above the thumbnails
// made after it.
void frmBtnBrowse::GetImages() {
    names_ = filesIn(folder_, {QStringLiteral("*.bmp")});
    const int count = std::max<int>(1, static_cast<int>(names_.size()));
    for (int i = 0; i < count; ++i) {
        auto* item = new QLabel(picScrollBox);
        item->setObjectName(QStringLiteral("picThumb_%1").arg(i));
        item->setAutoFillBackground(true);
        QPalette pal = item->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
        item->setPalette(pal);
        item->setMouseTracking(true);
        item->installEventFilter(this);
        const QPixmap picture = i < names_.size() ? platform::readPixmap(platform::joinPath(folder_, names_[i])) : QPixmap();
        if (picture.isNull()) {
            item->resize(kDesignCell);
        } else {
            item->setPixmap(picture);
            item->resize(picture.size());
        }
        picThumb.push_back(item);
    }
    showName(0);
    shpSelect->raise();
}

// The bottom 49 pixels hold the buttons and the name row. For 673x452 the work space is 657x403,
// OK sits at (463, 419), Cancel at (568, 419), and the label is 447 wide at y 421.
void frmBtnBrowse::layOut() {
    const QSize inner = size();
    picWorkSpace->setGeometry(8, 8, inner.width() - 16, inner.height() - 49);
    const QRect view = picWorkSpace->contentsRect();
    std::vector<QSize> sizes;
    for (QLabel* item : picThumb) sizes.push_back(item->size());
    const BrowserColumns columns = layoutColumns(sizes, view.height());
    for (std::size_t i = 0; i < picThumb.size(); ++i) {
        picThumb[i]->move(columns.places[i]);
        picThumb[i]->show();
    }
    // The bar's current value is clamped to the new surface and view widths, so a resize keeps the
    // scroll position where it still fits.
    const BrowserScroll scroll = clampBrowserScroll(columns.surface.width(), view.width(), HScroll1->value());
    HScroll1->setMaximum(scroll.maximum);
    HScroll1->setValue(scroll.value);
    HScroll1->setEnabled(scroll.enabled);
    picScrollBox->setGeometry(view.left() - scroll.value, view.top(), columns.surface.width(), columns.surface.height());
    Command1[0]->move(inner.width() - 210, inner.height() - 33);
    Command1[1]->move(inner.width() - 105, inner.height() - 33);
    Label1->setGeometry(8, inner.height() - 31, inner.width() - 226, 21);
    placeSelection();
    // The bar lies along the bottom of the view, inside the frame.
    const int barHeight = HScroll1->sizeHint().height();
    HScroll1->setGeometry(view.left(), view.bottom() + 1 - barHeight, view.width(), barHeight);
}

// The frame is one pixel wider and taller than the thumbnail; a selection out of range leaves it
// where it was.
void frmBtnBrowse::placeSelection() {
    if (selected_ < 0 || selected_ >= static_cast<int>(picThumb.size())) return;
    const QRect item = picThumb[selected_]->geometry();
    shpSelect->setGeometry(item.left(), item.top(), item.width() + 1, item.height() + 1);
    shpSelect->raise();
}

void frmBtnBrowse::picThumb_Click(int index) {
    selected_ = index;
    placeSelection();
}

void frmBtnBrowse::showName(int index) {
    Label1->setText(fileName(index));
    QFont f = Label1->font();
    f.setBold(index == selected_);
    Label1->setFont(f);
}

// Acts only on entering another thumbnail. Moves over the surface reset lastOver_, so returning to
// the same thumbnail shows its name again.
void frmBtnBrowse::picThumb_MouseMove(int index) {
    if (index == lastOver_) return;
    lastOver_ = index;
    showName(index);
}

// Over empty surface, the selected name comes back.
void frmBtnBrowse::picScrollBox_MouseMove() {
    lastOver_ = -1;
    showName(selected_);
}

// The press of a double click has already selected this thumbnail; OK then reports it and closes.
void frmBtnBrowse::picThumb_DblClick(int index) {
    selected_ = index;
    Command1_Click(0);
}

// 0 is OK and any other index is Cancel. Both close the window, which deletes it.
void frmBtnBrowse::Command1_Click(int index) {
    if (index == 0 && onOk) onOk(TargetCombo, fileName(selected_));
    close();
}

// Toggles the frame's visibility every 333 ms.
void frmBtnBrowse::Timer1_Timer() { shpSelect->setVisible(shpSelect->isHidden()); }

void frmBtnBrowse::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layOut();
}

// Thumbnail presses, double clicks and moves are consumed; surface moves go on.
bool frmBtnBrowse::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picScrollBox && e->type() == QEvent::MouseMove) picScrollBox_MouseMove();
    for (std::size_t i = 0; i < picThumb.size(); ++i) {
        if (watched != picThumb[i]) continue;
        const int index = static_cast<int>(i);
        switch (e->type()) {
        case QEvent::MouseButtonPress: picThumb_Click(index); return true;
        case QEvent::MouseButtonDblClick: picThumb_DblClick(index); return true;
        case QEvent::MouseMove: picThumb_MouseMove(index); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmBtnBrowse::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Command1_Click(1);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Command1_Click(0);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Returns right after show; the only result comes through onOk. Application modality blocks input
// to the other windows while the browser is open.
frmBtnBrowse* showImageBrowser(QWidget* owner, const QString& folder, int targetCombo,
                               std::function<void(int targetCombo, const QString& fileName)> onOk) {
    auto* browser = new frmBtnBrowse(folder, owner);
    browser->TargetCombo = targetCombo;
    browser->onOk = std::move(onOk);
    browser->setWindowModality(Qt::ApplicationModal);
    browser->show();
    return browser;
}

}  // namespace menuloom

/*
 * A frameless popup lists transparency rows. Each row is built from a swatch, a gap, a name and a
 * colour text, and all four labels are filtered by this widget. A press on any of them highlights
 * the row and works out the choice, and the release closes the popup, as does losing activation.
 * closeEvent reports choice_ once through onClosed. showTransparencyChooser creates, wires and
 * shows the popup without waiting.
 */
#include "frm_clr_trans.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

#include "platform/screen.h"
#include "swatch_label.h"

namespace menuloom {

namespace {

constexpr int kWidth = 170;
constexpr int kHeight = 150;

// Only the text colour changes; the rest of the label's palette is kept.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

menufile::ColorValue workspaceColour() {
    const QColor c = platform::screen().systemColor(platform::SystemColor::AppWorkspace);
    return menufile::colorValue(c.red(), c.green(), c.blue());
}

}  // namespace

frmClrTrans::frmClrTrans(const TransparencyOpening& opening, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmClrTrans"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    // The popup's design sizes fit small print.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // The choice starts as the opening values, so a close with no press hands them back unchanged.
    choice_ = {opening.chosenColor, opening.chosenTransColor};

    Label4 = new QLabel(this);
    Label4->setAutoFillBackground(true);
    QPalette bar = Label4->palette();
    bar.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    Label4->setPalette(bar);
    const auto& rows = transparencyRows();
    for (int k = 0; k < kTransparencyRows; ++k) {
        const int top = transparencyRowTop(k);
        Label1[k] = new QLabel(this);
        Label1[k]->setGeometry(2, top, 19, 16);
        if (k > 0) {
            paintSwatch(Label1[k], swatchColour(rows[k].colour));
        } else {
            Label1[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        Label5[k] = new QLabel(this);
        Label5[k]->setGeometry(21, top, 5, 16);
        Label2[k] = new QLabel(rows[k].name, this);
        // Row 0's name spans the width. The other names end at x 80, where the colour text starts.
        Label2[k]->setGeometry(26, top, k == 0 ? kWidth - 28 : 54, 16);
        Label3[k] = new QLabel(rows[k].text, this);
        Label3[k]->setGeometry(80, top, kWidth - 82, 16);
        for (QLabel* l : {Label1[k], Label5[k], Label2[k], Label3[k]}) {
            // rowOf finds the row by pointer, not by this name.
            l->setObjectName(QStringLiteral("row%1").arg(k));
            l->installEventFilter(this);
        }
    }
    // Load: a value without a row marks row 0.
    markRow(transparencyRowFor(opening.chosenTransColor));
    move(opening.popupTopLeft);
}

void frmClrTrans::markRow(int row) {
    const QColor plain = palette().color(QPalette::ButtonText);
    setTextColour(Label2[row_], plain);
    setTextColour(Label3[row_], plain);
    row_ = row;
    // The bar starts 2 pixels above the row and is 20 high. lower() keeps it behind the row's
    // labels.
    Label4->setGeometry(0, transparencyRowTop(row) - 2, kWidth, 20);
    Label4->lower();
    const QColor lit = palette().color(QPalette::HighlightedText);
    setTextColour(Label2[row], lit);
    setTextColour(Label3[row], lit);
}

void frmClrTrans::Row_MouseDown(int row) {
    // A row outside the range is ignored before any label array is indexed.
    if (row < 0 || row >= kTransparencyRows) return;
    markRow(row);
    choice_ = transparencyChoice(row, workspaceColour());
}

void frmClrTrans::Row_MouseUp(int) { close(); }

int frmClrTrans::rowOf(QObject* label) const {
    for (int k = 0; k < kTransparencyRows; ++k)
        if (label == Label1[k] || label == Label2[k] || label == Label3[k] || label == Label5[k]) return k;
    return -1;
}

bool frmClrTrans::event(QEvent* e) {
    // The isVisible check keeps a deactivation that comes after hiding from starting another
    // close.
    if (e->type() == QEvent::WindowDeactivate && isVisible()) close();
    return QWidget::event(e);
}

bool frmClrTrans::eventFilter(QObject* watched, QEvent* e) {
    const int row = rowOf(watched);
    if (row >= 0 && e->type() == QEvent::MouseButtonPress) {
        Row_MouseDown(row);
        return true;
    }
    // The release goes to the label that was pressed, wherever the pointer is now.
    if (row >= 0 && e->type() == QEvent::MouseButtonRelease) {
        Row_MouseUp(row);
        return true;
    }
    // Events on other objects, and other events on row labels, go on unchanged.
    return QWidget::eventFilter(watched, e);
}

void frmClrTrans::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(platform::screen().systemColor(platform::SystemColor::ButtonShadow));
    // A shadow line at y 23 over a light line at y 24 draws an etched divider.
    p.drawLine(0, 23, kWidth, 23);
    p.setPen(platform::screen().systemColor(platform::SystemColor::Highlight3D));
    p.drawLine(0, 24, kWidth, 24);
}

void frmClrTrans::closeEvent(QCloseEvent* e) {
    // closed_ makes onClosed run only once, even if a second close event arrives.
    if (!closed_) {
        closed_ = true;
        if (onClosed) onClosed(choice_);
    }
    e->accept();
}

frmClrTrans* showTransparencyChooser(QWidget* owner, const TransparencyOpening& opening,
                                     std::function<void(const TransparencyChoice&)> onClosed) {
    // With WA_DeleteOnClose the popup deletes itself after closing, so the returned pointer is
    // valid only until then.
    auto* popup = new frmClrTrans(opening, owner);
    popup->onClosed = std::move(onClosed);
    popup->show();
    popup->activateWindow();
    return popup;
}

}  // namespace menuloom

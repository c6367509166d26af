/*
 * A custom-painted toolbar. Icon strips are derived once from the system colours, and each tool's
 * picture is cached in pictures_, indexed from 1 to kToolCount. paintEvent draws the dividers, the
 * separators, the cached pictures and, as borders_ says, the 3-D lines of each button. Press, move
 * and release become border states through SetBorder: 2 is pressed, 1 is raised and -1 is none.
 * PressedIndex holds the pressed button until release, and a release on that button calls onClick.
 * The second-row controls report fixed help indexes and swatch clicks through eventFilter. Each
 * callback is checked before it is called.
 */
#include "editor_toolbar.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/screen.h"

namespace menuloom {

namespace {

// Reads the colour from the platform screen service at each call.
QRgb system(platform::SystemColor c) { return platform::screen().systemColor(c).rgb(); }

}  // namespace

EditorToolbar::EditorToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedHeight(kToolStripHeight);
    setMinimumWidth(552);  // both rows with their end separators
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);  // a press takes the keyboard from the font boxes alone
    // The icon strips from the colours the system has at start-up.
    strips_ = deriveIconStrips(toolIconStrip(), system(platform::SystemColor::ButtonFace),
                               system(platform::SystemColor::Highlight3D),
                               system(platform::SystemColor::ButtonShadow));
    // Home positions and separators are computed once from the tool table.
    layout_ = layoutToolbar(toolTable());
    // Every tool in the table starts enabled with its plain picture. The strip column is e.index -
    // 1 because strips count from 0 and tools from 1. Slots missing from the table keep a null
    // image, and setToolEnabled uses that to ignore them.
    for (const ToolEntry& e : toolTable()) {
        pictures_[e.index] = buttonFace(strips_.enabled, e.index - 1, system(platform::SystemColor::ButtonFace));
        enabled_[e.index] = true;
    }

    // Fixed pixel places in the second row, which lies between the dividers at y 28 and 56. The
    // Image2 areas are made before the boxes, so the boxes stack above them. Image2[0] spans x 24
    // to 173 around Combo2 at 26 to 170, so its margin also gives help.
    Label2 = new QLabel(this);
    Label2->setGeometry(4, 32, 21, 21);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAutoFillBackground(true);
    Label2->setBackgroundRole(QPalette::Window);  // not the tool bar's button role
    setSwatch(QColor(0, 192, 0));
    Image2[0] = new QWidget(this);
    Image2[0]->setGeometry(24, 28, 150, 28);
    Image2[1] = new QWidget(this);
    Image2[1]->setGeometry(173, 28, 54, 28);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list.
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setGeometry(26, 32, 145, 21);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(176, 32, 48, 21);
    // Mouse tracking brings moves without a pressed button, and the filter sends these controls'
    // events to eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Label2), Image2[0], Image2[1], static_cast<QWidget*>(Combo2),
                       static_cast<QWidget*>(Combo1)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// The dividers run across the screen's width.
QSize EditorToolbar::sizeHint() const { return {platform::screen().sizePixels().width(), kToolStripHeight}; }

// An index out of range reports false instead of reading the array.
bool EditorToolbar::toolEnabled(int index) const { return index >= 1 && index <= kToolCount && enabled_[index]; }

// The picture is rebuilt from the plain strip, which also drops any colour bar FuncBtnPal drew.
void EditorToolbar::setToolEnabled(int index, bool on) {
    if (index < 1 || index > kToolCount || pictures_[index].isNull()) return;
    enabled_[index] = on;
    pictures_[index] = buttonFace(on ? strips_.enabled : strips_.disabled, index - 1,
                                  system(platform::SystemColor::ButtonFace));
    update();
}

// Draws the picture with a bar in `color`, from the enabled or disabled strip to match the current
// state; enabled_ is left unchanged.
void EditorToolbar::FuncBtnPal(int index, QRgb color) {
    if (index < 1 || index > kToolCount) return;
    pictures_[index] = buttonFaceWithBar(enabled_[index] ? strips_.enabled : strips_.disabled, index - 1,
                                         system(platform::SystemColor::ButtonFace), color);
    update();
}

void EditorToolbar::setSwatch(const QColor& color) {
    QPalette swatch = Label2->palette();
    swatch.setColor(QPalette::Window, color);
    Label2->setPalette(swatch);
}

// The rectangle at the home position, without the offset a pressed look gives the picture.
QRect EditorToolbar::toolRect(int index) const {
    return QRect(layout_.home.at(index), QSize(kToolWidth, kToolHeight));
}

// Returns the first tool in table order whose rectangle holds the point, or 0.
int EditorToolbar::toolAt(QPoint p) const {
    for (const ToolEntry& e : toolTable())
        if (toolRect(e.index).contains(p)) return e.index;
    return 0;
}

// Repaints only when borders_ reports a change, so repeated moves over one button paint nothing.
void EditorToolbar::SetBorder(int index, int position) {
    if (borders_.setBorder(index, position)) update();
}

// Maps line tones to palette roles; a value outside the switch falls back to black.
QColor EditorToolbar::tone(LineTone t) const {
    switch (t) {
    case LineTone::Highlight3D: return palette().color(QPalette::Light);
    case LineTone::Shadow: return palette().color(QPalette::Dark);
    case LineTone::DarkShadow: return palette().color(QPalette::Shadow);
    case LineTone::Light3D: return palette().color(QPalette::Midlight);
    }
    return Qt::black;
}

// Each divider is a shadow line with a light line one pixel below it, except the bottom one at y
// 56. The border lines are drawn after the picture, so they lie over it.
void EditorToolbar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const QColor shadow = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    // The dividers: along the top, between the rows and along the bottom.
    p.setPen(shadow);
    p.drawLine(0, 0, width(), 0);
    p.drawLine(0, 28, width(), 28);
    p.drawLine(0, 56, width(), 56);
    p.setPen(light);
    p.drawLine(0, 1, width(), 1);
    p.drawLine(0, 29, width(), 29);
    for (const ToolSeparator& s : layout_.separators) {
        const auto lines = separatorLines(s);
        p.setPen(shadow);
        p.drawLine(lines[0]);
        p.setPen(light);
        p.drawLine(lines[1]);
    }
    for (const ToolEntry& e : toolTable()) {
        const ToolLook& look = borders_.look(e.index);
        const QPoint home = layout_.home[e.index];
        p.drawImage(home + look.pictureOffset, pictures_[e.index]);
        if (!look.linesShown) continue;
        const auto lines = borderLines(home);
        p.setPen(tone(look.topLeft));
        p.drawLine(lines[0]);
        p.drawLine(lines[1]);
        p.setPen(tone(look.bottomRight));
        p.drawLine(lines[2]);
        p.drawLine(lines[3]);
    }
}

// Only a left press over an enabled tool starts a press.
void EditorToolbar::mousePressEvent(QMouseEvent* event) {
    const int i = toolAt(event->position().toPoint());
    if (i == 0 || !enabled_[i] || event->button() != Qt::LeftButton) return;
    // A font box that had the focus checks its text; the keyboard stays anywhere else (the
    // canvas, the editor of the default text). Events are not pumped here: a quick click's
    // release would be handled before the press had taken the button.
    if (Combo1->hasFocus() || Combo2->hasFocus()) setFocus(Qt::MouseFocusReason);
    // The button stays pressed (2) until release, whatever mouseMoveEvent does with other buttons.
    PressedIndex = i;
    SetBorder(i, 2);
}

void EditorToolbar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (PressedIndex > 0) {
        // While held, the border switches between pressed and raised as the pointer leaves and
        // returns. The test takes the point relative to the button's home, and help keeps asking
        // for the held button.
        SetBorder(PressedIndex, pointerOnPressedButton(p - layout_.home[PressedIndex]) ? 2 : 1);
        if (onHelp) onHelp(PressedIndex);
        return;
    }
    const int i = toolAt(p);
    if (i > 0 && enabled_[i]) {
        SetBorder(i, 1);
        if (onHelp) onHelp(i);
        return;
    }
    // Off any enabled button: clears all borders and asks for help -1.
    SetBorder(-1, -1);
    if (onHelp) onHelp(-1);
}

// A PressedIndex of 0 or less means no press was taken. PressedIndex is cleared before onClick, so
// the callback runs with no button held.
void EditorToolbar::mouseReleaseEvent(QMouseEvent* event) {
    if (PressedIndex <= 0) return;
    const int i = PressedIndex;
    const bool onButton = pointerOnPressedButton(event->position().toPoint() - layout_.home[i]);
    SetBorder(i, 1);
    PressedIndex = -1;
    if (onButton && onClick) onClick(i);
}

// A held button keeps its border, so dragging back onto it still shows it.
void EditorToolbar::leaveEvent(QEvent* event) {
    if (PressedIndex <= 0) SetBorder(-1, -1);
    QWidget::leaveEvent(event);
}

// A swatch press is consumed only when onSwatchClick is set. Moves over the name box or its area
// ask for help 28, over the size box or its area 29, and over the swatch 30. Each clears the tool
// borders first, and these events are not consumed.
bool EditorToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonPress && onSwatchClick) {
        onSwatchClick();
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        int help = 0;
        if (watched == Image2[0] || watched == Combo2) help = 28;
        if (watched == Image2[1] || watched == Combo1) help = 29;
        if (watched == Label2) help = 30;
        if (help) {
            SetBorder(-1, -1);
            if (onHelp) onHelp(help);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace menuloom

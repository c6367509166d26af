/*
 * Two widgets show help text. StatusLine shows a bold topic with the text after it on one row.
 * frmToolTip is a frameless top-level tooltip. ShowToolTip asks TooltipTimeline whether to show,
 * fills the labels, sizes the window to the topic alone and starts Timer2. When Timer2's first
 * delay has passed, the window appears and Timer1 ticks until the timeline reports Unrolled. The
 * window then widens to the full text width, and unrollTimer grows it one pixel per tick up to
 * fullHeight_. The event filter watches the owning control and the tooltip's own labels, and hides
 * the tooltip when the pointer leaves the control or touches the tooltip.
 */
#include "frm_tool_tip.h"

#include <QElapsedTimer>
#include <memory>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace menuloom {

namespace {

// The width that the tooltip text wraps to. The unrolled window is 4 pixels wider, 228 in all.
constexpr int kTextWidth = 224;

// Takes the background and text colours from the palette's tooltip roles, so both widgets look
// like system tooltips.
QPalette tooltipPalette(const QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    return pal;
}

QFont topicFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture2"));
    setFixedHeight(17);
    setAutoFillBackground(true);
    setPalette(tooltipPalette(this));
    lblToolTopic = new QLabel(this);
    lblToolTopic->setFont(topicFont());
    lblToolTip = new QLabel(this);
    // Plain text, so markup characters in help strings show as they are.
    for (QLabel* l : {lblToolTopic, lblToolTip}) l->setTextFormat(Qt::PlainText);
}

void StatusLine::setStatus(const StatusText& s) {
    lblToolTopic->setText(s.topic);
    lblToolTip->setText(s.text);
    layoutLabels();
}

StatusText StatusLine::status() const { return {lblToolTopic->text(), lblToolTip->text()}; }

// The topic is sized to its text first, and the text label fills the rest of the row. Example: a
// 400-wide line with a 90-wide topic puts the text at x=90 with width 310. std::max keeps the
// width at 0 when the line is narrower than the topic.
void StatusLine::layoutLabels() {
    lblToolTopic->adjustSize();
    lblToolTopic->move(0, 0);
    const int left = lblToolTopic->width();
    lblToolTip->setGeometry(left, 0, std::max(0, width() - left), height());
    lblToolTopic->resize(lblToolTopic->width(), height());
}

// Lays the labels out again so the text label follows the new width.
void StatusLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutLabels();
}

frmToolTip::frmToolTip() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmToolTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setPalette(tooltipPalette(this));
    lblToolTopic = new QLabel(this);
    lblToolTopic->setFont(topicFont());
    lblToolTip = new QLabel(this);
    lblToolTip->setWordWrap(true);
    lblToolTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {lblToolTopic, lblToolTip}) {
        l->setTextFormat(Qt::PlainText);
        l->setMouseTracking(true);
        // The labels' events reach eventFilter, and mouse tracking lets moves arrive without a
        // button held.
        l->installEventFilter(this);
    }
    // The shared_ptr keeps the QElapsedTimer alive inside the clock lambda after the constructor
    // returns. The clock counts milliseconds since construction.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    clock = [elapsed] { return elapsed->elapsed(); };
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(TooltipTimeline::kFirstDelay);
    connect(Timer2, &QTimer::timeout, this, [this] { timer2Fired(); });
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TooltipTimeline::kTick);
    connect(Timer1, &QTimer::timeout, this, [this] { timer1Fired(); });
    unrollTimer = new QTimer(this);
    unrollTimer->setInterval(1);
    // The check comes before the step, so the height stops exactly at fullHeight_.
    connect(unrollTimer, &QTimer::timeout, this, [this] {
        if (height() >= fullHeight_) {
            unrollTimer->stop();
            return;
        }
        resize(width(), height() + 1);
    });
}

// leaving_ is cleared even when the control is the same one. This is how entering a control with
// the same help cancels a pending hide. The event filter moves to the new control.
void frmToolTip::belongTo(QWidget* control) {
    leaving_ = false;
    if (control == control_) return;
    if (control_) control_->removeEventFilter(this);
    control_ = control;
    if (control_) control_->installEventFilter(this);
}

void frmToolTip::ShowToolTip(int index, const StatusText& text, QPoint anchor, QWidget* control) {
    // An index of 0 or less releases the control, resets the timeline, stops all three timers and
    // hides the window.
    if (index <= 0) {
        belongTo(nullptr);
        timeline_.hide();
        for (QTimer* t : {Timer1, Timer2, unrollTimer}) t->stop();
        hide();
        return;
    }
    belongTo(control);
    // When the timeline refuses, the window stays as it is, though it now belongs to control.
    if (!timeline_.show(index, clock())) return;
    Timer1->stop();
    unrollTimer->stop();
    hide();
    lblToolTopic->setText(text.topic);
    lblToolTip->setText(text.text);
    lblToolTopic->adjustSize();
    lblToolTopic->move(0, 0);
    move(anchor);
    // The window starts as the topic alone, plus 2 pixels.
    resize(lblToolTopic->width() + 2, lblToolTopic->height() + 2);
    const QFontMetrics fm(lblToolTip->font());
    const int lines =
        tooltipLineCount(text.text, kTextWidth, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    // Example: 3 wrapped lines with a 13-pixel 'A' give 3 × 13 + 3 = 42. The text label then sits
    // at y=16, and fullHeight_ is 17 + 42 = 59.
    const int textHeight = lines * fm.boundingRect(QLatin1Char('A')).height() + 3;
    lblToolTip->setGeometry(2, 16, kTextWidth, textHeight);
    fullHeight_ = 17 + textHeight;
    Timer2->start();
}

void frmToolTip::timer2Fired() {
    if (timeline_.advance(clock()) == TooltipTimeline::Phase::Waiting) {
        // The timer fired before the timeline's delay had passed on the clock, so it tries again 1
        // ms later.
        Timer2->start(1);
        return;
    }
    show();
    raise();
    Timer1->start();
}

void frmToolTip::timer1Fired() {
    // Timer1 keeps ticking until Unrolled. The width changes first, and then unrollTimer grows the
    // height.
    if (timeline_.advance(clock()) != TooltipTimeline::Phase::Unrolled) return;
    Timer1->stop();
    resize(kTextWidth + 4, height());
    unrollTimer->start();
}

bool frmToolTip::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the control: Qt gives the control entered next its Enter at once, so a control with
    // the same help takes the tooltip over before this check runs.
    if (watched == control_ && event->type() == QEvent::Leave) {
        leaving_ = true;
        // The zero-delay shot runs after Qt has sent Enter to the next control. If that control
        // called ShowToolTip with the same help, belongTo has already cleared leaving_.
        QTimer::singleShot(0, this, [this] {
            if (leaving_) ShowToolTip(-1, {}, {});
        });
    }
    // The pointer on the tooltip closes it; the same text does not bring it back.
    if ((watched == lblToolTopic || watched == lblToolTip) &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        // The timeline records the touch before the tooltip hides, so the same text does not show
        // again.
        timeline_.touched();
        for (QTimer* t : {Timer1, Timer2, unrollTimer}) t->stop();
        hide();
    }
    // The base result is returned, so the events still reach the labels and the control.
    return QWidget::eventFilter(watched, event);
}

}  // namespace menuloom

#pragma once
// Picture2, the status line, and frmToolTip, the floating tooltip that comes up under a control
// with its topic and later unrolls to show the whole text.
#include <QPointer>
#include <QWidget>
#include <functional>

#include "menu_editor/document/tooltip_rules.h"

class QLabel;
class QTimer;

namespace menuloom {

class StatusLine : public QWidget {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);
    void setStatus(const StatusText& s);
    StatusText status() const;

    QLabel* lblToolTopic;
    QLabel* lblToolTip;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutLabels();
};

class frmToolTip : public QWidget {
    Q_OBJECT
public:
    frmToolTip();

    // A positive index shows the text at the anchor (screen pixels); 0 or less hides it. The
    // tooltip goes as the pointer leaves `control`, the control it belongs to, unless it enters
    // another control with the same help at once.
    void ShowToolTip(int index, const StatusText& text, QPoint anchor, QWidget* control = nullptr);
    const TooltipTimeline& timeline() const { return timeline_; }
    int fullHeight() const { return fullHeight_; }
    // The clock the timers read; a test sets its own.
    std::function<qint64()> clock;

    QLabel* lblToolTopic;
    QLabel* lblToolTip;
    QTimer* Timer1;  // unrolling ticks
    QTimer* Timer2;  // first delay
    QTimer* unrollTimer;  // grows the window by a pixel a step

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void timer2Fired();
    void timer1Fired();
    void belongTo(QWidget* control);

    TooltipTimeline timeline_;
    int fullHeight_ = 0;
    QPointer<QWidget> control_;
    bool leaving_ = false;  // the pointer left control_; it goes unless it came to the same help
};

}  // namespace menuloom

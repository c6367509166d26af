/*
 * Shared helpers for the property dialogs: prompts through the platform Ui service under the
 * program title, a fixed-size layout and a screen placement, sorted file lists, refilling an
 * editable box, and hover help. Hover help rests on dynamic properties that tagHelp or
 * tagHelpWithoutAnchor set on each control. installHoverHelp must run after the tagging, because
 * it watches only the dialog, its group boxes and the tagged children that exist when it is
 * called. One filter per dialog keeps the last reported index, so the callback hears only changes.
 * boxText and storedText convert between the stored CR LF breaks and the box's LF.
 */
#include "dialog_support.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/line_breaks.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace menuloom {

// True only when the Ui service answers Yes; every other result counts as no.
bool UiPrompts::askYesNo(const QString& text) {
    return platform::ui().message(parent_, text, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                                  QString::fromLatin1(kProgramTitle)) == platform::MsgResult::Yes;
}

// An Exclamation notice gets the exclamation icon, and every other icon value gets Information.
void UiPrompts::tell(const Notice& n) {
    platform::ui().message(parent_, n.text, platform::MsgButtons::Ok,
                           n.icon == Notice::Icon::Exclamation ? platform::MsgIcon::Exclamation
                                                               : platform::MsgIcon::Information,
                           QString::fromLatin1(kProgramTitle));
}

// The QVBoxLayout built on the dialog installs itself as the dialog's layout. The stretch pushes
// OK and Cancel to the right edge, and the left widgets keep the order given. SetFixedSize makes
// the dialog take its layout's size hint, so the user cannot resize it.
void layoutDialog(QWidget* dialog, QLayout* contents, std::initializer_list<QWidget*> left, QWidget* ok,
                  QWidget* cancel) {
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : left) buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* all = new QVBoxLayout(dialog);
    all->addLayout(contents);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);
}

// frameGeometry includes the window frame. With a 1920x1080 screen, a 400x300 frame and divisor 2,
// the left is (1920-400)/2 = 760 and the top is (1080-300)/6 = 130. A dialog larger than the
// screen gets a negative position.
void placeDialog(QWidget* dialog, double leftDivisor) {
    const QSize screen = platform::screen().sizePixels();
    const QSize size = dialog->frameGeometry().size();
    dialog->move(static_cast<int>((screen.width() - size.width()) / leftDivisor),
                 static_cast<int>((screen.height() - size.height()) / 6.0));
}

// QDir::Files leaves directories out, and a folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder, const QStringList& patterns) {
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// The text is read before clear() erases it. Signals stay blocked while the list is replaced, so
// listeners see no index or text changes. indexOf gives -1 when the text is not an entry, which
// leaves no item selected, and setEditText then puts the typed text back.
void refillKeepingText(QComboBox* box, const QStringList& entries) {
    const QString text = box->currentText();
    box->blockSignals(true);
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(entries.indexOf(text));
    box->setEditText(text);
    box->blockSignals(false);
}

namespace {

// Parented to the dialog, so it is deleted with it. last_ is the index last reported: -1 means
// help was cleared, and 0 forces the next tagged control to report.
class HoverHelpFilter final : public QObject {
public:
    HoverHelpFilter(QWidget* dialog, HoverHelp help) : QObject(dialog), dialog_(dialog), help_(std::move(help)) {}

protected:
    // Always returns false, so every event still reaches its target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        const QEvent::Type t = event->type();
        const bool tagged = w->property("helpIndex").isValid();
        if ((t == QEvent::Enter || t == QEvent::MouseMove) && tagged) {
            const int index = w->property("helpIndex").toInt();
            if (index != last_) help_(index, anchorOf(w), w);
            last_ = index;
        } else if ((t == QEvent::Enter || t == QEvent::MouseMove) && !tagged) {
            // A move a child let pass on to its frame or the dialog is over the child: a control
            // without help does nothing.
            if (t == QEvent::MouseMove && w->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                return false;
            // Moving between untagged places reports -1 once, not on every move.
            if (last_ != -1) help_(-1, std::nullopt, nullptr);
            last_ = -1;
        } else if (t == QEvent::Leave && tagged) {
            last_ = 0;  // the control entered next asks again, even with the same help
        } else if (w == dialog_ && (t == QEvent::WindowDeactivate || t == QEvent::Hide)) {
            help_(-1, std::nullopt, nullptr);
            last_ = -1;
        }
        return false;
    }

private:
    // The x comes from the left edge of `left`, and the y comes from just under the bottom of
    // `below`. With `left` at global x 100 and `below` ending at global y 250, the anchor is (100,
    // 250). When neither is set, the anchor is the control's own lower-left corner.
    static std::optional<QPoint> anchorOf(QWidget* w) {
        if (w->property("helpNoAnchor").toBool()) return std::nullopt;
        auto* left = qobject_cast<QWidget*>(w->property("helpLeft").value<QObject*>());
        auto* below = qobject_cast<QWidget*>(w->property("helpBelow").value<QObject*>());
        if (!left) left = w;
        if (!below) below = w;
        return QPoint(left->mapToGlobal(QPoint(0, 0)).x(), below->mapToGlobal(QPoint(0, below->height())).y());
    }

    QWidget* dialog_;
    HoverHelp help_;
    int last_ = 0;
};

}  // namespace

// A null left or below leaves any property set earlier in place.
void tagHelp(QWidget* control, int index, QWidget* left, QWidget* below) {
    control->setProperty("helpIndex", index);
    if (left) control->setProperty("helpLeft", QVariant::fromValue<QObject*>(left));
    if (below) control->setProperty("helpBelow", QVariant::fromValue<QObject*>(below));
}

void tagHelpWithoutAnchor(QWidget* control, int index) {
    control->setProperty("helpIndex", index);
    control->setProperty("helpNoAnchor", true);
}

// An empty callback installs nothing. Group boxes are watched even without a tag, so the pointer
// moving onto a frame reports -1. Mouse tracking makes moves arrive without a pressed button.
// Controls created after this call are not watched.
void installHoverHelp(QWidget* dialog, const HoverHelp& help) {
    if (!help) return;
    auto* filter = new HoverHelpFilter(dialog, help);
    dialog->setMouseTracking(true);
    dialog->installEventFilter(filter);
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const bool frame = qobject_cast<QGroupBox*>(w) != nullptr;
        if (!frame && !w->property("helpIndex").isValid()) continue;
        w->setMouseTracking(true);
        w->installEventFilter(filter);
    }
}

// Popup, ActiveWindow and Other reasons return false.
bool userMovedFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

QString boxText(const QString& stored) { return platform::shownLineBreaks(stored, platform::Pilcrow::Kept); }

// Each LF becomes CR LF, so "a\nb" is stored as "a\r\nb".
QString storedText(const QString& boxText) {
    QString t = boxText;
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

}  // namespace menuloom

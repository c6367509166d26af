/*
 * Draws one menu document, held by reference, as an editable picture and turns mouse and key input
 * into edits of that document. paintEvent layers the background, default text, acc image, clock,
 * buttons, inverted editing aids and the tab-order overlay. A press finds what is under the
 * pointer with hitAt and starts a drag on the document; moves carry it on, and a release, a key or
 * a lost button ends it in endGesture. Each edit goes through edited, which resizes, repaints and
 * reports to the onLocation and onEdited callbacks. A text box laid over the default text edits it
 * in place.
 */
#include "menu_canvas.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "dialog_support.h"
#include "menufile/menu_columns.h"
#include "menufile/clock_text.h"
#include "platform/file_lookup.h"
#include "platform/text_box.h"

namespace menuloom {
namespace {

QColor colorOf(menufile::ColorValue c) { return QColor(menufile::redOf(c), menufile::greenOf(c), menufile::blueOf(c)); }

// A size of zero or less falls back to 8 points.
QFont textFont(const menufile::MenuModel& m) {
    QFont f(m.fontName);
    f.setPointSizeF(m.fontSize > 0 ? m.fontSize : 8);
    f.setBold(m.bold);
    f.setItalic(m.italic);
    f.setUnderline(m.underline);
    return f;
}

// Any alignment other than right or centre draws left-aligned.
Qt::Alignment textAlignment(menufile::TextAlign a) {
    switch (a) {
        case menufile::TextAlign::Right: return Qt::AlignRight;
        case menufile::TextAlign::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

QString timeNow() { return menufile::timeText(QTime::currentTime()); }
QString dateNow() { return menufile::dateText(QDate::currentDate()); }

// The box is the text measured in the canvas font plus 2 pixels each way: a time measuring 40 by
// 13 gives 42 by 15 at its stored top-left. The box changes as the clock text changes.
QRect labelRect(const QWidget* w, QPoint at, const QString& text) {
    return QRect(at, QFontMetrics(w->font()).size(0, text) + QSize(2, 2));
}

QRect handleRect(const MenuDocument& doc, int k) {
    return QRect(handleTopLeft(EditRect::of(doc.textBoxRect()), k), QSize(kHandleSize, kHandleSize));
}

}  // namespace

// Mouse tracking lets moves without a button reach mouseMoveEvent for hovering; strong focus lets
// the arrow and Delete keys reach keyPressEvent.
MenuCanvas::MenuCanvas(MenuDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setAttribute(Qt::WA_StaticContents);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void MenuCanvas::refresh() {
    // The canvas is fixed to the document's canvas size, and this runs again on every edit through
    // edited.
    setFixedSize(doc_.canvasSize());
    update();
}

QRect MenuCanvas::timeRect() const { return labelRect(this, {doc_.menu.timeLeft, doc_.menu.timeTop}, timeNow()); }
QRect MenuCanvas::dateRect() const { return labelRect(this, {doc_.menu.dateLeft, doc_.menu.dateTop}, dateNow()); }
QRect MenuCanvas::accImageRect() const {
    return QRect(QPoint(doc_.menu.accImageLeft, doc_.menu.accImageTop), doc_.picture(doc_.accImageName).size());
}

void MenuCanvas::tick() {
    // The flash phase advances only while a real button (1 or more) is selected. The repaint
    // always runs, so the clock stays current.
    if (doc_.SelBtn > 0) flashPhase_ = !flashPhase_;
    update();
}

// A location is reported only when the edit has one, such as the new top-left of a dragged item.
void MenuCanvas::edited(std::optional<QPoint> location) {
    refresh();
    if (onLocation && location) onLocation(*location);
    if (onEdited) onEdited();
}

// ---- painting

void MenuCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const menufile::MenuModel& m = doc_.menu;
    const QImage back = doc_.background();
    // The Dark fill shows wherever the background is missing or smaller than the canvas.
    p.fillRect(rect(), palette().color(QPalette::Dark));
    if (!back.isNull()) p.drawImage(0, 0, back);

    // While the in-place editor is visible it shows the text itself, so the painted copy is left
    // out.
    if (!isEditingText()) {
        p.setFont(textFont(m));
        p.setPen(colorOf(m.textColor));
        p.drawText(doc_.textBoxRect(), textAlignment(m.textAlign) | Qt::AlignTop | Qt::TextWordWrap,
                   menufile::displayText(doc_.shownAccText()));
    }
    if (doc_.accImageVisible) p.drawImage(accImageRect().topLeft(), doc_.picture(doc_.accImageName));
    p.setFont(font());
    p.setPen(colorOf(m.clockColor));
    if (m.timeShown) p.drawText(timeRect(), Qt::AlignLeft | Qt::AlignTop, timeNow());
    if (m.dateShown) p.drawText(dateRect(), Qt::AlignLeft | Qt::AlignTop, dateNow());

    // Buttons are numbered from 1 and stored from 0. In the off phase the selected button is
    // covered by its own patch of background, so without a flashing border it blinks by vanishing.
    for (int i = 1; i <= m.BtnCnt(); ++i) {
        const QRect r = doc_.buttonRect(i);
        const bool vanished = i == doc_.SelBtn && !doc_.FlashBord && !flashPhase_;
        if (vanished)
            p.drawImage(r.topLeft(), back.copy(r));
        else
            p.drawImage(r.topLeft(), doc_.picture(m.buttons[i - 1].UpImage));
    }

    // The editing aids invert what lies below them.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Drawing white with XOR inverts each pixel, so the aids stay visible on any colour.
    p.setPen(QPen(Qt::white, 1));
    if (doc_.guides.shown) {
        p.drawLine(0, doc_.guides.y, width(), doc_.guides.y);
        p.drawLine(doc_.guides.x, 0, doc_.guides.x, height());
    }
    // With FlashBord on, the selected button keeps its picture and a 2-pixel inverted frame blinks
    // instead.
    if (doc_.SelBtn > 0 && doc_.SelBtn <= m.BtnCnt() && doc_.FlashBord && flashPhase_) {
        const QRect r = doc_.buttonRect(doc_.SelBtn);
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(r);
        p.setPen(QPen(Qt::white, 1));
    }
    // Outlines are shrunk by one pixel so the frame lies inside the rectangle.
    if (!searchArea.isNull()) p.drawRect(searchArea.adjusted(0, 0, -1, -1));
    if (doc_.textBoxSelected) {
        p.drawRect(doc_.textBoxRect().adjusted(0, 0, -1, -1));
        for (int k = 0; k < kHandleCount; ++k) p.fillRect(handleRect(doc_, k), Qt::white);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The tab-order overlay is drawn in normal mode, above the inverted aids.
    if (doc_.TabsVis) {
        const QColor tip = palette().color(QPalette::ToolTipBase);
        const QColor shadow = palette().color(QPalette::Shadow);
        for (int i = 1; i <= m.BtnCnt(); ++i) {
            const OverlayPlacement o = overlayPlacement(doc_.buttonRect(i), width());
            p.setPen(tip);
            p.drawLine(o.leader);
            p.setPen(shadow);
            p.drawLine(o.leader.translated(0, 1));
            p.fillRect(o.box, tip);
            p.drawRect(o.box.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::ToolTipText));
            p.drawText(o.box, Qt::AlignCenter, overlayCaption(i));
        }
    }
}

// ---- the mouse

MenuCanvas::Hit MenuCanvas::hitAt(QPoint p) const {
    // Hits are tried in order of priority: overlay boxes, buttons, handles, guides, date, time,
    // acc image, then the text box. Buttons are tried from the last one, which is painted on top.
    // An overlay box returns kind None with its button number in overlayBox.
    const menufile::MenuModel& m = doc_.menu;
    if (doc_.TabsVis)
        for (int i = m.BtnCnt(); i >= 1; --i)
            if (overlayPlacement(doc_.buttonRect(i), width()).box.contains(p)) return {Drag::None, 0, {}, i};
    for (int i = m.BtnCnt(); i >= 1; --i)
        if (doc_.buttonRect(i).contains(p)) return {Drag::Button, i, doc_.buttonRect(i)};
    if (doc_.textBoxSelected)
        for (int k = kHandleCount - 1; k >= 0; --k)
            if (handleRect(doc_, k).contains(p)) return {Drag::Handle, k, handleRect(doc_, k)};
    if (doc_.guides.shown) {
        // Each guide catches a 3-pixel band centred on its line, so a vertical guide at x 100
        // answers from 99 to 101. Where the two guides cross, the vertical one wins.
        const QRect horizontal(0, doc_.guides.y - 1, width(), 3);
        const QRect vertical(doc_.guides.x - 1, 0, 3, height());
        if (vertical.contains(p)) return {Drag::Guide, 1, vertical};
        if (horizontal.contains(p)) return {Drag::Guide, 0, horizontal};
    }
    if (m.dateShown && dateRect().contains(p)) return {Drag::Clock, 1, dateRect()};
    if (m.timeShown && timeRect().contains(p)) return {Drag::Clock, 0, timeRect()};
    if (doc_.accImageVisible && accImageRect().contains(p)) return {Drag::AccImage, 0, accImageRect()};
    if (doc_.textBoxRect().contains(p)) return {Drag::TextBox, 0, doc_.textBoxRect()};
    return {};
}

void MenuCanvas::updateCursor(const Hit& hit) {
    static const Qt::CursorShape handleCursors[kHandleCount] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    // Handle k takes its resize cursor from the table. The horizontal guide (index 0) moves up and
    // down, so it gets the vertical cursor.
    if (hit.kind == Drag::Handle)
        setCursor(handleCursors[hit.index]);
    else if (hit.kind == Drag::Guide)
        setCursor(hit.index == 0 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    else
        unsetCursor();
}

void MenuCanvas::hover(QPoint p) {
    const Hit hit = hitAt(p);
    updateCursor(hit);
    if (hit.kind == Drag::Button) {
        const int i = hit.index;
        // accTextTag holds the hovered button, so further moves within the same button do nothing
        // more.
        if (doc_.accTextTag == i) return;
        doc_.accTextTag = i;
        const menufile::ButtonRecord& b = doc_.menu.buttons[i - 1];
        if (onStatus) onStatus(QStringLiteral(" Command: "), b.Command);
        // The button's acc image is shown only when its file is in the editor folder; otherwise
        // the image already set stays.
        if (!b.AccImage.isEmpty() && !platform::findInFolder(doc_.editorFolder(), b.AccImage).isEmpty()) {
            doc_.accImageName = b.AccImage;
            doc_.accImageVisible = true;
        }
        update();
    } else if (doc_.accTextTag != 0) {
        doc_.accTextTag = 0;
        update();
    }
}

void MenuCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A press the editor of the default text passes on (its right button, which opens its context
    // menu, or its middle one) is still the editor's: its text, selection and undo steps stay.
    if (isEditingText() && editor_->geometry().contains(p)) return;
    const bool left = event->button() == Qt::LeftButton;
    // A press anywhere else first commits the edited text.
    if (isEditingText()) finishTextEditing();
    setFocus();
    // A press ends the run of arrow-key moves, as keys other than the arrows and Delete do in
    // keyPressEvent.
    doc_.endNudgeRun();
    const Hit hit = hitAt(p);
    // A click on an overlay box goes to tabClick with that button's number and starts no drag.
    if (hit.overlayBox > 0) {
        doc_.tabClick(hit.overlayBox);
        edited();
        return;
    }
    drag_ = Drag::None;
    doc_.endDrag();
    // grab_ is where the press fell inside the hit item, so a drag keeps that point under the
    // pointer. Pressing at (110, 57) on a button at (100, 50) gives (10, 7), and a move to (150,
    // 80) puts the button's top-left at (140, 73). For an empty hit the rectangle is null, so
    // grab_ is the point itself.
    grab_ = p - hit.rect.topLeft();
    dragIndex_ = hit.index;
    switch (hit.kind) {
        case Drag::Button:
            doc_.selectButton(hit.index);
            flashPhase_ = true;
            if (left) {
                doc_.beginDrag();
                drag_ = Drag::Button;
            } else if (onButtonProperties) {
                onButtonProperties();
            }
            break;
        case Drag::TextBox:
            doc_.clearSelection();
            doc_.textBoxSelected = true;
            if (left) {
                // Text box and acc image drags mark SelBtn with kDraggingTextOrImage, which
                // endGesture sets back to no selection.
                doc_.SelBtn = kDraggingTextOrImage;
                doc_.beginDrag();
                drag_ = Drag::TextBox;
            } else {
                // A right press on the text box edits it in place instead of dragging it.
                startTextEditing();
            }
            break;
        case Drag::Handle:
            doc_.beginDrag();
            doc_.SelBtn = kNoSelection;
            drag_ = Drag::Handle;
            break;
        case Drag::AccImage:
            // A right press hides the acc image without starting a drag.
            if (!left) {
                doc_.accImageVisible = false;
                break;
            }
            doc_.clearSelection();
            doc_.SelBtn = kDraggingTextOrImage;
            doc_.beginDrag();
            drag_ = Drag::AccImage;
            break;
        case Drag::Clock:
            doc_.clearSelection();
            doc_.SelBtn = kDraggingClock;
            doc_.beginDrag();
            drag_ = Drag::Clock;
            break;
        // Guides move without a document drag, so mouseMoveEvent leaves them out of its dragging
        // check.
        case Drag::Guide:
            drag_ = Drag::Guide;
            break;
        case Drag::None:
            doc_.clearSelection();
            // A right press on empty canvas asks for the menu properties.
            if (!left && onMenuProperties) onMenuProperties();
            break;
    }
    // Runs after every kind of press, including a hit on nothing, so the cleared selection is
    // shown.
    edited();
}

void MenuCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const QPoint target = p - grab_;
    // No button held: the release went to another window (a dialog that opened meanwhile).
    if (drag_ != Drag::None && event->buttons() == Qt::NoButton) endGesture();
    // A command since the press (a deletion, an undo, a dialog) has ended the drag.
    if (drag_ != Drag::None && drag_ != Drag::Guide && !doc_.dragging()) drag_ = Drag::None;
    switch (drag_) {
        case Drag::None:
            hover(p);
            return;
        case Drag::Button:
            doc_.dragButtonTo(dragIndex_, target);
            edited(doc_.buttonRect(dragIndex_).topLeft());
            return;
        case Drag::TextBox:
            doc_.dragTextBoxTo(target);
            edited(doc_.textBoxRect().topLeft());
            return;
        case Drag::Handle:
            doc_.resizeTextBox(dragIndex_, target + QPoint(2, 2));
            edited();
            return;
        case Drag::AccImage:
            doc_.dragAccImageTo(target);
            edited(accImageRect().topLeft());
            return;
        case Drag::Clock:
            // The clock label's current size goes with the move.
            doc_.dragClockTo(dragIndex_, target, (dragIndex_ == 0 ? timeRect() : dateRect()).size());
            edited();
            return;
        case Drag::Guide:
            // The band starts one pixel before the line, so 1 is added back. For a vertical guide
            // at 100 the band's left is 99; a press at 100 gives grab 1, and a move to 120 gives
            // target 119 and puts the guide at 120.
            if (dragIndex_ == 1)
                doc_.guides.x = target.x() + 1;
            else
                doc_.guides.y = target.y() + 1;
            update();
            return;
    }
}

void MenuCanvas::mouseReleaseEvent(QMouseEvent*) { endGesture(); }

void MenuCanvas::endGesture() {
    if (drag_ == Drag::None) return;
    // Only the temporary drag markers in SelBtn are cleared; a selected button stays selected.
    if (doc_.SelBtn == kDraggingTextOrImage || doc_.SelBtn == kDraggingClock) doc_.SelBtn = kNoSelection;
    drag_ = Drag::None;
    doc_.endDrag();
    update();
}

bool MenuCanvas::event(QEvent* event) {
    // A key in the middle of a drag ends the drag first, whatever the key then does (a shortcut
    // included): one edit, one undo step, and the moves after it change nothing.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            // Modifier and lock keys on their own leave the drag running.
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Meta:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_CapsLock:
            case Qt::Key_NumLock: break;
            default: endGesture(); break;
        }
    }
    return QWidget::event(event);
}

void MenuCanvas::keyPressEvent(QKeyEvent* event) {
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Delete:
            // Delete removes the selected button and otherwise does nothing; the key is not passed
            // on.
            if (doc_.SelBtn > 0) {
                doc_.delButton();
                edited();
            }
            return;
        default:
            doc_.endNudgeRun();
            QWidget::keyPressEvent(event);
            return;
    }
    // Arrows move only a selected button, one pixel per press. SelBtn below 1 means no button, and
    // the drag markers also fall below 1.
    if (doc_.SelBtn < 1) return;
    doc_.nudgeSelected(dx, dy);
    edited(doc_.buttonRect(doc_.SelBtn).topLeft());
}

// ---- in-place editing of the default text

bool MenuCanvas::isEditingText() const { return editor_ != nullptr && editor_->isVisible(); }

void MenuCanvas::startTextEditing() {
    // The editor is created once and reused; the canvas filters its events to see when it loses
    // focus.
    if (!editor_) {
        editor_ = new platform::TextBox(this);
        editor_->setFrameShape(QFrame::NoFrame);
        editor_->setAutoFillBackground(true);
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
        editor_->setPalette(pal);
        editor_->installEventFilter(this);
    }
    // Each start lays the editor over the current text box, in the menu's font, and reloads the
    // stored default text.
    editor_->setGeometry(doc_.textBoxRect());
    editor_->setFont(textFont(doc_.menu));
    editor_->setPlainText(menufile::displayText(doc_.menu.DefText));
    editor_->show();
    editor_->setFocus();
    update();
}

void MenuCanvas::takeEditedText() {
    // The text is converted with storedText on the way back; nothing happens once the editor is
    // hidden.
    if (isEditingText()) doc_.setDefaultText(storedText(editor_->toPlainText()));
}

void MenuCanvas::finishTextEditing() {
    if (!isEditingText()) return;
    // The keyboard the editor holds goes to the canvas, never to the hidden editor.
    if (editor_->window()->focusWidget() == editor_) setFocus(Qt::OtherFocusReason);
    // This must run before the hide, because takeEditedText reads only while the editor is
    // visible; a hidden editor would lose the edit.
    takeEditedText();
    editor_->hide();
    edited();
}

// The editing ends when the user moves the keyboard to another control, not when it goes to a
// menu (the editor's own context menu included) or to another window: it comes back to the
// editor, and what a menu's command does to the text lands in the text.
bool MenuCanvas::eventFilter(QObject* watched, QEvent* event) {
    // userMovedFocus sorts the focus-out reason into the cases described in the comment above.
    if (watched == editor_ && event->type() == QEvent::FocusOut &&
        userMovedFocus(static_cast<QFocusEvent*>(event)->reason()))
        finishTextEditing();
    return QWidget::eventFilter(watched, event);
}

}  // namespace menuloom

#pragma once
// The canvas of a menu window: paints the menu with its editing aids and turns the mouse and
// the keys into edits of the document.
#include <QWidget>
#include <functional>
#include <optional>

#include "menu_editor/document/menu_document.h"

namespace platform {
class TextBox;
}

namespace menuloom {

class MenuCanvas : public QWidget {
    Q_OBJECT
public:
    MenuCanvas(MenuDocument& doc, QWidget* parent = nullptr);

    // Called after every edit.
    std::function<void()> onEdited;
    // What the status line shows: a topic and a text; and where a dragged or nudged object is.
    std::function<void(const QString& topic, const QString& text)> onStatus;
    std::function<void(QPoint)> onLocation;
    // The button properties dialog for the selected button, and the menu properties dialog;
    // empty while those dialogs are not available.
    std::function<void()> onButtonProperties;
    std::function<void()> onMenuProperties;

    // Follows the document's size and contents.
    void refresh();
    // One tick of the 500 ms timer: the clock labels and the flashing selection.
    void tick();
    bool flashPhase() const { return flashPhase_; }
    // The in-place editing of the default text. takeEditedText makes the text the editor shows
    // the default text and leaves the editing going on.
    bool isEditingText() const;
    void takeEditedText();
    void finishTextEditing();

    QRect timeRect() const;
    QRect dateRect() const;
    QRect accImageRect() const;

    // An outline shown over the menu while set: the area an image seek covered.
    QRect searchArea;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Button, TextBox, Handle, AccImage, Clock, Guide };
    struct Hit {
        Drag kind = Drag::None;
        int index = 0;  // button number, handle, clock label or guide (0 horizontal, 1 vertical)
        QRect rect;
        int overlayBox = 0;  // a tab-order box, by button number
    };
    Hit hitAt(QPoint p) const;
    void hover(QPoint p);
    void startTextEditing();
    void edited(std::optional<QPoint> location = std::nullopt);
    // The press's gesture is over: a release, a key in its middle, or its release gone elsewhere.
    void endGesture();
    void updateCursor(const Hit& hit);

    MenuDocument& doc_;
    Drag drag_ = Drag::None;
    int dragIndex_ = 0;
    QPoint grab_;
    bool flashPhase_ = false;
    platform::TextBox* editor_ = nullptr;  // txtAccText
};

}  // namespace menuloom

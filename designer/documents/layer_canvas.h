#pragma once
// Shows one layer picture at its own size, hands the mouse to the canvas controller in canvas
// pixels and draws the controller's overlay: selection markers, handles, the outline or rubber
// band, and the paint tools' previews.
#include <QImage>
#include <QWidget>

namespace documents {
class CanvasController;
}

namespace tintforge {

class LayerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LayerCanvas(QWidget* parent = nullptr);
    void setPicture(const QImage* picture);
    void setController(documents::CanvasController* controller) { controller_ = controller; }
    // The gesture of the button held now ends here; its release, if it comes, does nothing.
    void endGesture();

signals:
    // The mouse moved over the canvas, at this pixel.
    void mouseMoved(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followPointer(QPoint at);
    void updateCursor(QPointF at);

    const QImage* picture_ = nullptr;
    documents::CanvasController* controller_ = nullptr;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

}  // namespace tintforge

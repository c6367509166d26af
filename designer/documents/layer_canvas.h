#pragma once
// Shows one layer picture at its own size.
#include <QImage>
#include <QWidget>

namespace tintforge {

class LayerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LayerCanvas(QWidget* parent = nullptr);
    void setPicture(const QImage* picture);

signals:
    // The mouse moved over the canvas, at this pixel.
    void mouseMoved(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};

}  // namespace tintforge

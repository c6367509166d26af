#pragma once
// A main window stand-in for the on-screen render frame: an owner window, a Zoom/ Preview
// palette holding picZoom and PicPreview, and recorded status and read-out texts. The event
// pump runs the application's events after an optional hook, so that a test can act "during"
// a pass exactly where the pass lets events through.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/render/ui/frm_wait.h"
#include "designer/render/ui/wait_render_view.h"
#include "platform/events.h"
#include "platform/testing/fakes.h"

namespace render::ui::testing {

inline constexpr int kExpandedHeight = 96;
inline constexpr int kZoomWidth = 166;

class FakeHost final : public RenderHost {
public:
    FakeHost() {
        owner.resize(640, 480);
        palette = new QWidget(&owner);
        palette->setGeometry(400, 0, 170, kExpandedHeight);
        picZoom = new QLabel(palette);
        picZoom->setGeometry(2, 20, kZoomWidth, 74);
        preview = new QLabel(picZoom);
        preview->setGeometry(0, 0, kZoomWidth, 74);
        preview->hide();
    }

    QWidget owner;
    QWidget* palette = nullptr;
    QLabel* picZoom = nullptr;
    QLabel* preview = nullptr;
    QStringList statusTexts;
    QStringList coordTexts;
    std::optional<QSize> templateSize = QSize(40, 30);
    int layerTab = 3;

    QWidget* ownerWindow() override { return &owner; }
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    void setCoordText(const QString& text) override { coordTexts.append(text); }
    std::optional<QSize> templatePictureSize() const override { return templateSize; }
    bool zoomPaletteExpanded() const override { return palette->height() == kExpandedHeight; }
    QLabel* previewPicture() override { return preview; }
    int selectedLayerTab() const override { return layerTab; }
};

// Runs the application's events; the hook runs first at every pass.
class HookedPump final : public platform::EventPump {
public:
    std::function<void()> beforeEvents;
    int count = 0;
    void pump() override {
        ++count;
        if (beforeEvents) beforeEvents();
        QCoreApplication::processEvents();
    }
};

// A left click delivered to the button as the window system would deliver it.
inline void clickButton(QPushButton* button) {
    const QPointF local(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

class RenderWindowTest : public ::testing::Test {
protected:
    RenderWindowTest() : previousPump_(platform::installEventPump(&pump)) {
        view.setStopHandler([this](ButtonAsk ask) {
            if (ask == ButtonAsk::Cancel) job.requestCancel();
            else job.requestStop();
        });
    }
    ~RenderWindowTest() override {
        platform::installEventPump(previousPump_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The busy dialog shown with the button's caption; what its button asks is added to `asked`.
    frmWait* showAsking(const char* caption, std::vector<ButtonAsk>& asked) {
        view.setButtonCaption(QString::fromLatin1(caption));
        view.showBusyDialog();
        view.setStopHandler([&asked](ButtonAsk ask) { asked.push_back(ask); });
        return view.busyDialog();
    }

    // Buffers of w x h as a load leaves them: Output and Texture each one colour.
    void loadBuffers(int w, int h, uint8_t outputGrey, uint8_t textureGrey) {
        buffers.imgWidth = w;
        buffers.imgHeight = h;
        buffers.outputPixels = raster::PixelBuffer(w, h);
        buffers.outputPixels.fill(outputGrey);
        buffers.texturePixels = raster::PixelBuffer(w, h);
        buffers.texturePixels.fill(textureGrey);
        view.resetPreview(w, h);
    }

    platform::fakes::ScopedFixedScreen screen;
    HookedPump pump;
    FakeHost host;
    WaitRenderView view{host};
    raster::RenderBuffers buffers;
    raster::RenderJob job{view, buffers};

private:
    platform::EventPump* previousPump_;
};

}  // namespace render::ui::testing

#pragma once
// What the main window's render commands and template tools share: the document's layers as
// the render frame reads and writes them, and the mark of a command running.
#include <QImage>
#include <QMetaObject>
#include <array>
#include <initializer_list>

#include "designer/documents/frm_document.h"
#include "designer/raster/layers.h"
#include "designer/shell/frm_main.h"

namespace tintforge {

// A document's layers as the render frame reads and writes them, copied back afterwards.
struct DocumentLayers {
    explicit DocumentLayers(frmDocument& d) : doc(d) { reload(); }
    // Takes the document's pictures as they are now.
    void reload() {
        for (int k = 1; k <= 3; ++k) {
            pictures[static_cast<std::size_t>(k - 1)].image = doc.Picture1(k);
            pictures[static_cast<std::size_t>(k - 1)].picture = doc.Picture1(k);
        }
    }
    raster::LayerSet set() { return raster::LayerSet(pictures[0], pictures[1], pictures[2]); }
    // Puts the written layers back into the document.
    void writeBack(std::initializer_list<int> layers) {
        for (int k : layers) doc.setLayerPicture(k, pictures[static_cast<std::size_t>(k - 1)].image);
    }
    frmDocument& doc;
    std::array<raster::LayerPicture, 3> pictures;
};

class frmMain::RenderRunning {
public:
    explicit RenderRunning(frmMain& w) : w_(w) { ++w_.rendersRunning_; }
    ~RenderRunning() {
        if (--w_.rendersRunning_ > 0 || !w_.closeAfterRender_) return;
        w_.closeAfterRender_ = false;
        // The close asked for during the render, now that nothing works on the documents.
        QMetaObject::invokeMethod(&w_, [w = &w_] { w->close(); }, Qt::QueuedConnection);
    }
    RenderRunning(const RenderRunning&) = delete;
    RenderRunning& operator=(const RenderRunning&) = delete;

private:
    frmMain& w_;
};

}  // namespace tintforge

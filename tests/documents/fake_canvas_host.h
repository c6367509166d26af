/*
 * Implements CanvasHost for tests: each getter returns a plain field a test can set, and each call
 * the controller makes is kept as a counter, a list entry or a stored value. Snapshots form a
 * stack kept in three parallel lists: item type, ticket, and the bounds of every live object at
 * that moment, read through model. Tickets count up from 1, and both drop and undo act only when
 * given the newest ticket. undoneElsewhere pops the newest snapshot so a test can act out an undo
 * done outside the controller.
 */
#pragma once
// A canvas host for tests: records what the canvas controller asks of the window.
#include <QImage>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "designer/documents/model/canvas_controller.h"
#include "designer/documents/model/shape_geometry.h"

namespace canvas_test {

// kWhite fills every layer at construction; kSwatch is the colour swatchColour returns for any
// slot.
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kSwatch = 0xFF3366CC;

struct FakeHost : documents::CanvasHost {
    int tool = documents::ToolPointer;
    bool creating = false;
    int shapeKind = 0, fillStyle = 1, borderStyle = 1, spacing = 8, swatch = 11, layer = 1;
    // Indexed by layer number; the constructor makes each a 40 by 30 white image.
    std::array<QImage, 4> layers;
    // One (swatch, colour) pair per sampleIntoSwatch call, in call order.
    std::vector<std::pair<int, QRgb>> samples;
    int keyColourMessages = 0;
    std::vector<int> snapshots;  // item types of the snapshots on the undo list
    std::vector<int> tickets;    // their tickets
    int lastTicket = 0;
    int undoCalls = 0;
    std::vector<int> imageUndo;
    int changed = 0;
    int toolSyncs = 0;
    int objectPresses = 0;
    QString coord;
    bool zoomPaused = false;
    // Must be set before the first snapshot, because recordObjectSnapshot reads objects through it
    // without a null test.
    const documents::TemplateDocument* model = nullptr;
    // One list of live object bounds per snapshot, kept in step with snapshots and tickets.
    std::vector<std::vector<QRect>> snapshotRects;

    FakeHost() {
        for (auto& l : layers) {
            l = QImage(40, 30, QImage::Format_RGB32);
            l.fill(kWhite);
        }
    }
    int drawTool() const override { return tool; }
    void setDrawTool(int t) override { tool = t; }
    bool creatingShape() const override { return creating; }
    void setCreatingShape(bool on) override { creating = on; }
    int newShapeKind() const override { return shapeKind; }
    int newFillStyle() const override { return fillStyle; }
    int newBorderStyle() const override { return borderStyle; }
    int gridSpacing() const override { return spacing; }
    int currentSwatch() const override { return swatch; }
    QRgb swatchColour(int) const override { return kSwatch; }
    void sampleIntoSwatch(int s, QRgb c) override { samples.emplace_back(s, c); }
    void keyColoursFromTemplateOnly() override { ++keyColourMessages; }
    int shownLayer() const override { return layer; }
    // The layer number is used directly as an array index, so callers must pass 0 to 3.
    const QImage& shownPicture(int l) const override { return layers[static_cast<size_t>(l)]; }
    QImage& layerPicture(int l) override { return layers[static_cast<size_t>(l)]; }
    void layerPainted(int) override {}
    void canvasChanged() override {}
    int recordObjectSnapshot(int itemType) override {
        snapshots.push_back(itemType);
        tickets.push_back(++lastTicket);
        std::vector<QRect> rects;
        // Walks indices 1 to ObjCnt and skips deleted objects, so each entry holds the bounds of
        // the objects live when the snapshot was taken.
        for (int k = 1; k <= model->ObjCnt(); ++k)
            if (model->isLive(k)) rects.push_back(documents::objectBounds(model->object(k).imgObject));
        snapshotRects.push_back(rects);
        return lastTicket;
    }
    bool dropObjectSnapshot(int ticket) override {
        // Only the newest snapshot can be dropped; an older or unknown ticket returns false and
        // leaves all three lists as they are.
        if (tickets.empty() || tickets.back() != ticket) return false;
        undoneElsewhere();
        return true;
    }
    void undoToObjectSnapshot(int ticket) override {
        // Counts the undo only when the ticket is the newest; the lists stay as they are, since
        // the test restores the objects itself.
        if (!tickets.empty() && tickets.back() == ticket) ++undoCalls;
    }
    // Undo elsewhere meanwhile: the newest snapshot leaves the list (the test puts the objects back).
    void undoneElsewhere() {
        // All three lists pop together to stay in step; there must be at least one snapshot when
        // this runs.
        snapshots.pop_back();
        tickets.pop_back();
        snapshotRects.pop_back();
    }
    void recordImageUndo(int l) override { imageUndo.push_back(l); }
    void markChanged() override { ++changed; }
    void toolsChanged() override { ++toolSyncs; }
    void objectPressed() override { ++objectPresses; }
    void objectReleased() override {}
    void setCoordText(const QString& t) override { coord = t; }
    void pauseZoomView(bool paused) override { zoomPaused = paused; }
};

}  // namespace canvas_test

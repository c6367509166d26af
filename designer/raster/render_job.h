#pragma once
// The frame every long pixel operation runs in: stop flag, percentage, live preview,
// cancel and the end of a render. One RenderJob lives as long as the main window; passes and
// generators call it once per column.
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

#include "render_view.h"

namespace raster {

class PixelBuffer;
struct RenderBuffers;

// The status line once a render has ended: run to its end, or stopped.
inline const QString kStatusReady = QStringLiteral("Ready");
inline const QString kStatusCancelled = QStringLiteral("Operation Cancelled.");

// "Pre-rendering..." below 0, "n%" from 0 to 100, "Post-rendering..." above 100.
QString progressText(int perCompl);
// "Skin: " & w & " x " & h & "  (Width x Height)".
QString sizeReadout(int width, int height);
// Where the live preview goes: left = zoom palette width - previewX, top = 3 - previewY.
QPoint previewOrigin(int zoomWidth, double previewX, double previewY);
// The live preview's picture: the buffer's size, with columns 1..previewX (those the preview
// shows inside the palette) copied and the rest black. Reads no column after previewX, which a
// pass's threads may be writing meanwhile.
QImage previewImage(const PixelBuffer& buffer, double previewX);
// The percentage after column x of w: 100 / w * x in double precision, rounded down.
int columnPercent(int x, int w);
// The threads a pass runs its columns on unless told otherwise: one per core of the machine.
int machineThreadCount();

class RenderJob {
public:
    // The job keeps the one stop flag every pass reads.
    RenderJob(RenderView& view, RenderBuffers& buffers) : view_(view), buffers_(buffers) {}
    RenderJob(const RenderJob&) = delete;
    RenderJob& operator=(const RenderJob&) = delete;

    RenderView& view() { return view_; }
    RenderBuffers& buffers() { return buffers_; }

    // KillIt: set by the busy dialog's button and by closing the main window; a command clears it
    // when it starts, before its busy dialog shows, and every pass reads it after each column.
    bool killIt() const { return killIt_; }
    void requestStop() { killIt_ = true; }
    // The busy dialog's Cancel: KillIt for the whole command, which the end of a stopped texture
    // leaves set.
    void requestCancel() { killIt_ = cancelled_ = true; }
    // Leaves the flag set while a stop is held.
    void clearKillIt() {
        if (!stopHeld_) killIt_ = cancelled_ = false;
    }
    // After a texture that found KillIt set: the texture's Stop ended the texture only, and the
    // flag clears; after a Cancel or with a stop held it stays. True when the command goes on.
    bool endTextureStop() {
        if (!cancelled_) clearKillIt();
        return !killIt_;
    }
    // A held stop (the program is closing) sets the flag and keeps it set until released,
    // so that no pass started later clears it. Releasing clears the flag.
    void holdStop(bool held) {
        stopHeld_ = held;
        killIt_ = held;
    }
    bool stopHeld() const { return stopHeld_; }

    // The threads the passes run their columns on (at least 1); the machine's size unless set.
    int threadCount() const { return threadCount_; }
    void setThreadCount(int threads) { threadCount_ = threads < 1 ? 1 : threads; }

    int perCompl() const { return perCompl_; }
    int oldStat() const { return oldStat_; }
    void setOldStat(int value) { oldStat_ = value; }
    // The percentage at which the preview was last drawn (kept across commands).
    int previewCounter() const { return previewCounter_; }

    double previewX = 0;
    double previewY = 0;

    // Writes the busy dialog's stage caption and remembers it.
    void setStage(const QString& text);
    const QString& stage() const { return stage_; }
    // One event pass. Every call into the view comes back with the vector registers cleared
    // (platform/vector_state.h), so that the pass's loops run at full speed after the toolkit.
    void pumpEvents();

    // PerCompl := perCompl, then UpdateProgress: nothing when the percentage has not changed;
    // otherwise the text, the preview at most every 10 points, and one event pass.
    void updateProgress(int perCompl);

    // The end of a column: previewX := x, progress, and when a stop was asked for,
    // CancelRender. Returns false when the pass must leave.
    bool columnDone(int perCompl, double x);

    // The end of a pass that found KillIt set: nothing is written back.
    void cancelRender();

private:
    RenderView& view_;
    RenderBuffers& buffers_;
    bool killIt_ = false;
    bool cancelled_ = false;
    bool stopHeld_ = false;
    int threadCount_ = machineThreadCount();
    int perCompl_ = 0;
    int oldStat_ = 0;
    int previewCounter_ = 0;
    QString stage_;
};

// The probe clamp: positions outside 1..w, 1..h move onto the nearest border column or row.
// Returns true (CursorClamped) when it had to move the probe.
inline bool clampCursor(int& xpos, int& ypos, int w, int h) {
    bool clamped = false;
    if (xpos <= 0) { xpos = 1; clamped = true; }
    if (ypos <= 0) { ypos = 1; clamped = true; }
    if (xpos > w) { xpos = w; clamped = true; }
    if (ypos > h) { ypos = h; clamped = true; }
    return clamped;
}

// The work of a pass on columns first..last (1-based): writes only those columns of its
// outputs and sets top[x], for each of them, to the top-most row of the pass's region in column
// x (left alone when the column holds none). Called from several threads at once, each on its
// own columns, so the bytes never depend on which thread ran a column.
using ColumnBand = std::function<void(int first, int last, int* top)>;

// The column runner every pass uses: columns 1..w in bands on the job's threads, while the
// calling thread reports each column in order: previewY := the top-most region row so far,
// then the progress (preview and events included). A stop after column x returns false with
// every column after x of `written` as it was before the pass (the pass's output buffer; may
// be null when the pass writes nothing). Small passes run column by column on the calling
// thread, and with one thread the bands do; with several, the calling thread also takes bands
// between its reports. Stage caption, KillIt and previewY := h are the caller's.
bool runColumnBands(RenderJob& job, int w, int h, const ColumnBand& band, PixelBuffer* written);

// As ColumnBand, over rows firstRow..lastRow only, for passes whose rows can be worked out apart:
// top[x] is set from those rows. Pieces of rows of one band may run on different threads at once.
using RowBand = std::function<void(int first, int last, int firstRow, int lastRow, int* top)>;

// As runColumnBands; with several threads the last bands, whose columns are few, run in pieces
// of rows, each starting at row 1 + k * rowUnit, so that the threads finish close together.
bool runColumnBands(RenderJob& job, int w, int h, int rowUnit, const RowBand& band, PixelBuffer* written);

// Work that reports nothing (a pass's preparation): work(first, last) for pieces of 1..count,
// on up to `threads` threads at once; returns when all are done. Pieces must not depend on one
// another.
void forEachPiece(int threads, int count, const std::function<void(int first, int last)>& work);

}  // namespace raster

/*
 * Works out a button image's numbered frame files and steps an animation through them one tick at
 * a time. framePath builds the frame names, countFrames probes frame numbers upward for the three
 * state images together, and nextFrame maps style, state and frame count to what to show next
 * without touching any file.
 */
#include "button_animation.h"

#include <QFileInfo>
#include <cmath>

#include "platform/file_lookup.h"
#include "platform/folders.h"

namespace brisvan {
namespace {

// More frames than any menu holds; counting stops here.
constexpr int kMaxFrames = 9999;

}  // namespace

QString framePath(const QString& imagePath, int n, platform::FolderIndexes& names) {
    const QFileInfo fi(imagePath);
    QString name = fi.fileName();
    // At most four characters are dropped: "up.bmp" with n 3 becomes "up3.bmp"; a name shorter
    // than four loses all of it.
    name.chop(std::min<qsizetype>(4, name.size()));
    name += QString::number(n) + QStringLiteral(".bmp");
    const QString found = names.find(fi.path(), name);
    // When the folder index has no match, the built path is returned as it is, and the caller's
    // exists check decides.
    return found.isEmpty() ? platform::joinPath(fi.path(), name) : found;
}

FrameCounts countFrames(const QString& up, const QString& active, const QString& down,
                        const std::function<bool(const QString&)>& exists, platform::FolderIndexes& names) {
    FrameCounts c;
    for (int n = 1; n <= kMaxFrames; ++n) {
        bool any = false;
        // An empty image never counts. The three images are probed together, so one image with
        // fewer frames does not stop the others.
        for (auto [image, count] : {std::pair{&up, &c.up}, {&active, &c.active}, {&down, &c.down}}) {
            if (image->isEmpty() || !exists(framePath(*image, n, names))) continue;
            *count = n;
            any = true;
        }
        // Counting stops at the first n that no image has: with frames 1, 2 and 4 only, the count
        // is 2.
        if (!any) break;
    }
    return c;
}

AnimationStep nextFrame(int style, AnimationState s, int count, double random01) {
    int f = s.frame;
    switch (style) {
    case 0:
        if (f == 0) return {AnimationOutcome::Stay, s};
        f = 0;
        break;
    // The frame drawn runs from 0 to count - 1: random01 0.99 with 5 frames gives floor(4.95) = 4,
    // so frame count itself is never drawn.
    case 1: f = static_cast<int>(std::floor(random01 * count)); break;
    case 2:
        // Plays once and then holds the last frame, reporting Stay on every later tick.
        if (++f > count) return {AnimationOutcome::Stay, {count, s.backward}};
        break;
    case 3:
        if (++f > count) f = 0;
        break;
    case 4:
    case 5:
        // With count 3 the frames run 1, 2, 3; then 4 turns into 2 and backward is set, giving 1
        // and 0. Below 0, style 4 stays at 0 with the state unchanged, while style 5 turns forward
        // again to 1.
        f += s.backward == 1 ? -1 : 1;
        if (f > count) {
            f = count - 1;
            s.backward = 1;
        }
        if (f < 0) {
            if (style == 4) return {AnimationOutcome::Stay, s};
            f = 1;
            s.backward = 0;
        }
        break;
    default: return {AnimationOutcome::InvalidStyle, s};
    }
    s.frame = f;
    return {AnimationOutcome::Show, s};
}

}  // namespace brisvan

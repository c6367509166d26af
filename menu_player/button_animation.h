#pragma once
// The image animation of a player button: counting its frame files and stepping through them.
#include <QString>
#include <functional>

#include "platform/file_lookup.h"

namespace brisvan {

// Frame n of an image: its path without the last four characters (".bmp") followed by n and
// ".bmp". In its folder the name is matched without regard to case, found through `names`.
QString framePath(const QString& imagePath, int n, platform::FolderIndexes& names);

struct FrameCounts {
    int up = 0, active = 0, down = 0;
    bool operator==(const FrameCounts&) const = default;
};
// For n = 1, 2, ...: each image whose frame n exists counts n; counting goes on while at least
// one of the three had a frame n. Frame names are found through `names`.
FrameCounts countFrames(const QString& up, const QString& active, const QString& down,
                        const std::function<bool(const QString&)>& exists, platform::FolderIndexes& names);

struct AnimationState {
    int frame = 0;     // 0 the state's own image, n the n-th frame
    int backward = 0;  // 1 while a cycle runs back down
    bool operator==(const AnimationState&) const = default;
};

enum class AnimationOutcome {
    Show,         // show the state's frame
    Stay,         // nothing to show this tick
    InvalidStyle  // the style is none of 0 to 5
};

struct AnimationStep {
    AnimationOutcome outcome;
    AnimationState state;
    bool operator==(const AnimationStep&) const = default;
};

// One tick of style 0 to 5 with count frames; random01 is a draw in [0, 1) (style 1 only).
AnimationStep nextFrame(int style, AnimationState state, int count, double random01);

}  // namespace brisvan

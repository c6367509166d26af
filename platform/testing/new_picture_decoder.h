#pragma once
// A bitmap decoder that never decodes into the picture it is given, as QImageIOHandler::read
// allows: Qt's own, each time into a picture it makes anew.

namespace platform::fakes {

// While it lives, every bitmap read by name ("bmp") goes to that decoder. Its pictures are made
// by the allocator, so under a DirtyHeap they hold its fill wherever the decoder writes nothing.
class BitmapDecoderMakingNewPictures {
public:
    BitmapDecoderMakingNewPictures();
    ~BitmapDecoderMakingNewPictures();
    BitmapDecoderMakingNewPictures(const BitmapDecoderMakingNewPictures&) = delete;
    BitmapDecoderMakingNewPictures& operator=(const BitmapDecoderMakingNewPictures&) = delete;
};

}  // namespace platform::fakes

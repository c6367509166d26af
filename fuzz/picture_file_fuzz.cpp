// A picture as the designer opens it into a layer, as a browser reads a cached thumbnail, and as
// the player checks and loads its background and cuts its window to it. No picture is out of
// proportion to its file or past the toolkit's memory bound, none comes from a decoder that
// stopped part-way, and none shows memory its decoder left unwritten, whether the decoder
// decodes into the picture it is given or makes its own.
#include <QImage>
#include <QImageReader>

#include "fuzz_support.h"
#include "menu_player/window_shape.h"
#include "platform/picture_read.h"
#include "platform/testing/dirty_heap.h"
#include "platform/testing/new_picture_decoder.h"

namespace {

// Whether the input is a JPEG coded arithmetically: its scans can code a block in less than a
// bit, so its picture is held to no proportion to its bytes.
bool arithmeticJpeg(const uint8_t* data, size_t size) {
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) return false;
    for (size_t i = 2; i + 1 < size; ++i)
        if (data[i] == 0xFF && data[i + 1] >= 0xC9 && data[i + 1] <= 0xCF && data[i + 1] != 0xCC) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const QString path = fuzzsupport::writeInput("picture.bmp", data, size);
    const QImage picture = platform::readPicture(path);
    FUZZ_CHECK(picture.isNull() || picture.format() == QImage::Format_RGB32, QString::number(picture.format()));
    // A small GIF screen's worth, then 2^18 pixels a byte at most: a GIF screen may hold sixteen
    // times what its frames cover, and LZW data 2^14 pixels a byte.
    const qint64 pixels = qint64(picture.width()) * picture.height();
    FUZZ_CHECK(pixels <= (qint64(1) << 20) + (qint64(1) << 18) * qint64(size) || arithmeticJpeg(data, size),
               QStringLiteral("%1 x %2 from %3 bytes").arg(picture.width()).arg(picture.height()).arg(size));
    // The toolkit counts four bytes a pixel at least against its limit.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    FUZZ_CHECK(limit == 0 || pixels * 4 <= limit, QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
    // A picture is given only when its decoder read it to the end.
    if (!picture.isNull()) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        FUZZ_CHECK(!reader.read().isNull(), reader.errorString());
        // Read again over memory full of another byte (blocks of a byte a pixel, rows padded to
        // four, kept aside for the decoder's picture): pixels left unwritten would show it.
        const std::size_t bytes = std::size_t((picture.width() + 3) / 4 * 4) * std::size_t(picture.height());
        QImage again, anew;
        {
            const platform::fakes::DirtyHeap heap(0xA5, bytes);
            again = platform::readPicture(path);
        }
        FUZZ_CHECK(again == picture, QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
        {
            const platform::fakes::BitmapDecoderMakingNewPictures decoder;
            const platform::fakes::DirtyHeap heap(0x5A, bytes);
            anew = platform::readPicture(path);
        }
        FUZZ_CHECK(anew == picture,
                   QStringLiteral("%1 x %2 in a new picture").arg(picture.width()).arg(picture.height()));
    }
    const QImage thumbnail = platform::readPicture(path, QSize(128, 128));
    FUZZ_CHECK(thumbnail.isNull() || (thumbnail.width() <= 128 && thumbnail.height() <= 128), {});
    if (platform::isReadablePicture(path) && !picture.isNull())
        brisvan::MakeRegion(picture, picture.pixel(0, 0));
    return 0;
}

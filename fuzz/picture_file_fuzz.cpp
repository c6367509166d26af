// A picture as the designer opens it into a layer, and as the player checks and loads its
// background and cuts its window to it.
#include <QImage>
#include <QImageReader>

#include "fuzz_support.h"
#include "menu_player/window_shape.h"
#include "platform/picture_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const QString path = fuzzsupport::writeInput("picture.bmp", data, size);
    const QImage picture = platform::readPicture(path);
    FUZZ_CHECK(picture.isNull() || picture.format() == QImage::Format_RGB32, QString::number(picture.format()));
    if (platform::pictureFileIsWhole(path) && QImageReader(path).canRead()) {
        const QImage background = QImage(path).convertToFormat(QImage::Format_RGB32);
        FUZZ_CHECK(background.isNull() || background.format() == QImage::Format_RGB32, {});
        if (!background.isNull()) brisvan::MakeRegion(background, background.pixel(0, 0));
    }
    return 0;
}

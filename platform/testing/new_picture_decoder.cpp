// An image plugin of the program's own, built in: Qt asks the plugins that name a format before
// its built-in decoder of that format.
#include "new_picture_decoder.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QtPlugin>
#include <atomic>

namespace platform::fakes {
namespace {

// Whether the plugin claims "bmp"; the public guard sets it for its lifetime, and capabilities
// reads it on every lookup.
std::atomic<bool> makingNewPictures{false};

// Switched off for a scope: Qt's built-in decoder reads.
class BuiltInDecoder {
public:
    // Saving and clearing in one exchange makes the nested reader below skip this plugin; without
    // it that reader would pick this handler again and recurse.
    BuiltInDecoder() : was_(makingNewPictures.exchange(false)) {}
    ~BuiltInDecoder() { makingNewPictures = was_; }

private:
    bool was_;
};

class NewPictureHandler final : public QImageIOHandler {
public:
    bool canRead() const override {
        // peek leaves the bytes in the device, so the inner reader still sees the whole file.
        if (!device() || device()->peek(2) != "BM") return false;
        setFormat("bmp");
        return true;
    }
    bool read(QImage* image) override {
        // Decoded into a local picture and then assigned, so the caller's image is replaced, never
        // written into.
        QImage made;
        {
            const BuiltInDecoder builtIn;
            QImageReader reader(device(), "bmp");
            // With detection off, the reader uses the handler for the named format rather than
            // sniffing the data.
            reader.setAutoDetectImageFormat(false);
            if (!reader.read(&made)) return false;
        }
        *image = made;
        return true;
    }
};

}  // namespace

BitmapDecoderMakingNewPictures::BitmapDecoderMakingNewPictures() { makingNewPictures = true; }
BitmapDecoderMakingNewPictures::~BitmapDecoderMakingNewPictures() { makingNewPictures = false; }

}  // namespace platform::fakes

class NewPictureBitmapPlugin final : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "new_picture_decoder.json")

public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override {
        // Empty capabilities when switched off or for another format, so Qt falls back to its
        // built-in decoder.
        return platform::fakes::makingNewPictures && format == "bmp" ? CanRead : Capabilities();
    }
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
        auto* handler = new platform::fakes::NewPictureHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

// Registers the static plugin so Qt finds it without a plugin file on disk.
Q_IMPORT_PLUGIN(NewPictureBitmapPlugin)

#include "new_picture_decoder.moc"

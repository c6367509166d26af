#pragma once
// The desktop's clipboard: pictures and text.
#include <QImage>
#include <QString>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The picture on the clipboard, or a null image when it holds none.
    virtual QImage image() const = 0;
    virtual void setImage(const QImage& picture) = 0;
    // The text on the clipboard, or an empty text when it holds none.
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
};

Clipboard& clipboard();
// Installs a clipboard (nullptr restores the desktop's); returns the one it replaces.
Clipboard* installClipboard(Clipboard* c);

}  // namespace platform

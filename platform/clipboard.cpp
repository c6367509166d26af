/*
 * Puts the desktop clipboard behind the Clipboard interface and keeps the implementation in use in
 * one function-local slot. clipboard() hands out whatever that slot holds, and installClipboard()
 * swaps in another, such as a test's.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "service.h"

namespace platform {
namespace {

class DesktopClipboard final : public Clipboard {
public:
    QImage image() const override {
        // Every call checks for a missing clipboard object. Reads then give a null image or empty
        // text, and writes and clear do nothing.
        const QClipboard* c = QGuiApplication::clipboard();
        return c ? c->image() : QImage();
    }
    void setImage(const QImage& picture) override {
        if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(picture);
    }
    QString text() const override {
        const QClipboard* c = QGuiApplication::clipboard();
        return c ? c->text() : QString();
    }
    void setText(const QString& text) override {
        if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
    }
    void clear() override {
        if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
    }
};

ServiceSlot<Clipboard, DesktopClipboard>& slot() {
    static ServiceSlot<Clipboard, DesktopClipboard> current;
    return current;
}

}  // namespace

Clipboard& clipboard() { return slot().get(); }

Clipboard* installClipboard(Clipboard* c) { return slot().install(c); }

}  // namespace platform

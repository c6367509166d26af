#pragma once
// Small stand-ins for the platform services under test.
#include "platform/service.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/medium.h"
#include "platform/screen.h"

namespace platform::fakes {

// Counts the pumps and runs no events unless told to.
class CountingEventPump final : public EventPump {
public:
    int count = 0;
    bool runEvents = false;
    void pump() override;
};

class ScopedEventPump {
public:
    CountingEventPump pump;

private:
    ScopedService<EventPump> installed_{installEventPump, &pump};
};

// A screen of fixed size, fonts and colours.
class FixedScreen final : public Screen {
public:
    QSize size{1280, 1024};
    QStringList fonts{QStringLiteral("Courier New"), QStringLiteral("Arial"), QStringLiteral("Verdana")};
    QSize sizePixels() const override { return size; }
    QStringList fontFamilies() const override { return fonts; }
    QColor systemColor(SystemColor which) const override;
};

class ScopedFixedScreen {
public:
    FixedScreen screen;

private:
    ScopedService<Screen> installed_{installScreen, &screen};
};

// One medium: every folder lies on `root`, and it is the only volume mounted.
class FixedVolumes final : public Volumes {
public:
    QString root;
    QString rootOf(const QString&) const override { return root; }
    QStringList mountedRoots() const override { return {root}; }
};

class ScopedFixedVolumes {
public:
    explicit ScopedFixedVolumes(const QString& root) { volumes.root = root; }
    FixedVolumes volumes;

private:
    ScopedService<Volumes> installed_{installVolumes, &volumes};
};

// A clipboard of the process's own: what was put on it, nothing of the desktop's.
class MemoryClipboard final : public Clipboard {
public:
    QImage picture;
    QString words;
    QImage image() const override { return picture; }
    void setImage(const QImage& p) override {
        picture = p;
        words.clear();
    }
    QString text() const override { return words; }
    void setText(const QString& t) override {
        words = t;
        picture = QImage();
    }
    void clear() override {
        picture = QImage();
        words.clear();
    }
};

class ScopedMemoryClipboard {
public:
    MemoryClipboard clipboard;

private:
    ScopedService<Clipboard> installed_{installClipboard, &clipboard};
};

}  // namespace platform::fakes

#pragma once
// The toolkit's clipboard for one scope, as a paste finds it; cleared at the scope's end.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <optional>

namespace testkit {

class ScopedClipboard {
public:
    // As X hands it out when no program owns it (nothing copied in the session, or its owner
    // gone): data that holds not a single format.
    ScopedClipboard() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }
    // Text copied by another program.
    explicit ScopedClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // The text when there is one, else as X hands it out when no program owns it.
    explicit ScopedClipboard(const std::optional<QString>& text) {
        if (text)
            QGuiApplication::clipboard()->setText(*text);
        else
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
    }
    ~ScopedClipboard() { QGuiApplication::clipboard()->clear(); }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;
};

}  // namespace testkit

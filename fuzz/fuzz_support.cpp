/*
 * Holds what fuzz targets share within one process. start builds, once, an offscreen
 * QGuiApplication and a temporary scratch folder. scratchFolder and writeInput read that folder,
 * so they need start to have run first. fail prints what broke and aborts.
 */
#include "fuzz_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/cp1252.h"

namespace fuzzsupport {
namespace {

std::unique_ptr<QTemporaryDir>& scratch() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

}  // namespace

void start() {
    static bool started = false;
    if (started) return;
    started = true;
    // Set before the application is built, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    scratch() = std::make_unique<QTemporaryDir>();
    if (!scratch()->isValid()) fail("a scratch folder could be made");
    // Registered after the application was built, so the folder is removed before the application
    // is destroyed.
    std::atexit([] { scratch().reset(); });
}

QString scratchFolder() { return scratch()->path(); }

QString writeInput(const QString& name, const uint8_t* data, std::size_t size) {
    const QString path = scratch()->filePath(name);
    QFile file(path);
    // Truncate lets a shorter input replace a longer earlier one of the same name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("the input could be written", path);
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

QString inputText(const uint8_t* data, std::size_t size) {
    return platform::fromCp1252(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "\nfuzz check failed: %s\n%s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

}  // namespace fuzzsupport

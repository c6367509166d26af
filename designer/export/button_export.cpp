/*
 * Writes one picture per button object. For each object from buttonObjects, the progress object
 * may stop the loop. The file name is built from the prefix, the caption or a running number, and
 * the suffix, keeping only a fixed set of characters. The output image is cropped to the object's
 * rectangle and saved as JPEG or BMP. Failures are collected as lines for buttonExportMessage.
 */
#include "button_export.h"

#include <QDir>
#include <QFileInfo>

#include "designer/export/picture_file.h"
#include "platform/folders.h"

namespace imageout {
namespace {

// Only ASCII letters and digits, hyphen, dot, parentheses and space survive, so "Play/Pause"
// becomes "PlayPause".
bool keptInName(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' || u == '.' ||
           u == '(' || u == ')' || u == ' ';
}

}  // namespace

QString exportButtonFileName(const ButtonExportOptions& options, const QString& caption, int n) {
    // nameBy -1 names files by caption; any other value uses the 1-based button number.
    const QString raw = options.prefix + (options.nameBy == -1 ? caption : QString::number(n)) + options.suffix;
    QString name;
    for (const QChar c : raw)
        if (keptInName(c)) name += c;
    return name;
}

ButtonExportResult exportButtonImages(const std::vector<ExportObject>& objects, const QImage& output,
                                      const ButtonExportOptions& options, const QString& folder, int jpegQuality,
                                      ButtonExportProgress& progress) {
    ButtonExportResult result;
    // The folder is made once. If that fails, every button is listed as failed and the loop does
    // not stop.
    const bool madeFolder = QFileInfo(folder).isDir() || QDir().mkpath(folder);
    int n = 0;
    for (const ExportObject& b : buttonObjects(objects)) {
        // Progress receives the 1-based number before it is counted; false stops the loop and
        // keeps the files already written.
        if (!progress.startButton(n + 1)) break;
        ++n;
        const QString path = platform::joinPath(folder, exportButtonFileName(options, b.caption, n)) +
                             (options.asJpeg == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
        if (!madeFolder) {
            result.failed << path + QStringLiteral(": the folder could not be made");
            continue;
        }
        const ImageWriteResult w = savePictureFile(cropPicture(output, b.rect), path, jpegQuality);
        if (w) ++result.written;
        else result.failed << path + QStringLiteral(": ") + (w.reason.isEmpty() ? w.error : w.error + QStringLiteral(", ") + w.reason);
    }
    return result;
}

QString buttonExportMessage(const ButtonExportResult& result) {
    QString text = QString::number(result.written) + QStringLiteral(" Buttons exported.");
    if (!result.failed.isEmpty())
        text += QStringLiteral("\n\n") + QString::number(result.failed.size()) +
                QStringLiteral(" Buttons could not be written:\n") + result.failed.join(QLatin1Char('\n'));
    return text;
}

}  // namespace imageout

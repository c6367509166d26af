/*
 * Reads and writes the stored text files. Bytes are converted from and to Windows-1252 through the
 * cp1252 helpers, split into lines at LF with a CR just before it dropped, and written back with
 * CR LF after every line through the safe file writer. The bounded reader refuses a file that is
 * too large both before reading, when the device reports a size, and while reading, and it keeps a
 * file that is too large apart from one that cannot be read.
 */
#include "text_file.h"

#include <QFile>

#include "cp1252.h"

namespace platform {

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\n')) continue;
        qsizetype end = i;
        // The end > start test keeps an empty line from looking before its own start; "a\r\n"
        // gives "a" and "\r\n" gives "".
        if (end > start && text.at(end - 1) == QLatin1Char('\r')) --end;
        lines.append(text.mid(start, end - start));
        start = i + 1;
    }
    // A tail without a terminator becomes the last line: "a\nb" gives two lines, "a\n" one, ""
    // none.
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QByteArray joinLinesCrLf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out.append(toCp1252(line));
        out.append("\r\n");
    }
    return out;
}

std::optional<QStringList> readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return splitLines(fromCp1252(file.readAll()));
}

BoundedTextRead readTextLinesUpTo(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, false, file.errorString()};
    // A sequential device reports no reliable size, so it is bounded only by the loop below.
    if (!file.isSequential() && file.size() > maxBytes) return {std::nullopt, true, {}};
    // Read in pieces: a device that gives no size (or never ends) is bounded all the same.
    QByteArray bytes;
    for (QByteArray piece = file.read(1 << 20); !piece.isEmpty(); piece = file.read(1 << 20)) {
        bytes += piece;
        // Stops as soon as the limit is passed, so at most the limit plus one 1 MiB piece is ever
        // held.
        if (bytes.size() > maxBytes) return {std::nullopt, true, {}};
    }
    // An empty read also ends the loop on an error, so the error is checked here rather than
    // treating the data as complete.
    if (file.error() != QFileDevice::NoError) return {std::nullopt, false, file.errorString()};
    return {splitLines(fromCp1252(bytes)), false, {}};
}

WriteResult writeTextLines(const QString& path, const QStringList& lines) {
    return writeFileSafely(path, joinLinesCrLf(lines));
}

}  // namespace platform

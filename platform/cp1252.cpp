/*
 * Converts between Windows-1252 bytes and text one character at a time. Bytes below 0x80 and from
 * 0xA0 up keep their value as the code point, and bytes 0x80 to 0x9F go through a 32-entry table
 * that is searched in both directions.
 */
#include "cp1252.h"

#include <array>

namespace platform {
namespace {

// 0x80..0x9F; the five unassigned bytes map to the control code of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    // Each byte gives exactly one character, so the text's length equals the byte count.
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(b)));
    }
    return out;
}

QByteArray toCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        // A character outside the direct ranges is looked up in the table. Its index plus 0x80
        // becomes the byte, and a miss leaves '?'.
        char mapped = '?';
        for (std::size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == u) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        // A surrogate pair is one character: one '?' for it.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        // An unpaired surrogate is not skipped past, so it gives its own '?'.
        out.append(mapped);
    }
    return out;
}

}  // namespace platform

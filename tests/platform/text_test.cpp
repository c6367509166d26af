/*
 * Checks conversion to and from the single-byte code page in both directions, splitting text at
 * line ends, and the file writer and readers built on these. It also covers the size-bounded
 * reader, which either returns lines, marks the file too large or reports an error.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

using namespace platform;

TEST(Cp1252, MapsTheHighControlRangeThroughItsTable) {
    const QByteArray bytes("\x80\x85\x93\x94\x99\x9f\xb6\xe9", 8);
    const QString text = fromCp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€…“”™Ÿ¶é"));
    EXPECT_EQ(toCp1252(text), bytes);
}

// All 256 byte values must survive a decode and re-encode, so no byte may be lost or merged with
// another on the way.
TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // A character outside the page and one stored as a surrogate pair each give a single '?', so
    // the output counts characters, not UTF-16 units.
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u0416b\U0001F600c")), QByteArray("a?b?c"));
}

TEST(TextLines, SplitsAtCrLfAndLfButKeepsALoneCr) {
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc")), (QStringList{"a", "b", "c"}));
    // A trailing line end adds no empty last line, but an empty line between two ends is kept.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    // A bare CR is not a line end and stays inside the line text.
    EXPECT_EQ(splitLines(QStringLiteral("one\rtwo\r\n")), (QStringList{"one\rtwo"}));
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}

TEST(TextLines, WritesCp1252WithCrLfAndReadsItBack) {
    testkit::TempFolder dir;
    const QString path = dir.file("t.txt");
    const QStringList lines{QString::fromUtf8("caf\u00e9 \u00b6"), QString(), QStringLiteral("end")};
    ASSERT_TRUE(writeTextLines(path, lines));
    // The writer ends every line with CR LF, the last one included, and writes é and ¶ as single
    // bytes.
    EXPECT_EQ(testkit::TempFolder::read(path), QByteArray("caf\xe9 \xb6\r\n\r\nend\r\n"));
    EXPECT_EQ(readTextLines(path), lines);
    // A missing file gives an empty optional, not an empty list.
    EXPECT_FALSE(readTextLines(dir.file("missing.txt")));
}

TEST(TextLines, AFileLargerThanItsLimitIsNotReadAtAll) {
    testkit::TempFolder dir;
    const QString path = dir.write("t.txt", "ab\r\ncd\r\n");  // 8 bytes
    struct Case {
        QString path;
        qint64 limit;
        bool read, tooLarge;
    };
    // A file exactly at its 8-byte limit is read, while a limit one byte lower gives tooLarge with
    // no lines. A missing file is neither read nor too large.
    const Case cases[] = {
        {path, 8, true, false},
        {path, 100, true, false},
        {path, 7, false, true},
        {dir.file("missing.txt"), 100, false, false},
        {"/dev/zero", 1 << 16, false, true},  // a device without end is bounded all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + std::to_string(c.limit));
        const platform::BoundedTextRead r = platform::readTextLinesUpTo(c.path, c.limit);
        EXPECT_EQ(r.lines.has_value(), c.read);
        EXPECT_EQ(r.tooLarge, c.tooLarge);
        if (c.read) {
            EXPECT_EQ(*r.lines, QStringList({"ab", "cd"}));
        }
        // error stays empty on a read or a size refusal, and must be set only when the read failed
        // in another way.
        EXPECT_EQ(r.error.isEmpty(), c.read || c.tooLarge);
    }
}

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

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(toCp1252(QString::fromUtf8("a\u0416b\U0001F600c")), QByteArray("a?b?c"));
}

TEST(TextLines, SplitsAtCrLfAndLfButKeepsALoneCr) {
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines(QStringLiteral("one\rtwo\r\n")), (QStringList{"one\rtwo"}));
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}

TEST(TextLines, WritesCp1252WithCrLfAndReadsItBack) {
    testsupport::TempFolder dir;
    const QString path = dir.file("t.txt");
    const QStringList lines{QString::fromUtf8("caf\u00e9 \u00b6"), QString(), QStringLiteral("end")};
    ASSERT_TRUE(writeTextLines(path, lines));
    EXPECT_EQ(testsupport::TempFolder::read(path), QByteArray("caf\xe9 \xb6\r\n\r\nend\r\n"));
    EXPECT_EQ(readTextLines(path), lines);
    EXPECT_FALSE(readTextLines(dir.file("missing.txt")));
}

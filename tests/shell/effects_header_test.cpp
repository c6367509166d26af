/*
 * Checks that a file counts only when its first line is an effects settings header, whatever its
 * extension and even with an uppercase ORIGINAL prefix. Empty, foreign and missing files do not
 * count.
 */
#include <gtest/gtest.h>

#include "designer/shell/effects_header.h"
#include "support/temp_folder.h"

TEST(EffectsHeader, OnlyAnEffectsHeaderCounts) {
    testsupport::TempFolder dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool expected;
    } cases[] = {
        {"a.efx", "Tintforge Effects Setting File - 4.0.0\r\n100\r\n", true},
        {"b.txt", "ORIGINAL Tintforge Effects Setting File - 1.2.0\r\n", true},
        {"c.gif", QByteArray("GIF89a\x01\x00\x01\x00", 10), false},
        {"d.efx", "", false},
        {"e.efx", "Tintforge INI File - 4.0.0\r\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tintforge::isEffectsSettingsHeader(dir.write(c.name, c.bytes)), c.expected) << c.name;
    EXPECT_FALSE(tintforge::isEffectsSettingsHeader(dir.file("missing.efx")));
}

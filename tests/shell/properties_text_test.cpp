/*
 * Checks the text helpers behind the properties panel, using real files in a temporary folder. One
 * test covers how a file's size is written in kilobytes. The other feeds `PropertiesFacts` to
 * `propertiesTexts` and compares all five resulting labels at once.
 */
#include <gtest/gtest.h>

#include "designer/shell/properties_text.h"
#include "support/temp_folder.h"

using namespace tintforge;

namespace {

TEST(PropertiesText, SizesInKilobytesWithTwoDecimals) {
    testkit::TempFolder folder;
    struct Case {
        int bytes;
        const char* text;
    };
    // Sizes are divided by 1024 and rounded to two places. For example, 1536 bytes gives 1.50, 100
    // bytes (0.0977) rounds up to 0.10, and 10 bytes (0.0098) gives 0.01.
    for (const Case& c : {Case{1536, "1.50 kilobytes."}, Case{100, "0.10 kilobytes."}, Case{2048, "2.00 kilobytes."},
                          Case{0, "0.00 kilobytes."}, Case{10, "0.01 kilobytes."}})
        EXPECT_EQ(kilobytesText(folder.write("f.bin", QByteArray(c.bytes, 'x'))), c.text) << c.bytes;
    // A file that is gone measures 0.
    EXPECT_EQ(kilobytesText(folder.file("gone.tpl")), "0.00 kilobytes.");
}

TEST(PropertiesText, LabelsByWhatIsOpen) {
    testkit::TempFolder folder;
    const QString tpl = folder.write("a.tpl", QByteArray(2048, 'x'));
    const QString efx = folder.write("b.efx", QByteArray(1536, 'x'));
    using Texts = std::array<std::optional<QString>, 5>;
    struct Case {
        const char* what;
        PropertiesFacts facts;
        Texts expected;
    };
    const QString dims = QStringLiteral("400 pixels wide, by 300 pixels tall.");
    // Each expected array holds the name, size, dimensions, effects file and effects size. A
    // `std::nullopt` entry marks a label that the call leaves unchanged.
    const Case cases[] = {
        {"a new document, never saved",
         {true, {}, {400, 300}, efx},
         {"Unsaved Template", "(N/A)", dims, efx, "1.50 kilobytes."}},
        {"a template read from a file",
         {true, tpl, {400, 300}, efx},
         {tpl, "2.00 kilobytes.", dims, efx, "1.50 kilobytes."}},
        {"no effects file: its size is left as it was",
         {true, tpl, {400, 300}, {}},
         {tpl, "2.00 kilobytes.", dims, "(no effects file loaded)", std::nullopt}},
        {"no document (or a browser): no dimensions",
         {false, tpl, {400, 300}, efx},
         {"Unsaved Template", "(N/A)", std::nullopt, efx, "1.50 kilobytes."}},
    };
    for (const Case& c : cases) EXPECT_EQ(propertiesTexts(c.facts), c.expected) << c.what;
}

}  // namespace

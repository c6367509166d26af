// Button image export: names, numbering, formats, stops and failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "designer/export/button_export.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

using namespace imageout;

namespace {

// Stops when asked to start the button with this number; records the captions it showed.
class StopAt final : public ButtonExportProgress {
public:
    // The default of 0 never matches a button number, since numbering starts at 1, so the export
    // runs to the end.
    explicit StopAt(int n = 0) : stop_(n) {}
    bool startButton(int n) override {
        shown.push_back(n);
        // Returning false stops the export before this button is written.
        return n != stop_;
    }
    std::vector<int> shown;

private:
    int stop_;
};

QImage sampleOutput() {
    // Neighbouring pixels all differ, so a cut taken from the wrong place would not match.
    QImage out(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) out.setPixel(x, y, qRgb(12 * x, 25 * y, 99));
    return out;
}

// Objects 1 (button), 2 (display area), 3 (hidden button) and 4 (button).
std::vector<ExportObject> sampleObjects() {
    return {{2, true, QRect(1, 1, 4, 3), "&OK"}, {3, true, QRect(0, 5, 10, 5), "display"},
            {2, false, QRect(0, 0, 3, 3), "hidden"}, {2, true, QRect(10, 2, 5, 4), "Can!cel"}};
}

// Sorted by name so that comparisons do not depend on the order the file system lists files in.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

}  // namespace

TEST(ButtonExportNames, CaptionOrNumberBetweenPrefixAndSuffixWithOnlyPlainCharacters) {
    struct Case {
        const char* prefix;
        int nameBy;
        const char* caption;
        int n;
        const char* suffix;
        const char* name;
    };
    // nameBy -1 names a file by its caption, while 0 or 1 name it by number. '&', '!', path and
    // wildcard characters, '_' and the non-ASCII 'é' are dropped; spaces, dots, digits and
    // parentheses stay, so "&!&!" leaves an empty name.
    const Case cases[] = {
        {"Menu 1 -", -1, "&OK", 1, "- Up", "Menu 1 -OK- Up"},
        {"", 0, "&OK", 7, "", "7"},
        {"", 1, "&OK", 12, "", "12"},  // the start value names by number
        {"a/b", -1, "x:y*z?", 1, "\"<>|", "abxyz"},
        {"", -1, "&!&!", 1, "", ""},
        {"(v1.2)", -1, "Caf\u00e9 Menu", 1, "_up", "(v1.2)Caf Menuup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The fourth option is 0 here, which gives .bmp files; the JPEG test uses 1 to get .jpg.
        const ButtonExportOptions o{QString::fromUtf8(c.prefix), QString::fromUtf8(c.suffix), c.nameBy, 0};
        EXPECT_EQ(exportButtonFileName(o, QString::fromUtf8(c.caption), c.n), QString::fromUtf8(c.name));
    }
}

TEST(ButtonExport, ButtonsAreNumberedInExportOrderAndCutFromTheOutput) {
    testkit::TempFolder root;
    const QString folder = root.file("Exports");  // gone: it is made
    StopAt progress;
    const ButtonExportResult r =
        exportButtonImages(sampleObjects(), sampleOutput(), {"b", "", 0, 0}, folder, 90, progress);
    // Only the visible objects of kind 2, objects 1 and 4, are exported; they are numbered 1 and 2
    // in export order, so object 4 becomes b2.bmp.
    EXPECT_EQ(r.written, 2);
    EXPECT_TRUE(r.failed.isEmpty());
    EXPECT_EQ(progress.shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(filesIn(folder), (QStringList{"b1.bmp", "b2.bmp"}));
    // b2.bmp must hold exactly object 4's 5x4 rectangle at 10,2, cut from the output.
    EXPECT_TRUE(testkit::imagesMatch(sampleOutput().copy(10, 2, 5, 4),
                                     QImage(folder + "/b2.bmp").convertToFormat(QImage::Format_RGB32)));
    EXPECT_EQ(buttonExportMessage(r), "2 Buttons exported.");
}

TEST(ButtonExport, JpegFilesAtTheChosenQuality) {
    testkit::TempFolder root;
    StopAt progress;
    std::vector<ExportObject> big{{2, true, QRect(0, 0, 20, 10), "Big"}};
    // Quality 5 against quality 100: the full 20x10 size is kept, and the file at 100 comes out
    // larger.
    exportButtonImages(big, sampleOutput(), {"", "-lo", -1, 1}, root.path(), 5, progress);
    exportButtonImages(big, sampleOutput(), {"", "-hi", -1, 1}, root.path(), 100, progress);
    EXPECT_EQ(filesIn(root.path()), (QStringList{"Big-hi.jpg", "Big-lo.jpg"}));
    EXPECT_EQ(QImage(root.file("Big-lo.jpg")).size(), QSize(20, 10));
    EXPECT_GT(QFile(root.file("Big-hi.jpg")).size(), QFile(root.file("Big-lo.jpg")).size());
}

TEST(ButtonExport, TheSameCaptionTwiceReplacesTheEarlierFile) {
    testkit::TempFolder root;
    StopAt progress;
    std::vector<ExportObject> twins{{2, true, QRect(0, 0, 2, 2), "Go"}, {2, true, QRect(5, 5, 3, 3), "Go"}};
    const ButtonExportResult r = exportButtonImages(twins, sampleOutput(), {"", "", -1, 0}, root.path(), 90, progress);
    EXPECT_EQ(r.written, 2);
    // Both buttons are named Go.bmp; both writes count, and the second one, 3x3, is the file that
    // remains.
    EXPECT_EQ(filesIn(root.path()), QStringList{"Go.bmp"});
    EXPECT_EQ(QImage(root.file("Go.bmp")).size(), QSize(3, 3));
}

TEST(ButtonExport, AStopBeforeTheThirdButtonLeavesTwoFiles) {
    testkit::TempFolder root;
    std::vector<ExportObject> three{{2, true, QRect(0, 0, 2, 2), ""}, {2, true, QRect(2, 0, 2, 2), ""},
                                    {2, true, QRect(4, 0, 2, 2), ""}};
    // Stops when asked to start button 3, after buttons 1 and 2 have already been written.
    StopAt progress(3);
    const ButtonExportResult r = exportButtonImages(three, sampleOutput(), {"", "", 0, 0}, root.path(), 90, progress);
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(filesIn(root.path()), (QStringList{"1.bmp", "2.bmp"}));
    EXPECT_EQ(buttonExportMessage(r), "2 Buttons exported.");
}

TEST(ButtonExport, NoButtonsWritesNothing) {
    testkit::TempFolder root;
    StopAt progress;
    const ButtonExportResult r = exportButtonImages({}, sampleOutput(), {"", "", 0, 0}, root.path(), 90, progress);
    EXPECT_TRUE(filesIn(root.path()).isEmpty());
    EXPECT_EQ(buttonExportMessage(r), "0 Buttons exported.");
}

TEST(ButtonExport, AFileThatCannotBeWrittenIsCountedAndReportedNotExported) {
    testkit::TempFolder root;
    // A folder named 1.bmp blocks the write of the first file.
    ASSERT_TRUE(QDir(root.path()).mkpath("1.bmp"));  // a folder where the first file should go
    StopAt progress;
    std::vector<ExportObject> two{{2, true, QRect(0, 0, 2, 2), ""}, {2, true, QRect(2, 0, 2, 2), ""}};
    const ButtonExportResult r = exportButtonImages(two, sampleOutput(), {"", "", 0, 0}, root.path(), 90, progress);
    // The failure does not stop the export: button 2 is still written.
    EXPECT_EQ(r.written, 1);
    ASSERT_EQ(r.failed.size(), 1);
    EXPECT_TRUE(r.failed[0].startsWith(root.file("1.bmp")));
    EXPECT_TRUE(QFile::exists(root.file("2.bmp")));
    const QString message = buttonExportMessage(r);
    // The message adds a failure count and the failing paths after the count of buttons written.
    EXPECT_TRUE(message.startsWith("1 Buttons exported.\n\n1 Buttons could not be written:\n" + root.file("1.bmp")))
        << message.toStdString();
}

TEST(ButtonExport, AnExportsFolderThatCannotBeMadeFailsEveryButton) {
    testkit::TempFolder root;
    // A plain file named Exports means the folder cannot be made.
    root.write("Exports", "a file");
    StopAt progress;
    const ButtonExportResult r =
        exportButtonImages(sampleObjects(), sampleOutput(), {"", "", 0, 0}, root.file("Exports"), 90, progress);
    EXPECT_EQ(r.written, 0);
    // Both exportable buttons fail; the hidden button and the display area are not counted.
    EXPECT_EQ(r.failed.size(), 2);
}

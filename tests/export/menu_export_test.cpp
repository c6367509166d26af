// The menu export driver over a recording host.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "designer/export/export_step_rules.h"
#include "designer/export/exported_menu_file.h"
#include "designer/export/menu_export.h"
#include "menufile/menu_file.h"
#include "recording_export_host.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

using namespace imageout;
using exporttest::RecordingExportHost;

namespace {

// A document of 12 x 10 pixels with two visible buttons, a hidden one and a display area, a kit
// folder holding every player file, and an empty export folder.
class MenuExport : public ::testing::Test {
protected:
    // Each player file is written into the kit holding its own name as bytes; a later test relies
    // on this content to tell the kit's editor from another file of that name. Only the editor
    // program gets the owner's execute bit, which the export must carry over.
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath("kit"));
        for (const QString& f : playerFiles()) {
            root.write("kit/" + f, f.toUtf8());
            if (f == kEditorProgram) QFile::setPermissions(root.file("kit/" + f), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The export folder does not exist yet, so each run has to create it.
        options.nameText = "demo";
        options.folderText = root.file("menus/new");
        options.caption = "Caption";
        options.defaultText = "Text";
        options.playerFiles = playerFiles();
        options.kitFolder = root.file("kit");
        // Each pixel has its own colour (10x, 10y, 200), so a wrongly cut button image shows up in
        // a pixel comparison.
        host.output = QImage(12, 10, QImage::Format_RGB32);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) host.output.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
        // An all-black template holds no key colour, so no pixel is marked transparent unless a
        // test sets one.
        host.templateLayer = QImage(12, 10, QImage::Format_RGB32);
        host.templateLayer.fill(qRgb(0, 0, 0));
        // Kind 2 objects are buttons and kind 3 is the display area, as the later tests show. The
        // hidden button must produce no images, and the second visible button, captioned Exit,
        // reads back with ExitMenu 1.
        host.documentObjects = {{2, true, QRect(1, 1, 4, 3), "&Play"},
                                {3, true, QRect(0, 6, 10, 4), ""},
                                {2, false, QRect(0, 0, 2, 2), "hidden"},
                                {2, true, QRect(6, 1, 4, 3), "Exit"}};
    }
    // Ends in a slash, the form normaliseExportFolder gives, so file paths join by plain
    // concatenation.
    QString exportFolder() const { return root.file("menus/new") + "/"; }
    QString exported(const QString& name) const { return exportFolder() + name; }
    QStringList exportedFiles() const { return QDir(exportFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    ExportEnd run() { return runMenuExport(options, host); }
    // Both helpers index options.steps by step number and must run before run(); uncheck clears a
    // step's tick, and disable makes the step unavailable.
    void uncheck(std::initializer_list<int> boxes) {
        for (int k : boxes) options.steps[static_cast<std::size_t>(k)].checked = false;
    }
    void disable(std::initializer_list<int> boxes) {
        for (int k : boxes) options.steps[static_cast<std::size_t>(k)].enabled = false;
    }

    testkit::TempFolder root;
    MenuExportOptions options;
    RecordingExportHost host;
};

// Gives two names per state letter because the document has two visible buttons: images("btn00",
// "ua") gives the up images of buttons 1 and 2, then their active images.
QStringList images(const QString& prefix, const char* states) {
    QStringList out;
    for (const char* s = states; *s; ++s)
        for (int n = 1; n <= 2; ++n) out << buttonImageName(prefix, n, *s);
    return out;
}

}  // namespace

// With every step on, each smoothing and render is followed by undos that take its changes back,
// so the output ends as it began and the undo stack is empty. Twelve steps are highlighted in
// turn, 0 to 11, and the editor is launched once on the menu file.
TEST_F(MenuExport, AllStepsWriteEveryFileAndTakeEveryRenderBack) {
    const QImage before = host.output;
    ASSERT_EQ(run(), ExportEnd::Finished);
    EXPECT_EQ(host.documentLog(), (QStringList{"smooth", "undo tab 3", "render 1", "smooth", "undo tab 3", "undo tab 3",
                                               "render 2", "smooth", "undo tab 3", "undo tab 3", "launch"}));
    // Files are written in order: the background, then the up, active and down images, and the
    // menu file last.
    EXPECT_EQ(host.written(), QStringList{"demo.bmp"} + images("btn00", "u") + images("btn00", "a") +
                                  images("btn00", "d") + QStringList{"demo.mnu"});
    QStringList expected = QStringList{"demo.bmp", "demo.mnu"} + images("btn00", "uad") + playerFiles();
    expected.sort();
    EXPECT_EQ(exportedFiles(), expected);
    EXPECT_EQ(host.output, before);
    EXPECT_TRUE(host.undoStack.empty());
    EXPECT_TRUE(QFileInfo(exported(kEditorProgram)).permissions() & QFile::ExeOwner);
    ASSERT_EQ(host.launches.size(), 1u);
    EXPECT_EQ(host.launches[0], (platform::LaunchRequest{exported(kEditorProgram), "demo.mnu", {}, false}));
    EXPECT_EQ(host.messages.back(), "Your menu/ menu components have been created!");
    EXPECT_EQ(host.highlights, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_TRUE(host.commandsDisabled);
    EXPECT_FALSE(host.restored);
}

// Each case unchecks or disables steps on a copy of the options and runs against a fresh host, so
// no case sees another case's state.
TEST_F(MenuExport, StepTable) {
    struct Case {
        const char* name;
        std::vector<int> unchecked, disabled;
        bool rendersPush;
        QStringList documentLog;
        QStringList images;
    };
    const std::vector<Case> cases = {
        {"no corner smoothing before the up images", {0}, {}, true,
         {"render 1", "smooth", "undo tab 3", "undo tab 3", "render 2", "smooth", "undo tab 3", "undo tab 3", "launch"},
         images("btn00", "uad")},
        {"active without smoothing stays in the output", {4}, {}, true,
         {"smooth", "undo tab 3", "render 1", "render 2", "smooth", "undo tab 3", "undo tab 3", "launch"},
         images("btn00", "uad")},
        {"active group switched off", {3}, {4, 5}, true,
         {"smooth", "undo tab 3", "render 2", "smooth", "undo tab 3", "undo tab 3", "launch"}, images("btn00", "ud")},
        {"down group switched off", {6}, {7, 8}, true,
         {"smooth", "undo tab 3", "render 1", "smooth", "undo tab 3", "undo tab 3", "launch"}, images("btn00", "ua")},
        {"renders that change nothing are not undone", {}, {}, false,
         {"smooth", "render 1", "smooth", "render 2", "smooth", "launch"}, images("btn00", "uad")},
        {"no menu file and no editor", {1}, {9, 11}, true,
         {"smooth", "undo tab 3", "render 1", "smooth", "undo tab 3", "undo tab 3", "render 2", "smooth", "undo tab 3",
          "undo tab 3"},
         images("btn00", "uad")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuExportOptions o = options;
        for (int k : c.unchecked) o.steps[static_cast<std::size_t>(k)].checked = false;
        for (int k : c.disabled) o.steps[static_cast<std::size_t>(k)].enabled = false;
        RecordingExportHost h;
        h.output = host.output;
        h.templateLayer = host.templateLayer;
        h.documentObjects = host.documentObjects;
        // With rendersPush false, nothing done in the document leaves an undo entry, and the log
        // shows no undo at all.
        h.rendersPush = c.rendersPush;
        ASSERT_EQ(runMenuExport(o, h), ExportEnd::Finished);
        EXPECT_EQ(h.documentLog(), c.documentLog);
        QStringList written = h.written();
        // The background and the menu file are always written, so only button images are compared.
        written.removeAll("demo.bmp");
        written.removeAll("demo.mnu");
        QStringList want = c.images;
        std::sort(want.begin(), want.end());
        std::sort(written.begin(), written.end());
        // Each export starts a new set, so compare the names without their set number.
        for (QString& w : written) w.replace(QRegularExpression("^btn\\d\\d"), "btn00");
        EXPECT_EQ(written, want);
    }
}

// With the active group off, the menu file's active image names the up image, while the down image
// keeps its own file.
TEST_F(MenuExport, TheMenuFileNamesTheUpImageForStatesThatWereNotSaved) {
    uncheck({3});
    disable({4, 5});
    ASSERT_EQ(run(), ExportEnd::Finished);
    const menufile::LoadMenuResult menu = menufile::LoadMenu(exportFolder(), "demo.mnu");
    ASSERT_TRUE(menu.ok()) << menu.message.toStdString();
    ASSERT_EQ(menu.menu.BtnCnt(), 2);
    EXPECT_EQ(menu.menu.buttons[0].ActiveImage, "btn0001u.bmp");
    EXPECT_EQ(menu.menu.buttons[0].DownImage, "btn0001d.bmp");
    EXPECT_EQ(menu.menu.buttons[1].left, 6);
    EXPECT_EQ(menu.menu.buttons[1].ExitMenu, 1);
    EXPECT_EQ(QRect(menu.menu.textLeft, menu.menu.textTop, menu.menu.textWidth, menu.menu.textHeight), QRect(6, 12, 0, 0));
}

// The first run takes set btn00, so the second must choose btn01, leave the first set's files in
// place and rewrite the menu file to point at the new set.
TEST_F(MenuExport, ASecondExportIntoTheSameFolderStartsANewSet) {
    ASSERT_EQ(run(), ExportEnd::Finished);
    RecordingExportHost second;
    second.output = host.output;
    second.documentObjects = host.documentObjects;
    ASSERT_EQ(runMenuExport(options, second), ExportEnd::Finished);
    EXPECT_TRUE(second.written().contains("btn0101u.bmp"));
    EXPECT_TRUE(QFile::exists(exported("btn0001u.bmp")));
    const menufile::LoadMenuResult menu = menufile::LoadMenu(exportFolder(), "demo.mnu");
    ASSERT_TRUE(menu.ok());
    EXPECT_EQ(menu.menu.buttons[0].UpImage, "btn0101u.bmp");
    EXPECT_EQ(menu.menu.buttons[1].DownImage, "btn0102d.bmp");
}

TEST(MenuExportRules, ButtonFilePrefixIsTheFirstFreeSet) {
    std::set<QString> present;
    auto exists = [&present](const QString& f) { return present.count(f) > 0; };
    // Only the up image of button 1 decides whether a set is taken, so btn0201a.bmp does not
    // count; with sets 00 and 01 taken the answer is btn02.
    EXPECT_EQ(buttonFilePrefix(exists), "btn00");
    present = {"btn0001u.bmp", "btn0101u.bmp", "btn0201a.bmp"};
    EXPECT_EQ(buttonFilePrefix(exists), "btn02");
    present.clear();
    // Once sets 00 to 99 are all taken, the set number grows to three digits.
    for (int k = 0; k < 100; ++k) present.insert(QStringLiteral("btn%1").arg(k, 2, 10, QLatin1Char('0')) + "01u.bmp");
    EXPECT_EQ(buttonFilePrefix(exists), "btn100");
}

// The 4 x 3 button at (10, 8) runs past the 12 x 10 output by two columns and one row. Only the 2
// x 2 part inside is copied, and the rest must be black.
TEST_F(MenuExport, ButtonImagesAreCutFromTheOutputAndBlackOutsideIt) {
    host.documentObjects = {{2, true, QRect(10, 8, 4, 3), "edge"}};
    // Only the up images, without smoothing, are written, so the file holds unchanged output
    // pixels.
    uncheck({0, 3, 6});
    disable({4, 5, 7, 8});
    ASSERT_EQ(run(), ExportEnd::Finished);
    QImage up(exported("btn0001u.bmp"));
    ASSERT_FALSE(up.isNull());
    QImage expected(4, 3, QImage::Format_RGB32);
    expected.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) expected.setPixel(x, y, host.output.pixel(10 + x, 8 + y));
    EXPECT_TRUE(testkit::imagesMatch(expected, up.convertToFormat(QImage::Format_RGB32)));
}

TEST(MenuExportRules, TransparencyMarksExactlyTheKeyPixelsGreen) {
    const testkit::Legend legend{{'.', qRgb(1, 2, 3)},    {'k', qRgb(255, 0, 255)}, {'n', qRgb(254, 0, 255)},
                                 {'o', qRgb(90, 90, 90)}, {'G', qRgb(0, 255, 0)}};
    // Only pixels whose template colour equals the key turn green; n differs from the key by one
    // in red and is not marked. The template has three rows and the output four, so the last
    // output row is untouched.
    const QImage templ = testkit::imageFromGrid({"kk.n", ".k..", "...k"}, legend);
    const QImage output = testkit::imageFromGrid({"oooo", "oooo", "oooo", "oooo"}, legend);
    const QImage marked = markTransparency(output, templ, qRgb(255, 0, 255));
    EXPECT_EQ(testkit::gridOf(marked, legend), "GGoo\noGoo\noooG\noooo");
}

TEST_F(MenuExport, TheBackgroundIsMarkedFromAFreshSnapshotAndTheOutputTabComesBack) {
    // Two template pixels take the host's key colour, so exactly those places must turn green in
    // the background.
    options.transparency = true;
    host.templateLayer.setPixel(3, 4, host.key);
    host.templateLayer.setPixel(0, 0, host.key);
    ASSERT_EQ(run(), ExportEnd::Finished);
    // The snapshot comes after the smoothing and before its undo, so the background carries the
    // smoothing.
    EXPECT_EQ(host.documentLog().mid(0, 3), (QStringList{"smooth", "snapshot", "undo tab 3"}));
    EXPECT_TRUE(host.highlights.contains("-1"));
    QImage background(exported("demo.bmp"));
    ASSERT_EQ(background.size(), QSize(12, 10));
    EXPECT_EQ(background.pixel(3, 4), qRgb(0, 255, 0));
    EXPECT_EQ(background.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(background.pixel(1, 0), qRgb(1, 1, 1));  // the smoothing of step 0 is in the background
    const menufile::LoadMenuResult menu = menufile::LoadMenu(exportFolder(), "demo.mnu");
    ASSERT_TRUE(menu.ok());
    EXPECT_EQ(menu.menu.TransColor, 10);
}

TEST_F(MenuExport, AStoppedRenderEndsTheExportSilently) {
    host.stopAtRender = 2;  // the active buttons
    // Stopping at the second render ends with Stopped once the background and up images are
    // written, with no success message and no restoring of the document.
    ASSERT_EQ(run(), ExportEnd::Stopped);
    EXPECT_EQ(host.documentLog(), (QStringList{"smooth", "undo tab 3", "render 1"}));
    EXPECT_EQ(host.written(), QStringList{"demo.bmp"} + images("btn00", "u"));
    EXPECT_FALSE(host.messages.contains("Your menu/ menu components have been created!"));
    EXPECT_FALSE(host.restored);
}

TEST_F(MenuExport, AFailedWriteIsReportedByNameStopsAndPutsTheDocumentBack) {
    const QImage before = host.output;
    // An undo entry that exists before the export checks that putting the document back removes
    // only the export's own changes.
    host.undoStack = {QImage(1, 1, QImage::Format_RGB32)};
    // The second button's active image fails, so nothing after it runs: no second render and no
    // launch.
    host.failingWrites = {"btn0002a.bmp"};
    ASSERT_EQ(run(), ExportEnd::Failed);
    EXPECT_EQ(host.written().last(), "btn0002a.bmp");
    EXPECT_FALSE(host.log.contains("render 2"));
    EXPECT_FALSE(host.log.contains("launch"));
    ASSERT_FALSE(host.messages.isEmpty());
    // The message names the full path of the failed file and the reason the host gave.
    EXPECT_TRUE(host.messages.last().contains(exported("btn0002a.bmp"))) << host.messages.last().toStdString();
    EXPECT_TRUE(host.messages.last().contains("disk full"));
    EXPECT_TRUE(host.restored);
    EXPECT_EQ(host.output, before);
    EXPECT_EQ(host.undoStack.size(), 1u);
}

TEST_F(MenuExport, AFolderThatCannotBeMadeIsReportedBeforeAnythingRuns) {
    // A plain file named menus blocks the creation of menus/new.
    root.write("menus", "a file where a folder should be");
    ASSERT_EQ(run(), ExportEnd::Failed);
    EXPECT_TRUE(host.log.isEmpty());
    ASSERT_EQ(host.messages.size(), 2);  // the question, then the failure
    EXPECT_TRUE(host.messages[1].contains(exportFolder()));
}

// An existing empty folder is accepted as the export folder.
TEST_F(MenuExport, AnExistingEmptyFolderIsUsed) {
    ASSERT_TRUE(QDir(root.path()).mkpath("menus/new"));
    EXPECT_EQ(run(), ExportEnd::Finished);
    EXPECT_TRUE(QFile::exists(exported("demo.mnu")));
}

TEST_F(MenuExport, NameAndFolderAreCutAndNormalisedAndShown) {
    // The name is cut at its first dot, and the backslash in the folder becomes a slash before the
    // folder is shown and used.
    options.nameText = "demo.menu.mnu";
    options.folderText = root.file("menus") + "\\new";
    ASSERT_EQ(run(), ExportEnd::Finished);
    EXPECT_EQ(host.shownName, "demo");
    EXPECT_EQ(host.shownFolder, exportFolder());
    EXPECT_TRUE(QFile::exists(exported("demo.bmp")));
    EXPECT_EQ(cutMenuName(".menu"), "");
}

// Only a lone ~, or ~ followed by a slash or backslash, means the home folder; ~ann and a~ are
// taken as relative names under it. Backslashes become slashes, .. is resolved, and each result
// ends in one slash.
TEST(ExportFolder, TildeIsTheHomeFolderAndARelativeFolderLiesUnderIt) {
    const QString home = "/home/ann";
    const struct {
        const char* typed;
        const char* folder;
    } cases[] = {
        {"/tmp/a/b", "/tmp/a/b/"},
        {"/tmp/a/b/", "/tmp/a/b/"},
        {"\\tmp\\a\\b", "/tmp/a/b/"},
        {"/tmp/a/../b", "/tmp/b/"},
        {"~", "/home/ann/"},
        {"~/", "/home/ann/"},
        {"~/Menus/one", "/home/ann/Menus/one/"},
        {"~\\Menus", "/home/ann/Menus/"},
        {"Menus", "/home/ann/Menus/"},
        {"Menus/one/", "/home/ann/Menus/one/"},
        {"./Menus", "/home/ann/Menus/"},
        {"~ann", "/home/ann/~ann/"},
        {"a~", "/home/ann/a~/"},
    };
    for (const auto& c : cases) EXPECT_EQ(normaliseExportFolder(c.typed, home), QString(c.folder)) << c.typed;
}

// Each case ends with StayOpen after exactly one message, with nothing logged, commands still
// enabled and no folder made.
TEST_F(MenuExport, MissingEntriesAndCancelWriteNothing) {
    struct Case {
        const char* name;
        const char* folder;
        platform::MsgResult answer;
        const char* message;
    };
    const Case cases[] = {
        {"", "x", platform::MsgResult::Ok, "Please enter a name for the menu."},
        {"demo", "", platform::MsgResult::Ok, "Please enter a location for the menu."},
        {"my/menu", "x", platform::MsgResult::Ok, "A menu name cannot hold any of these characters:\n\\ / : * ? \" < > |"},
        {"a\\b", "x", platform::MsgResult::Ok, "A menu name cannot hold any of these characters:\n\\ / : * ? \" < > |"},
        {"demo", "x", platform::MsgResult::Cancel, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuExportOptions o = options;
        o.nameText = c.name;
        // The case's folder text only says whether a folder is given; the path used lies under
        // root and must never be created.
        if (*c.folder) o.folderText = root.file("never");
        else o.folderText.clear();
        RecordingExportHost h;
        // Cancel answers the confirmation question, so in that case the single message is the
        // question itself, and its text is not checked.
        h.confirmAnswer = c.answer;
        EXPECT_EQ(runMenuExport(o, h), ExportEnd::StayOpen);
        ASSERT_EQ(h.messages.size(), 1);
        if (c.message) {
            EXPECT_EQ(h.messages[0], c.message);
        }
        EXPECT_FALSE(h.commandsDisabled);
        EXPECT_TRUE(h.log.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(root.file("never")));
    }
    // Spaces and parentheses are allowed in a name.
    EXPECT_EQ(menuNameProblem("my menu (2)"), "");
}

// The launch runs only when the editor in the folder was copied this run or holds the same bytes
// as the kit's copy. A launch that finds no file, or no program to run it, adds a message, while a
// general failure adds none. In every case the export still finishes, with the success message
// last.
TEST_F(MenuExport, TheEditorStartsOnlyWhenItIsTheKitsOwnCopy) {
    struct Case {
        const char* name;
        bool copy;
        QByteArray inFolder;  // what stood in the folder before; empty: nothing
        platform::LaunchStatus answer;
        bool launched, message;
    };
    const Case cases[] = {
        {"copied this run", true, "other", platform::LaunchStatus::Started, true, false},
        {"the kit's copy was there", false, kEditorProgram.toUtf8(), platform::LaunchStatus::Started, true, false},
        {"another program of that name", false, "other", platform::LaunchStatus::Started, false, true},
        {"no editor", false, "", platform::LaunchStatus::Started, false, true},
        {"the start finds no file", true, "", platform::LaunchStatus::NotFound, true, true},
        {"no program can run it", true, "", platform::LaunchStatus::NoProgram, true, true},
        {"another failure", true, "", platform::LaunchStatus::Failed, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempFolder target;
        // An empty inFolder leaves the folder without an editor.
        if (!c.inFolder.isEmpty()) target.write(kEditorProgram, c.inFolder);
        MenuExportOptions o = options;
        o.folderText = target.path();
        // This step decides whether the kit, editor included, is copied during this run.
        o.steps[kCopyPlayerFiles].checked = c.copy;
        RecordingExportHost h;
        h.output = host.output;
        h.documentObjects = host.documentObjects;
        h.launchAnswer = c.answer;
        ASSERT_EQ(runMenuExport(o, h), ExportEnd::Finished);
        EXPECT_EQ(h.launches.size(), c.launched ? 1u : 0u);
        const QString launchMessage = "Could not launch: \n" + target.path() + "/" + kEditorProgram;
        EXPECT_EQ(h.messages.contains(launchMessage), c.message);
        EXPECT_EQ(h.messages.back(), "Your menu/ menu components have been created!");
    }
}

// The result is the largest visible kind 3 object by area. Empty rectangles, hidden objects and
// buttons are skipped, a tie between 5 x 4 and 4 x 5 keeps the first, and a later 3 x 3 beats an
// earlier 2 x 2.
TEST(MenuExportRules, TheDisplayAreaIsTheLargestVisibleDisplayObject) {
    using O = ExportObject;
    EXPECT_EQ(findDisplayArea({}), std::nullopt);
    EXPECT_EQ(findDisplayArea({O{3, true, QRect(0, 0, 0, 10), ""}}), std::nullopt);
    EXPECT_EQ(findDisplayArea({O{3, true, QRect(0, 0, 5, 4), ""}, O{3, true, QRect(1, 1, 4, 5), ""},
                               O{3, false, QRect(0, 0, 50, 50), ""}, O{2, true, QRect(0, 0, 40, 40), ""}}),
              QRect(0, 0, 5, 4));
    EXPECT_EQ(findDisplayArea({O{3, true, QRect(0, 0, 2, 2), ""}, O{3, true, QRect(9, 9, 3, 3), ""}}), QRect(9, 9, 3, 3));
}

TEST_F(MenuExport, WithoutADisplayAreaTheExportWarnsAndGoesOn) {
    // Index 1 is the only display object, so the document is left with none; the warning is the
    // second message, after the confirmation question.
    host.documentObjects.erase(host.documentObjects.begin() + 1);
    ASSERT_EQ(run(), ExportEnd::Finished);
    ASSERT_GE(host.messages.size(), 2);
    EXPECT_TRUE(host.messages[1].startsWith("A display area could not be found on the current skin"));
}

// Player files may name folders, which are copied with everything under them. Hidden files come
// along, and a nested file keeps its execute bit.
TEST_F(MenuExport, AKitFolderIsCopiedWithItsSubFolders) {
    // The kit from SetUp is removed so that only the files written here are present.
    QDir(root.path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root.file("kit/runtime/plugins/platforms")));
    root.write("kit/Brisvan", "player");
    root.write("kit/.xdg-volume-info", "icon");
    root.write("kit/runtime/lib.so", "library");
    root.write("kit/runtime/plugins/platforms/x.so", "plugin");
    QFile::setPermissions(root.file("kit/runtime/plugins/platforms/x.so"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    options.playerFiles = {"Brisvan", ".xdg-volume-info", "runtime"};
    ASSERT_EQ(run(), ExportEnd::Finished);
    EXPECT_EQ(testkit::TempFolder::read(exported("Brisvan")), "player");
    EXPECT_EQ(testkit::TempFolder::read(exported(".xdg-volume-info")), "icon");
    EXPECT_EQ(testkit::TempFolder::read(exported("runtime/lib.so")), "library");
    EXPECT_EQ(testkit::TempFolder::read(exported("runtime/plugins/platforms/x.so")), "plugin");
    EXPECT_TRUE(QFileInfo(exported("runtime/plugins/platforms/x.so")).permissions() & QFile::ExeOwner);
}

// Only the listed names that exist in the kit, as files or folders, are kept, in the order given.
TEST(MenuExportRules, TheKitCheckKeepsTheFilesAndFoldersThatAreThere) {
    testkit::TempFolder kit;
    kit.write("click.wav", "x");
    ASSERT_TRUE(QDir(kit.path()).mkpath("runtime"));
    EXPECT_EQ(presentPlayerFiles(kit.path(), {"autorun.inf", "click.wav", "runtime", "qt.conf"}),
              (QStringList{"click.wav", "runtime"}));
}

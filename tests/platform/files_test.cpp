/*
 * Exercises the platform file helpers against real folders made by testkit::TempFolder. It covers
 * whole-file writes and copies, name and path lookup that falls back to another letter case,
 * link-aware containment checks, the choice of user and temp folders, desktop entry text, medium
 * roots and removal of regular files. Most tests build a table of cases and label each check with
 * the case's name, so a failing row names itself. FolderListings counters show how often
 * FolderIndexes reads a folder, which lets the tests check that a cached listing is made at most
 * once and then reused.
 */
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/desktop_registration.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/medium.h"
#include "platform/plain_files.h"
#include "platform/safe_file.h"
#include "platform/testing/fakes.h"
#include "support/folder_listings.h"
#include "support/temp_folder.h"

using namespace platform;

TEST(SafeFile, ReplacesTheOldFileWhole) {
    testkit::TempFolder dir;
    const QString path = dir.write("a.txt", "old contents");
    // ASSERT_TRUE on the result means WriteResult converts to a truth value, which here agrees
    // with its ok field.
    ASSERT_TRUE(writeFileSafely(path, "new"));
    EXPECT_EQ(testkit::TempFolder::read(path), QByteArray("new"));
    // Comparing the whole list of files, not only the contents, is what catches a temporary file
    // left beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"});
}

TEST(SafeFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
    testkit::TempFolder dir;
    // A folder where the file should be, and a missing parent folder: both fail for root too.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    // A directory at the target path cannot be replaced by a file, so the write must fail with a
    // non-empty error text and leave the directory standing.
    const WriteResult onFolder = writeFileSafely(dir.file("taken"), "x");
    EXPECT_FALSE(onFolder.ok);
    EXPECT_FALSE(onFolder.error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("taken")).isDir());
    // A missing parent folder is not created on the way: the write fails instead.
    EXPECT_FALSE(writeFileSafely(dir.file("no/such/folder/a.txt"), "x"));
    // QDir::Files leaves out the "taken" directory, so an empty list shows that neither failed
    // write left a temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

TEST(SafeFile, ACopyKeepsTheExecutableBitAndReplacesAnOlderFileWhole) {
    testkit::TempFolder dir;
    const QString source = dir.write("program", "new program");
    // The source gets owner and group execute bits while the target starts with none, so any
    // execute bit found afterwards came from the source.
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // The older contents are longer than the new ones, so an in-place overwrite that did not
    // truncate would leave a tail; reading back exactly "new program" rules that out.
    const QString target = dir.write("copy", "an older and longer program");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(copyFileSafely(source, target));
    EXPECT_EQ(testkit::TempFolder::read(target), QByteArray("new program"));
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ExeGroup);
    // Only the two named files remain, so the copy leaves no temporary beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"copy", "program"}));
}

TEST(SafeFile, AFailedCopyIsReportedAndLeavesTheOldFile) {
    testkit::TempFolder dir;
    const QString target = dir.write("copy", "old");
    // A missing source fails before the target is touched: it still reads "old".
    EXPECT_FALSE(copyFileSafely(dir.file("missing"), target));
    EXPECT_EQ(testkit::TempFolder::read(target), QByteArray("old"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    // Copying onto a directory fails just as writing onto one does, with a reported error.
    const WriteResult onFolder = copyFileSafely(target, dir.file("taken"));
    EXPECT_FALSE(onFolder.ok);
    EXPECT_FALSE(onFolder.error.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file("taken")).isDir());
}

TEST(FileLookup, ExactNameFirstThenAnyLetterCase) {
    testkit::TempFolder dir;
    dir.write("btn01u.bmp", "a");
    EXPECT_EQ(findInFolder(dir.path(), "btn01u.bmp"), dir.file("btn01u.bmp"));
    EXPECT_EQ(findInFolder(dir.path(), "BTN01U.BMP"), dir.file("btn01u.bmp"));
    // A name matching nothing in any case, and the empty name, both give a null QString.
    EXPECT_EQ(findInFolder(dir.path(), "btn02u.bmp"), QString());
    EXPECT_EQ(findInFolder(dir.path(), ""), QString());
    // Only names in the folder itself: never the folder, its parent or a path.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Each string is looked up from inside sub, where ".." or a leading "../" would reach the
    // parent that holds btn01u.bmp; only bare names are accepted, so each yields nothing.
    for (const char* notBare : {".", "..", "../btn01u.bmp", "./../btn01u.bmp", "/btn01u.bmp"})
        EXPECT_EQ(findInFolder(dir.file("sub"), notBare), QString()) << notBare;
    // Even an absolute path to a file that is in the folder is refused.
    EXPECT_EQ(findInFolder(dir.path(), dir.file("btn01u.bmp")), QString()) << "an absolute path";
    // Once a file with the exact upper-case name exists, it wins over the case-insensitive match
    // on btn01u.bmp.
    dir.write("BTN01U.BMP", "b");
    EXPECT_EQ(findInFolder(dir.path(), "BTN01U.BMP"), dir.file("BTN01U.BMP"));
}

// An index lists its folder once and answers from that listing as the lookup answers: the exact
// name first, then the first name in name order that matches without regard to letter case.
TEST(FileLookup, AFolderIndexAnswersAsTheLookupFromOneListing) {
    testkit::TempFolder dir;
    // Back.BMP and BACK.bmp differ only in letter case, and a dot file and a name outside ASCII,
    // given in UTF-8, are added too, so case folding is tested past plain ASCII.
    for (const char* name : {"btn01u.bmp", "Back.BMP", "BACK.bmp", ".hidden", "\xc3\x9cml\xc3\xa4ut.bmp"})
        dir.write(QString::fromUtf8(name), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Sub"));
    // The folder is listed here, once; every find below answers from this listing.
    const FolderIndex index(dir.path());
    // For "back.bmp" there is no exact name and both Back.BMP and BACK.bmp match in another case;
    // BACK.bmp is expected because "A" (0x41) sorts before "a" (0x61), which puts it first in name
    // order.
    const struct {
        const char* name;
        const char* found;  // empty for none
    } cases[] = {
        {"btn01u.bmp", "btn01u.bmp"}, {"BTN01U.BMP", "btn01u.bmp"}, {"Back.BMP", "Back.BMP"},
        {"BACK.bmp", "BACK.bmp"},     {"back.bmp", "BACK.bmp"},     {".HIDDEN", ".hidden"},
        {"sub", "Sub"},               {"\xc3\xbcML\xc3\x84UT.BMP", "\xc3\x9cml\xc3\xa4ut.bmp"},
        {"none.bmp", ""},             {"", ""},                     {".", ""},
        {"..", ""},                   {"Sub/x", ""},                {"../btn01u.bmp", ""},
    };
    // Each row is checked against both the index and findInFolder, so the two must agree case by
    // case.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // An empty expected name becomes a null QString, the value both lookups return for no
        // match.
        const QString found = *c.found ? dir.file(QString::fromUtf8(c.found)) : QString();
        EXPECT_EQ(index.find(name), found) << c.name;
        EXPECT_EQ(findInFolder(dir.path(), name), found) << c.name;
    }
    // Answers come from the listing alone: a file added later is not seen.
    dir.write("late.bmp", "x");
    // The index was built before late.bmp existed, so it misses the file even though it is on
    // disk.
    EXPECT_EQ(index.find("LATE.BMP"), QString());
    EXPECT_EQ(FolderIndex(dir.path()).find("LATE.BMP"), dir.file("late.bmp"));
    // An index of a missing folder is simply empty and finds nothing.
    EXPECT_EQ(FolderIndex(dir.file("none")).find("a.bmp"), QString());
}

// The indexes of one task find names as findInFolder does; a folder is listed only for a name
// not there in its own letter case, and at most once.
TEST(FileLookup, FolderIndexesListEachFolderOnce) {
    testkit::TempFolder dir;
    for (const char* name : {"btn01u.bmp", "Back.BMP", "BACK.bmp"}) dir.write(name, "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Sub"));
    dir.write("Sub/a.txt", "x");
    // take() returns how many times that folder was listed since the previous take.
    testkit::FolderListings top(dir.path()), sub(dir.file("Sub"));
    FolderIndexes indexes;
    EXPECT_EQ(indexes.find(dir.path(), "btn01u.bmp"), dir.file("btn01u.bmp"));
    // A name in its exact letter case is found without listing the folder at all.
    EXPECT_EQ(top.take(), 0);
    const struct {
        const char* name;
        const char* found;  // empty for none
    } cases[] = {
        {"BTN01U.BMP", "btn01u.bmp"}, {"back.bmp", "BACK.bmp"}, {"Back.BMP", "Back.BMP"}, {"SUB", "Sub"},
        {"none.bmp", ""},             {"..", ""},               {"Sub/a.txt", ""},        {"", ""},
    };
    // In the first round all the folded and missing names together list the top folder once; the
    // second round answers from that listing alone.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases)
            EXPECT_EQ(indexes.find(dir.path(), c.name), *c.found ? dir.file(c.found) : QString()) << c.name;
        EXPECT_EQ(top.take(), round == 0 ? 1 : 0);
    }
    // findInFolder must give the same answers; whatever listings it makes are then discarded by
    // the take that follows, so the later count sees only the index's work.
    for (const auto& c : cases)
        EXPECT_EQ(findInFolder(dir.path(), c.name), *c.found ? dir.file(c.found) : QString()) << c.name;
    top.take();
    // findPath takes backslashes and folds each part, "sub" to Sub and "A.TXT" to a.txt; over both
    // rounds Sub is listed once and the top folder not again, as its listing is kept.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(indexes.findPath(dir.path(), "sub\\A.TXT"), dir.file("Sub/a.txt"));
    EXPECT_EQ(sub.take(), 1);
    EXPECT_EQ(top.take(), 0);
    // Answers in another letter case come from the listing: a file added later is found by its
    // own name only.
    dir.write("late.bmp", "x");
    // LATE.BMP can only be matched through the cached listing, which predates the file; the exact
    // name is checked on disk and found.
    EXPECT_EQ(indexes.find(dir.path(), "LATE.BMP"), QString());
    EXPECT_EQ(indexes.find(dir.path(), "late.bmp"), dir.file("late.bmp"));
}

TEST(FileLookup, APathIsFoundPartByPartExactFirst) {
    testkit::TempFolder dir;
    // Docs and docs are separate folders, each with a readme in its own letter case, so exact
    // matches must be preferred part by part.
    QDir(dir.path()).mkpath("Docs/Old");
    QDir(dir.path()).mkpath("docs");
    QDir(dir.path()).mkpath("Empty");
    dir.write("Docs/ReadMe.txt", "a");
    dir.write("Docs/Old/a.pdf", "a");
    dir.write("docs/readme.txt", "b");
    struct Case {
        const char* name;
        QString path;
        QString found;  // below the folder; empty for none
    };
    // A trailing separator keeps a trailing slash on the result and must name a folder; ".." may
    // climb only while the path stays at or below the folder, even for a moment; "." and "Docs/.."
    // reach the folder itself, which is not an answer.
    const Case cases[] = {
        {"exact", "Docs/ReadMe.txt", "Docs/ReadMe.txt"},
        {"exact, with backslashes", "Docs\\ReadMe.txt", "Docs/ReadMe.txt"},
        {"the other exact one", "docs\\readme.txt", "docs/readme.txt"},
        {"every part in another case", "DOCS\\OLD\\A.PDF", "Docs/Old/a.pdf"},
        {"a later part in another case", "Docs/README.TXT", "Docs/ReadMe.txt"},
        {"empty parts skipped", "\\Docs\\\\Old\\a.pdf", "Docs/Old/a.pdf"},
        {"a folder, named as one", "empty\\", "Empty/"},
        {"a file named as a folder", "Docs\\ReadMe.txt\\", ""},
        {"a missing part", "Docs/New/a.pdf", ""},
        {"the folder a part stands in", ".\\Docs\\.\\ReadMe.txt", "Docs/ReadMe.txt"},
        {"the folder it stands in, with slashes", "./docs/./README.TXT", "docs/readme.txt"},
        {"a parent folder that comes back", "Docs/Old/../../Docs/ReadMe.txt", "Docs/ReadMe.txt"},
        {"a parent folder above the folder", "../x", ""},
        {"a parent folder that goes above it on the way", "Docs/../../x/../Docs/ReadMe.txt", ""},
        {"the folder itself", ".", ""},
        {"the folder itself, by its parent", "Docs/..", ""},
        {"nothing", "", ""},
    };
    // Reusing one FolderIndexes for every row shows that listings cached by earlier rows never
    // change a later answer.
    FolderIndexes indexes;  // kept from case to case
    for (const Case& c : cases) {
        const QString found = c.found.isEmpty() ? QString() : dir.file(c.found);
        EXPECT_EQ(findPathInFolder(dir.path(), c.path), found) << c.name;
        EXPECT_EQ(indexes.findPath(dir.path(), c.path), found) << c.name;
    }
}

// A path may climb out of the folder it starts from as far as a floor above it, never further.
TEST(FileLookup, AParentFolderStopsAtTheFloor) {
    testkit::TempFolder dir;
    QDir(dir.path()).mkpath("Menu");
    QDir(dir.path()).mkpath("Setup");
    dir.write("Setup/Install.sh", "a");
    // Lookups start in Menu with the test folder as floor, so one ".." is allowed and a second one
    // is not.
    const QString menu = dir.file("Menu");
    struct Case {
        const char* name;
        QString path;
        QString found;  // below the floor; empty for none
    };
    // "above the floor and back" climbs past the floor and re-enters it by name; it is refused
    // although it would end below the floor.
    const Case cases[] = {
        {"up to the floor and down", "..\\setup\\install.sh", "Setup/Install.sh"},
        {"up and back", "../Menu/../Setup/./Install.sh", "Setup/Install.sh"},
        {"the floor's folder", "..\\Setup\\", "Setup/"},
        {"above the floor", "../../x", ""},
        {"above the floor and back", "../../" + QFileInfo(dir.path()).fileName() + "/Setup/Install.sh", ""},
    };
    FolderIndexes indexes;
    for (const Case& c : cases) {
        const QString found = c.found.isEmpty() ? QString() : dir.file(c.found);
        // The third argument is the floor; without it the starting folder itself is the limit.
        EXPECT_EQ(findPathInFolder(menu, c.path, dir.path()), found) << c.name;
        EXPECT_EQ(indexes.findPath(menu, c.path, dir.path()), found) << c.name;
    }
    // A floor with a trailing separator is the same floor.
    EXPECT_EQ(findPathInFolder(menu + "/", "../Setup/Install.sh", dir.path() + "/"), dir.file("Setup/Install.sh"));
}

TEST(FileLookup, APathLiesWithinAFolderOnceItsLinksAreResolved) {
    testkit::TempFolder dir, outside;
    QDir(dir.path()).mkpath("medium/Docs");
    dir.write("medium/Docs/a.txt", "a");
    outside.write("b.txt", "b");
    // out links to a folder outside, b.txt to a file outside, a.txt to a file inside, and alias to
    // medium itself.
    ASSERT_TRUE(QFile::link(outside.path(), dir.file("medium/out")));
    ASSERT_TRUE(QFile::link(outside.file("b.txt"), dir.file("medium/b.txt")));
    ASSERT_TRUE(QFile::link(dir.file("medium/Docs/a.txt"), dir.file("medium/a.txt")));
    ASSERT_TRUE(QFile::link(dir.file("medium"), dir.file("alias")));
    const QString medium = dir.file("medium");
    struct Case {
        const char* name;
        QString path;
        bool within;
    };
    // medium2 shares medium's name as a prefix but is not inside it, so containment goes by whole
    // path parts, not string prefix; a missing path never lies within.
    const Case cases[] = {
        {"a file", medium + "/Docs/a.txt", true},
        {"a folder named as one", medium + "/Docs/", true},
        {"the folder itself", medium, true},
        {"a link that stays", medium + "/a.txt", true},
        {"through a link of the folder", dir.file("alias/Docs/a.txt"), true},
        {"a file linked out", medium + "/b.txt", false},
        {"through a folder linked out", medium + "/out/b.txt", false},
        {"a folder linked out", medium + "/out", false},
        {"up and out", medium + "/Docs/../..", false},
        {"a folder beginning with the same name", dir.file("medium2"), false},
        {"missing", medium + "/none.txt", false},
    };
    // medium2 is made before any check runs, so the prefix row compares against a real folder.
    QDir(dir.path()).mkpath("medium2");
    for (const Case& c : cases) EXPECT_EQ(liesWithin(c.path, medium), c.within) << c.name;
    // With both sides reached through the alias link, containment still holds.
    EXPECT_TRUE(liesWithin(dir.file("alias/Docs"), dir.file("alias")));
    // Any existing path lies within the root folder.
    EXPECT_TRUE(liesWithin(outside.file("b.txt"), "/"));
}

TEST(Folders, PrivateTempFolderIsOwnerOnlyAndEndsInASlash) {
    const QString temp = privateTempFolder();
    ASSERT_FALSE(temp.isEmpty());
    EXPECT_TRUE(temp.endsWith('/'));
    // A second call returns the very same path.
    EXPECT_EQ(temp, privateTempFolder());
    const QFileInfo info(temp);
    EXPECT_TRUE(info.isDir());
    // No group or other permission bits may be set.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // The folder is one of its own, not the system temp folder.
    EXPECT_NE(QDir(temp).absolutePath(), QDir::tempPath());
}

TEST(Folders, AProgramKeepsItsFilesInItsOwnFolderOnlyWhenItCanWriteThere) {
    testkit::TempFolder root;
    // plain is an empty folder, kept already has Effects, blocked has a file named Templates where
    // a sub-folder would go, and file is a regular file where the program folder should be.
    QDir(root.path()).mkpath("plain");
    QDir(root.path()).mkpath("kept/Effects");
    QDir(root.path()).mkpath("blocked");
    root.write("blocked/Templates", "a file where a folder should be");
    root.write("file", "a file where the program folder should be");
    const QStringList subfolders{"Templates", "Effects"};
    const QString config = root.file("config"), data = root.file("data");
    const struct {
        const char* program;
        bool portable;
    } cases[] = {
        {"plain", true}, {"kept", true}, {"blocked", false}, {"file", false}, {"file/below", false}, {"missing", false},
    };
    // A portable program keeps settings and files in its own folder; otherwise they go to the
    // config and data folders passed in. file/below and missing both fall back.
    for (const auto& c : cases) {
        const QString program = root.file(c.program);
        const platform::UserFolders f = platform::chooseUserFolders(program, subfolders, config, data);
        EXPECT_EQ(f.portable, c.portable) << c.program;
        EXPECT_EQ(f.settings, c.portable ? program : config) << c.program;
        EXPECT_EQ(f.files, c.portable ? program : data) << c.program;
    }
    // Asking for Effects alone, the file named Templates in blocked no longer matters, so that
    // folder qualifies.
    EXPECT_TRUE(platform::chooseUserFolders(root.file("blocked"), {"Effects"}, config, data).portable)
        << "only the named sub-folders count";
}

TEST(Folders, ProgramFolderCanBeSetForTests) {
    const QString real = programFolder();
    {
        // The override sets the program folder for the block's lifetime and puts back the earlier
        // value when it leaves scope, as the check after the block shows.
        const platform::ScopedOverride<QString> moved{setProgramFolder, QStringLiteral("/opt/x")};
        EXPECT_EQ(programFolder(), "/opt/x");
    }
    EXPECT_EQ(programFolder(), real);
    EXPECT_FALSE(programFolder().isEmpty());
    // joinPath adds a single slash whether or not the first part already ends in one.
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
    EXPECT_EQ(withTrailingSlash("/a"), "/a/");
}

TEST(DesktopRegistration, EntriesQuoteThePathAndEscapeTheirText) {
    const platform::DesktopProgram program{QStringLiteral("demo"), QStringLiteral("Demo"), QStringLiteral("A demo"),
                                           QStringLiteral("Graphics;"),
                                           {{QStringLiteral("application/x-demo"), QStringLiteral("Demo <file> & more"),
                                             QStringLiteral("*.dmo")}}};
    // The path holds a space, double quotes, a dollar sign, backquotes and a backslash, each of
    // which needs escaping inside a quoted Exec value.
    const QByteArray entry = platform::desktopEntry(program, QStringLiteral("/opt/a \"b\" $c`d`\\e/Demo"));
    // Each of those characters gets a backslash, the whole path is in double quotes, and %f
    // follows for the file argument.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/a \\\"b\\\" \\$c\\`d\\`\\\\e/Demo\" %f\n")) << entry.constData();
    EXPECT_TRUE(entry.contains("MimeType=application/x-demo;\n"));
    const QByteArray xml = platform::mimePackageXml(program);
    // The type's description has <, > and & escaped as XML entities.
    EXPECT_TRUE(xml.contains("<comment>Demo &lt;file&gt; &amp; more</comment>")) << xml.constData();

    testkit::TempFolder dir;
    // Files go under the given folder: the package in mime/packages named by the program's id, the
    // entry in applications.
    ASSERT_TRUE(platform::registerDesktopProgram(dir.path(), program, QStringLiteral("/x")));
    EXPECT_EQ(testkit::TempFolder::read(dir.file("mime/packages/demo.xml")), xml);
    EXPECT_TRUE(QFileInfo::exists(dir.file("applications/demo.desktop")));
}

TEST(Medium, RootIsTheMountPointHoldingTheFolderUnlessATestSetsIt) {
    testkit::TempFolder dir;
    // The root is a prefix of the folder and one of the mounted roots.
    const QString root = platform::mediumRootOf(dir.path());
    EXPECT_TRUE(dir.path().startsWith(root)) << root.toStdString();
    EXPECT_TRUE(platform::volumes().mountedRoots().contains(root)) << root.toStdString();
    {
        // The fake volume list holds one root for its lifetime, and every folder maps to it,
        // whether or not it lies below it.
        platform::fakes::ScopedFixedVolumes disc(QStringLiteral("/media/cdrom"));
        EXPECT_EQ(platform::mediumRootOf(dir.path()), "/media/cdrom");
        EXPECT_EQ(platform::volumes().mountedRoots(), QStringList{"/media/cdrom"});
    }
    EXPECT_EQ(platform::mediumRootOf(dir.path()), root);
}

TEST(PlainFiles, RemovesOnlyARegularFileByItsBareName) {
    testkit::TempFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const QString file = folder.write(QStringLiteral("a.bmp"), "x");
    folder.write(QStringLiteral("sub/b.bmp"), "x");
    // A symbolic link to the regular file a.bmp.
    ASSERT_TRUE(QFile::link(file, folder.file(QStringLiteral("link.bmp"))));
    using platform::RemoveOutcome;
    // The link, a folder, a name with a slash and ".." are refused untouched; a missing name is
    // Vanished; a.bmp is Removed the first time and Vanished the second, so the row order matters.
    const struct {
        const char* name;
        RemoveOutcome outcome;
    } cases[] = {
        {"link.bmp", RemoveOutcome::NotRegular},  {"sub", RemoveOutcome::NotRegular},
        {"sub/b.bmp", RemoveOutcome::NotRegular}, {"..", RemoveOutcome::NotRegular},
        {"none.bmp", RemoveOutcome::Vanished},    {"a.bmp", RemoveOutcome::Removed},
        {"a.bmp", RemoveOutcome::Vanished},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::removeRegularFile(folder.path(), QString::fromLatin1(c.name)), c.outcome) << c.name;
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("sub/b.bmp"))));
    // The link itself survives as a link, though its target is now gone.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("link.bmp"))).isSymLink());
    // A missing folder gives Failed rather than Vanished.
    EXPECT_EQ(platform::removeRegularFile(folder.file(QStringLiteral("missing")), QStringLiteral("a.bmp")),
              RemoveOutcome::Failed);
}

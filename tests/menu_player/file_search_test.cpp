// The search for a file that is not where its command says stays on the player's medium.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "menu_player/file_search.h"
#include "support/temp_folder.h"

using namespace brisvan;

namespace {

// A medium: its root, a player folder and some folders with files.
class FileSearchTest : public ::testing::Test {
protected:
    testkit::TempFolder medium;
    QString root() const { return medium.path(); }
    QString player() const { return medium.file("menu"); }

    FileSearchTest() {
        for (const char* d : {"menu", "Docs/Old", "a/b/c/d", "deep"}) QDir(root()).mkpath(d);
        medium.write("menu/Beside.txt", "x");
        medium.write("Docs/Old/Kept.txt", "x");
        medium.write("Docs/Moved.txt", "x");
        medium.write("a/b/c/d/Deep.TXT", "x");
    }
    QStringList listing() const {
        QStringList out;
        QDir d(root());
        for (const QString& e : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) out << e;
        return out;
    }
};

}  // namespace

TEST_F(FileSearchTest, CandidatesComeBeforeTheWalk) {
    struct Case {
        const char* name;
        QString driveLess;
        QString found;  // relative to the medium, empty for none
    };
    const Case cases[] = {
        {"beside the player", "\\Nowhere\\Beside.txt", "menu/Beside.txt"},
        {"a leading folder dropped", "\\CD\\Docs\\Moved.txt", "Docs/Moved.txt"},
        {"a trailing folder dropped", "\\Docs\\Gone\\Moved.txt", "Docs/Moved.txt"},
        {"found by the walk, any case", "\\x\\deep.txt", "a/b/c/d/Deep.TXT"},
        {"nowhere", "\\x\\none.txt", ""},
        {"no file name", "\\Docs\\", ""},
        // Long commands: only candidates short enough for a local path are tried.
        {"many leading folders dropped", QString("\\x").repeated(16384) + "\\Docs\\Moved.txt", "Docs/Moved.txt"},
        {"many trailing folders dropped", "\\Docs" + QString("\\x").repeated(16384) + "\\Moved.txt", "Docs/Moved.txt"},
        {"long and nowhere", QString("\\x").repeated(16384) + "\\none.txt", ""},
    };
    for (const Case& c : cases) {
        const auto got = searchFolders(c.driveLess, player(), root());
        if (c.found.isEmpty())
            EXPECT_FALSE(got) << c.name;
        else
            EXPECT_EQ(got.value_or(QString()), medium.file(c.found)) << c.name;
    }
}

TEST_F(FileSearchTest, TheWalkIsBoundedAndFollowsNoLink) {
    // Four folders deep is past a walk of three folders.
    EXPECT_FALSE(searchFolders("\\x\\Deep.TXT", player(), root(), {3}));
    EXPECT_TRUE(searchFolders("\\x\\Deep.TXT", player(), root(), {50}));

    // A file reachable only through a link to a folder outside the medium is not found.
    testkit::TempFolder outside;
    outside.write("Outside.txt", "x");
    ASSERT_TRUE(QFile::link(outside.path(), medium.file("deep/link")));
    EXPECT_FALSE(searchFolders("\\x\\Outside.txt", player(), root()));
    // Nor one that a link to a file takes off the medium, in the walk, beside the player or at a
    // candidate path.
    outside.write("Secret.txt", "x");
    ASSERT_TRUE(QFile::link(outside.file("Secret.txt"), medium.file("deep/Secret.txt")));
    ASSERT_TRUE(QFile::link(outside.file("Secret.txt"), medium.file("menu/Beside2.txt")));
    ASSERT_TRUE(QFile::link(outside.file("Secret.txt"), medium.file("Docs/Moved2.txt")));
    for (const char* command : {"\\x\\Secret.txt", "\\x\\Beside2.txt", "\\CD\\Docs\\Moved2.txt"})
        EXPECT_FALSE(searchFolders(command, player(), root())) << command;
}

TEST_F(FileSearchTest, NoWalkOverTheWholeSystemAndNothingWritten) {
    const QStringList before = listing();
    EXPECT_FALSE(searchFolders("\\x\\none.txt", player(), root()));
    EXPECT_EQ(listing(), before);
    // With the medium at "/", only the direct candidates are tried.
    EXPECT_FALSE(searchFolders("\\nowhere\\no-such-file-anywhere.txt", player(), "/"));
    EXPECT_EQ(searchFolders("\\nowhere\\Beside.txt", player(), "/").value_or(QString()), medium.file("menu/Beside.txt"));
}

/*
 * Tests the template browser's file-side helpers. listTemplateItems turns a folder into sorted
 * items, thumbnailPath maps an item to its cached bitmap through a platform::FolderIndex, and
 * updateNeed decides whether a thumbnail is kept, rendered again or dropped.
 * removeOrphanThumbnails deletes cached bitmaps that no item claims, and updateCompleteText builds
 * the closing message. Each test builds its own files in a testkit::TempFolder, so no state is
 * shared between tests. setAge forces modification times so that age comparisons come out the same
 * on every run.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "designer/browsers/template_items.h"
#include "support/temp_folder.h"

using namespace browsers;

namespace {

// Sets the file's modification time to secondsAgo before now, so only the order of ages between
// files matters. The file is opened read-write first because QFile::setFileTime acts on an open
// file; a failing ASSERT here aborts only this helper, not the calling test.
void setAge(const QString& path, int secondsAgo) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

}  // namespace

TEST(TemplateBrowserItems, TemplatesAndBitmapsOfAnyCaseSortedTogether) {
    testkit::TempFolder folder;
    // Only .tpl and .bmp files, with any case of extension, are expected back as items. c.txt,
    // d.tplx, the dot-prefixed .hidden.tpl, the extensionless "tpl" and the directory e.tpl made
    // below must all be left out.
    for (const char* name : {"b.TPL", "a.bmp", "A.tpl", "c.txt", "d.tplx", ".hidden.tpl", "Zed.Bmp", "tpl"})
        folder.write(QString::fromLatin1(name), "x");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("e.tpl")));

    const std::vector<TemplateItem> items = listTemplateItems(folder.path());
    QStringList seen;
    // Joins file name, stem and kind with '|' so one list comparison checks the order and all
    // three fields together.
    for (const TemplateItem& item : items) seen << item.fileName + QLatin1Char('|') + item.name + QLatin1Char('|') + item.kind;
    // The order is case-insensitive by file name (a.bmp, A.tpl, b.TPL, Zed.Bmp), name is the stem
    // as written, and kind is the lower-case extension.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a.bmp|a|bmp"), QStringLiteral("A.tpl|A|tpl"),
                                 QStringLiteral("b.TPL|b|tpl"), QStringLiteral("Zed.Bmp|Zed|bmp")}));
}

TEST(TemplateBrowserItems, EmptyOrMissingFolderListsNothing) {
    testkit::TempFolder folder;
    EXPECT_TRUE(listTemplateItems(folder.path()).empty());
    // A path that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(listTemplateItems(folder.file(QStringLiteral("none"))).empty());
}

TEST(TemplateBrowserItems, ThumbnailFoundWhateverItsCaseAndSharedByNameSakes) {
    testkit::TempFolder folder;
    const TemplateItem tpl{QStringLiteral("x.TPL"), QStringLiteral("x"), QStringLiteral("tpl")};
    const TemplateItem bmp{QStringLiteral("x.bmp"), QStringLiteral("x"), QStringLiteral("bmp")};
    // Where a render writes it.
    EXPECT_EQ(thumbnailPath(platform::FolderIndex(folder.path()), tpl), folder.file(QStringLiteral("x.bmp")));
    folder.write(QStringLiteral("X.BMP"), "t");
    // The index is built after X.BMP is written so that it contains that file; the lookup then
    // returns the file's own spelling.
    const platform::FolderIndex thumbnails(folder.path());
    EXPECT_EQ(thumbnailPath(thumbnails, tpl), folder.file(QStringLiteral("X.BMP")));
    // A template and a bitmap with the same stem share one thumbnail file.
    EXPECT_EQ(thumbnailPath(thumbnails, bmp), thumbnailPath(thumbnails, tpl));
}

TEST(TemplateBrowserUpdate, WhichItemsRender) {
    testkit::TempFolder folder;
    const QString item = folder.write(QStringLiteral("a.tpl"), "t");
    const QString newer = folder.write(QStringLiteral("new.bmp"), "n");
    const QString older = folder.write(QStringLiteral("old.bmp"), "o");
    // Template 100 s old, one thumbnail newer (10 s) and one older (1000 s) than it.
    setAge(item, 100);
    setAge(newer, 10);
    setAge(older, 1000);
    const QString missing = folder.file(QStringLiteral("gone.bmp"));
    // First argument true with a thumbnail newer than the template is the only Keep case here.
    EXPECT_EQ(updateNeed(true, item, newer), UpdateNeed::Keep);
    EXPECT_EQ(updateNeed(false, item, newer), UpdateNeed::Render);  // the placeholder (or the current item)
    EXPECT_EQ(updateNeed(true, item, older), UpdateNeed::Render);   // the template changed since
    EXPECT_EQ(updateNeed(true, item, missing), UpdateNeed::Render);  // the thumbnail vanished
    // A template file that does not exist gives Gone, whatever the flag or the thumbnail.
    EXPECT_EQ(updateNeed(true, folder.file(QStringLiteral("b.tpl")), newer), UpdateNeed::Gone);
    EXPECT_EQ(updateNeed(false, folder.file(QStringLiteral("b.tpl")), missing), UpdateNeed::Gone);
}

// The thumbs folder holds: thumbnails claimed by a.tpl and b.bmp (one matched ignoring case,
// B.BMP), two unclaimed .bmp files, a .txt, a directory named sub.bmp with a file inside, a link
// to a bitmap elsewhere and a dangling link. Only the two unclaimed regular files may go, so the
// count is 2.
TEST(TemplateBrowserUpdate, RemovesOnlyOrphanRegularThumbnailsDirectlyInTheFolder) {
    testkit::TempFolder root;
    QDir(root.path()).mkpath(QStringLiteral("thumbs/sub.bmp"));
    QDir(root.path()).mkpath(QStringLiteral("elsewhere"));
    const QString thumbs = root.file(QStringLiteral("thumbs"));
    const auto inThumbs = [&](const char* name) { return thumbs + QLatin1Char('/') + QString::fromLatin1(name); };
    for (const char* name : {"a.bmp", "B.BMP", "orphan.bmp", "ORPHAN2.Bmp", "notes.txt", "sub.bmp/inner.bmp"})
        root.write(QStringLiteral("thumbs/") + QString::fromLatin1(name), "x");
    const QString target = root.write(QStringLiteral("elsewhere/precious.bmp"), "keep");
    // QFile::link makes a symbolic link; the links must survive, and the target they point at must
    // keep its content.
    ASSERT_TRUE(QFile::link(target, inThumbs("link.bmp")));
    ASSERT_TRUE(QFile::link(root.file(QStringLiteral("elsewhere/nothing.bmp")), inThumbs("dangling.bmp")));

    const std::vector<TemplateItem> items{{QStringLiteral("a.tpl"), QStringLiteral("a"), QStringLiteral("tpl")},
                                          {QStringLiteral("b.bmp"), QStringLiteral("b"), QStringLiteral("bmp")}};
    EXPECT_EQ(removeOrphanThumbnails(thumbs, items), 2);
    for (const char* kept : {"a.bmp", "B.BMP", "notes.txt", "sub.bmp/inner.bmp"})
        EXPECT_TRUE(QFileInfo::exists(inThumbs(kept))) << kept;
    for (const char* gone : {"orphan.bmp", "ORPHAN2.Bmp"}) EXPECT_FALSE(QFileInfo::exists(inThumbs(gone))) << gone;
    EXPECT_TRUE(QFileInfo(inThumbs("link.bmp")).isSymLink());
    EXPECT_TRUE(QFileInfo(inThumbs("dangling.bmp")).isSymLink());
    EXPECT_EQ(testkit::TempFolder::read(target), QByteArray("keep"));

    // Nothing changed: a second pass removes nothing.
    EXPECT_EQ(removeOrphanThumbnails(thumbs, items), 0);
}

// thumbs is itself a symbolic link to real. With an empty item list every bitmap there would be an
// orphan, yet nothing is removed and the count is 0.
TEST(TemplateBrowserUpdate, ThumbnailFolderThatIsALinkIsNotEntered) {
    testkit::TempFolder root;
    QDir(root.path()).mkpath(QStringLiteral("real"));
    const QString victim = root.write(QStringLiteral("real/orphan.bmp"), "x");
    ASSERT_TRUE(QFile::link(root.file(QStringLiteral("real")), root.file(QStringLiteral("thumbs"))));
    EXPECT_EQ(removeOrphanThumbnails(root.file(QStringLiteral("thumbs")), {}), 0);
    EXPECT_TRUE(QFileInfo::exists(victim));
}

TEST(TemplateBrowserUpdate, CompletionMessage) {
    // The counts follow a blank line, each on its own line.
    EXPECT_EQ(updateCompleteText(1, 0), QStringLiteral("Update Complete.\n\n1 updated.\n0 removed."));
}

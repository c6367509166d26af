/*
 * Tests ThumbnailCells, which keeps one cell per cache item, loads cached thumbnails, and renders
 * missing ones on a click or in a batch. It reaches the window and renderer only through
 * browsers::CellsSide. FakeSide implements that interface as a recorder: calls go into log, Yes/No
 * questions are answered from a queue, render follows a scriptable renderer, and it can mark
 * itself closed after a chosen render. Most tests compare log with the expected order of
 * questions, notices, scrolls, captions, renders and shows. The file helpers are checked first:
 * textureThumbnailName, writeThumbnail, loadThumbnail and ensureThumbnailFolder.
 */
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "designer/browsers/thumbnail_cache.h"
#include "support/temp_folder.h"

namespace {

using browsers::CacheItem;
using browsers::RenderOutcome;

// A 64 x 64 solid picture; QImage equality compares pixels, so the colour alone tells pictures
// apart.
QImage picture(QRgb colour) {
    QImage p(64, 64, QImage::Format_RGB32);
    p.fill(colour);
    return p;
}

// The window and renderer, as a recorder: answers, renders by a script, and can close itself.
class FakeSide final : public browsers::CellsSide {
public:
    std::vector<bool> answers;  // Yes/No in order; none left answers No
    QStringList log;
    // The outcome fields are used here, in order, as the rendered flag, the picture, the cancelled
    // flag and a write-error text. The default colour depends on the index, so each rendered cell
    // differs.
    std::function<RenderOutcome(int)> renderer = [](int i) { return RenderOutcome{true, picture(0xFF000000u + QRgb(i)), false, {}}; };
    // -1 means the side never closes.
    int closeAfterRenderOf = -1;
    bool isClosed = false;
    // When set, render clicks another cell while it runs.
    browsers::ThumbnailCells* cells = nullptr;

    bool askYesNo(const QString& q) override {
        // Questions are cut to 20 characters, which is why the batch question is expected as its
        // rule text plus the start of the text that follows it.
        log << "ask:" + q.left(20);
        // An empty queue answers No, so any question a test did not script is declined.
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void inform(const QString& text, bool) override { log << "inform:" + text.left(20); }
    void scrollToIcon(int i) override { log << QStringLiteral("scroll:%1").arg(i); }
    void setWindowCaption(const QString& text) override { log << "caption:" + text; }
    void moveFrameTo(int) override {}
    void showCell(int i) override { log << QStringLiteral("show:%1").arg(i); }
    void makeVisible() override {}
    bool closed() const override { return isClosed; }
    RenderOutcome render(int i, const CacheItem&) override {
        log << QStringLiteral("render:%1").arg(i);
        // A click arriving while the render runs is not taken.
        if (cells) cells->select((i + 1) % 3);
        const RenderOutcome out = renderer(i);
        // The side closes only after this render has returned its outcome.
        if (i == closeAfterRenderOf) isClosed = true;
        return out;
    }
};

// Texture-browser rules; single tests change batchStopsOnCancel, batchNotice and scrollInBatch.
browsers::CacheRules textureRules() {
    browsers::CacheRules r;
    r.singleQuestion = QStringLiteral("single?");
    r.scrollInBatch = true;
    r.caption = QStringLiteral("Texture Browser");
    r.renderingCaption = QStringLiteral("Texture Browser - Rendering ");
    r.batchQuestion = QStringLiteral("batch?");
    r.batchNotice = QStringLiteral("notice");
    r.completionMessage = QStringLiteral("Thumbnails created.");
    return r;
}

std::vector<CacheItem> items(const testkit::TempFolder& f, int count) {
    std::vector<CacheItem> out;
    // Each item's cache file is a TEX name in the temporary folder; none exists until a test
    // writes one.
    for (int i = 0; i < count; ++i) out.push_back({QStringLiteral("Item %1").arg(i), f.file(browsers::textureThumbnailName(i))});
    return out;
}

TEST(ThumbnailFiles, TextureStylesAreNamedTex000ToTex030) {
    EXPECT_EQ(browsers::textureThumbnailName(0), QStringLiteral("TEX000.bmp"));
    EXPECT_EQ(browsers::textureThumbnailName(7), QStringLiteral("TEX007.bmp"));
    EXPECT_EQ(browsers::textureThumbnailName(30), QStringLiteral("TEX030.bmp"));
}

TEST(ThumbnailFiles, AWrittenThumbnailReadsBackAndAFailedWriteSaysWhy) {
    testkit::TempFolder f;
    const QImage p = picture(0xFF123456u);
    // Success is an empty string; a failure returns the reason.
    EXPECT_TRUE(browsers::writeThumbnail(p, f.file("a.bmp")).isEmpty());
    EXPECT_EQ(browsers::loadThumbnail(f.file("a.bmp")), p);
    // A missing parent folder fails for every user, root included.
    EXPECT_FALSE(browsers::writeThumbnail(p, f.file("none/a.bmp")).isEmpty());
}

// Thumbnails are 64 or 128 pixels a side: a larger picture in the cache is none of ours and is
// read as missing, before it is decoded.
TEST(ThumbnailFiles, APictureLargerThanAnyThumbnailIsReadAsMissing) {
    testkit::TempFolder f;
    const struct {
        QSize size;
        bool read;
    } cases[] = {{{64, 64}, true}, {{128, 128}, true}, {{129, 128}, false}, {{128, 129}, false}, {{5000, 1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.size.width()).arg(c.size.height()).toStdString());
        QImage p(c.size, QImage::Format_RGB32);
        p.fill(0xFF123456u);
        ASSERT_TRUE(browsers::writeThumbnail(p, f.file("a.bmp")).isEmpty());
        EXPECT_EQ(browsers::loadThumbnail(f.file("a.bmp")).isNull(), !c.read);
    }
}

TEST(ThumbnailFiles, TheFolderIsMadeWhenMissingAndAFileInItsPlaceIsAFailure) {
    testkit::TempFolder f;
    EXPECT_TRUE(browsers::ensureThumbnailFolder(f.file("Previews")));
    // A second call on the folder it made still succeeds.
    EXPECT_TRUE(browsers::ensureThumbnailFolder(f.file("Previews")));
    f.write("Blocked", "x");
    EXPECT_FALSE(browsers::ensureThumbnailFolder(f.file("Blocked")));
}

TEST(ThumbnailCells, ACachedFileMarksItsCellAndAnUnreadableOneDoesNot) {
    testkit::TempFolder f;
    const auto list = items(f, 3);
    // Cell 0 gets a valid cached file, cell 1 a file that is not a picture, and cell 2 none at
    // all.
    ASSERT_TRUE(browsers::writeThumbnail(picture(0xFF00FF00u), list[0].cacheFile).isEmpty());
    f.write(browsers::textureThumbnailName(1), "not a picture");
    FakeSide side;
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(textureRules(), side, browseLoad);
    // build returns true here, where one cached file is read, and false in the batch test below,
    // where none exists.
    EXPECT_TRUE(cells.build(list, picture(0xFFFFFFFFu)));
    EXPECT_TRUE(cells.cells()[0].loaded);
    EXPECT_FALSE(cells.cells()[1].loaded);
    // A cell that is not loaded shows the placeholder given to build.
    EXPECT_EQ(cells.cells()[1].picture, picture(0xFFFFFFFFu));
    // The unreadable one renders on a click.
    side.answers = {true};
    cells.select(1);
    EXPECT_TRUE(side.log.contains("render:1"));
    EXPECT_TRUE(cells.cells()[1].loaded);
}

TEST(ThumbnailCells, TheBatchRendersEveryCellInOrderAndIgnoresClicksMeanwhile) {
    testkit::TempFolder f;
    FakeSide side;
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(textureRules(), side, browseLoad);
    // With cells set, each render clicks another cell. The expected log holds no extra ask or
    // render, so those clicks are not taken.
    side.cells = &cells;
    EXPECT_FALSE(cells.build(items(f, 3), picture(0xFFFFFFFFu)));
    side.answers = {true};
    cells.offerBatch();
    // One question and the notice come first. Then each item gets scroll, rendering caption,
    // render and show, in index order. The plain caption and the completion message come last.
    const QStringList expected{"ask:batch?\r\r(This can ta", "inform:notice", "scroll:0",
                               "caption:Texture Browser - Rendering Item 0", "render:0", "show:0", "scroll:1",
                               "caption:Texture Browser - Rendering Item 1", "render:1", "show:1", "scroll:2",
                               "caption:Texture Browser - Rendering Item 2", "render:2", "show:2",
                               "caption:Texture Browser", "inform:Thumbnails created."};
    EXPECT_EQ(side.log, expected);
    // The browseLoad given to the constructor is 0 again once the batch has ended.
    EXPECT_EQ(browseLoad, 0);
    for (const auto& c : cells.cells()) EXPECT_TRUE(c.loaded);
}

TEST(ThumbnailCells, ABatchThatStopsOnCancelEndsOnItem2AndStillReportsCompletion) {
    testkit::TempFolder f;
    FakeSide side;
    // Item 2 reports a cancel. With batchStopsOnCancel set, items 3 and 4 never render, yet
    // completion is still reported.
    side.renderer = [](int i) { return i == 2 ? RenderOutcome{false, {}, true, {}} : RenderOutcome{true, picture(0xFF0000FFu), false, {}}; };
    platform::Integer browseLoad = 0;
    browsers::CacheRules rules = textureRules();
    rules.batchStopsOnCancel = true;
    rules.batchNotice.clear();
    rules.scrollInBatch = false;
    browsers::ThumbnailCells cells(rules, side, browseLoad);
    cells.build(items(f, 5), picture(0xFFFFFFFFu));
    side.answers = {true};
    cells.offerBatch();
    EXPECT_TRUE(cells.cells()[0].loaded);
    EXPECT_TRUE(cells.cells()[1].loaded);
    EXPECT_FALSE(cells.cells()[2].loaded);
    EXPECT_FALSE(side.log.contains("render:3"));
    EXPECT_EQ(side.log.back(), "inform:Thumbnails created.");
}

TEST(ThumbnailCells, AStoppedTextureKeepsItsPartAndTheBatchGoesOn) {
    testkit::TempFolder f;
    FakeSide side;
    // Stop during item 2: the generator ended early, the part made so far is the thumbnail.
    side.renderer = [](int i) { return RenderOutcome{true, picture(i == 2 ? 0xFF808080u : 0xFF000000u), false, {}}; };
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(textureRules(), side, browseLoad);
    cells.build(items(f, 4), picture(0xFFFFFFFFu));
    side.answers = {true};
    cells.offerBatch();
    EXPECT_EQ(cells.cells()[2].picture, picture(0xFF808080u));
    EXPECT_TRUE(side.log.contains("render:3"));
}

TEST(ThumbnailCells, ClosingTheWindowDuringABatchStopsItAndShowsNothingMore) {
    testkit::TempFolder f;
    FakeSide side;
    // The window closes after item 1 renders. Item 1 is never shown, item 2 never renders, and no
    // completion message appears.
    side.closeAfterRenderOf = 1;
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(textureRules(), side, browseLoad);
    cells.build(items(f, 4), picture(0xFFFFFFFFu));
    side.answers = {true};
    cells.offerBatch();
    EXPECT_TRUE(side.log.contains("show:0"));
    EXPECT_FALSE(side.log.contains("show:1"));
    EXPECT_FALSE(side.log.contains("render:2"));
    EXPECT_FALSE(side.log.contains("inform:Thumbnails created."));
    EXPECT_EQ(browseLoad, 0);
}

// The caption names the item only while it renders: after a click's render, rendered or not,
// and after a batch, cancelled or not, it is the window's own again.
TEST(ThumbnailCells, TheCaptionNamesTheItemOnlyWhileItRenders) {
    testkit::TempFolder f;
    // Runs once with renders that succeed and once with renders that cancel; a cancelled render is
    // followed by no show.
    for (bool cancelled : {false, true}) {
        FakeSide side;
        side.renderer = [cancelled](int) { return RenderOutcome{!cancelled, picture(0xFF0000FFu), cancelled, {}}; };
        platform::Integer browseLoad = 0;
        browsers::CacheRules rules = textureRules();
        rules.batchStopsOnCancel = true;
        rules.batchNotice.clear();
        rules.scrollInBatch = false;
        browsers::ThumbnailCells cells(rules, side, browseLoad);
        cells.build(items(f, 3), picture(0xFFFFFFFFu));
        side.answers = {true};
        cells.select(1);
        QStringList expected{"ask:single?", "scroll:1", "caption:Texture Browser - Rendering Item 1", "render:1"};
        if (!cancelled) expected << "show:1";
        expected << "caption:Texture Browser";
        EXPECT_EQ(side.log, expected) << cancelled;
        side.log.clear();
        // A batch between two renders keeps the rendering caption; its end gives the window's own.
        cells.build(items(f, 2), picture(0xFFFFFFFFu));
        side.answers = {true};
        cells.offerBatch();
        const QStringList captions = side.log.filter(QStringLiteral("caption:"));
        ASSERT_FALSE(captions.isEmpty()) << cancelled;
        EXPECT_EQ(captions.back(), "caption:Texture Browser") << cancelled;
        EXPECT_EQ(captions.count("caption:Texture Browser"), 1) << cancelled;
    }
}

TEST(ThumbnailCells, SingleClicksAskFirstAndALoadedCellOnlyMovesTheFrame) {
    testkit::TempFolder f;
    FakeSide side;
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(textureRules(), side, browseLoad);
    cells.build(items(f, 3), picture(0xFFFFFFFFu));
    // No answer is queued, so this is No; the frame still moves, making cell 1 current.
    cells.select(1);  // answered No
    EXPECT_EQ(side.log, QStringList{"ask:single?"});
    EXPECT_FALSE(cells.cells()[1].loaded);
    EXPECT_EQ(cells.current, 1);
    side.answers = {true};
    cells.select(1);
    EXPECT_TRUE(cells.cells()[1].loaded);
    side.log.clear();
    // A loaded cell only moves the frame: no question, no render.
    cells.select(1);
    EXPECT_TRUE(side.log.isEmpty());
    // "Create Preview" asks again; No leaves the picture, unmarked.
    cells.createPreview();
    EXPECT_EQ(side.log, QStringList{"ask:single?"});
    EXPECT_FALSE(cells.cells()[1].loaded);
    EXPECT_NE(cells.cells()[1].picture, picture(0xFFFFFFFFu));
}

TEST(ThumbnailCells, AFailedCacheWriteShowsWhatWasRenderedAndSaysSo) {
    testkit::TempFolder f;
    FakeSide side;
    // The render succeeds but its cache write fails with this text. The picture is shown anyway,
    // and the last message tells the user.
    side.renderer = [](int) { return RenderOutcome{true, picture(0xFF00FFFFu), false, QStringLiteral("disk full")}; };
    platform::Integer browseLoad = 0;
    browsers::ThumbnailCells cells(textureRules(), side, browseLoad);
    cells.build(items(f, 2), picture(0xFFFFFFFFu));
    side.answers = {true};
    cells.select(0);
    EXPECT_EQ(cells.cells()[0].picture, picture(0xFF00FFFFu));
    EXPECT_TRUE(side.log.back().startsWith("inform:The thumbnail could"));
}

}  // namespace

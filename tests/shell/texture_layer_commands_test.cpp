/*
 * Checks the texture-layer commands of the designer, fired through their QActions or toolbar
 * buttons on the active document. begin() starts the designer and keeps its active document in
 * doc. trigger() asserts that the action exists and is enabled before firing it, so a missing or
 * disabled command fails instead of doing nothing. Layer 2 serves as the texture and layer 3 as
 * the output. Each command that changes a layer is expected to push the old picture onto imgUndo,
 * whose slot 0 is checked as the newest entry.
 */
#include <QAction>
#include <QMdiArea>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/random_source.h"
#include "support/pixel_kit.h"

using namespace tintforge;

namespace {

// Builds an RGB32 image of one colour, so comparisons against command output are exact.
QImage filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class TextureLayerCommands : public DesignerFixture {
protected:
    frmMain& begin() {
        frmMain& w = start();
        doc = w.activeDocument();
        return w;
    }
    void trigger(frmMain& w, const char* name) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // A slot whose layer is 0 counts as empty, so this counts only the undo entries in use.
    int undoEntries() const {
        int n = 0;
        for (const UndoSlot& s : doc->undoStacks.imgUndo) n += s.layer != 0;
        return n;
    }
    frmDocument* doc = nullptr;
};

}  // namespace

TEST_F(TextureLayerCommands, InvertTwiceGivesTheTextureBackWithoutUndo) {
    frmMain& w = begin();
    QImage texture = doc->Picture1(2);
    // Row 5 gets a ramp so the inversion can be traced: pixel 3 is (3, 40, 200), and 255 minus
    // each channel gives (252, 215, 55).
    for (int x = 0; x < texture.width(); ++x) texture.setPixel(x, 5, qRgb(x % 256, 40, 200));
    doc->setLayerPicture(2, texture);
    const QImage before = doc->Picture1(2);
    const int entries = undoEntries();
    trigger(w, "mnuTexInvert");
    EXPECT_EQ(doc->Picture1(2).pixel(3, 5), qRgb(252, 215, 55));
    trigger(w, "mnuTexInvert");
    EXPECT_EQ(doc->Picture1(2), before);
    // Inverting adds no undo entry; a second inversion is the only way back.
    EXPECT_EQ(undoEntries(), entries);
}

TEST_F(TextureLayerCommands, WhiteAndClearPushTheTextureAndFillIt) {
    struct Case {
        const char* item;
        QRgb colour;
    };
    // Each case fills layer 2 with its own colour, and each is checked from the same marker
    // picture.
    const Case cases[] = {{"mnuWhite", qRgb(255, 255, 255)}, {"mnuClearTex", qRgb(0x80, 0x80, 0x80)}};
    frmMain& w = begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const QImage before = filled(doc->Picture1(2).size(), qRgb(1, 2, 3));
        doc->setLayerPicture(2, before);
        trigger(w, c.item);
        EXPECT_EQ(doc->Picture1(2), filled(before.size(), c.colour));
        EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 2);
        EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, before);
        // A command that succeeds makes no beep.
        EXPECT_EQ(scripted.ui.beeps(), 0);
    }
}

// The document is confirmed closed before the subwindows close, and events are processed so the
// active document is really gone.
TEST_F(TextureLayerCommands, WithoutADocumentClearBeepsAndTheOthersDoNothing) {
    frmMain& w = begin();
    doc->confirmClose();
    mainui::mdi(w)->closeAllSubWindows();
    QApplication::processEvents();
    ASSERT_EQ(w.activeDocument(), nullptr);
    for (const char* item : {"mnuTexInvert", "mnuWhite", "mnuColorCopy"}) {
        // These actions may be disabled without a document, so they are fired only if found,
        // without the enabled check. None may beep.
        if (auto* a = w.findChild<QAction*>(item)) a->trigger();
    }
    EXPECT_EQ(scripted.ui.beeps(), 0);
    // trigger() asserts that Clear Texture stays enabled without a document; it is the one command
    // that beeps.
    trigger(w, "mnuClearTex");
    EXPECT_EQ(scripted.ui.beeps(), 1);
}

TEST_F(TextureLayerCommands, AnUnreadableImportIsReportedWithItsPathAndTilesNothing) {
    // The file begins with the bitmap signature but is not a picture, so reading it fails after a
    // path has been chosen.
    const QString path = folder.file("broken.bmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM not a picture");
    f.close();
    frmMain& w = begin();
    const QImage before = doc->Picture1(2);
    scripted.ui.fileAnswers = {path};
    trigger(w, "mnuImportTex");
    EXPECT_EQ(doc->Picture1(2), before);
    ASSERT_EQ(scripted.ui.messageTexts().size(), 1);
    EXPECT_TRUE(scripted.ui.messageTexts()[0].contains(path));
}

TEST_F(TextureLayerCommands, ChoosingPatternDecoupageOffersAPatternAndKeepsTheOldOneOnFailure) {
    const QString good = folder.file("leaf.bmp");
    const QImage pattern = filled({5, 3}, qRgb(0, 200, 0));
    ASSERT_TRUE(testkit::writeBitmap(good, pattern));
    const QString broken = folder.file("broken.bmp");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    frmMain& w = begin();
    const raster::PixelBuffer builtIn = w.TexPat;
    ASSERT_FALSE(builtIn.isEmpty()) << "a pattern from the start";
    // The style's menu index is looked up by its name, so a change in the style order cannot pick
    // the wrong action.
    const int decoupage = *textures::texStyleIndex("Pattern Decoupage...");
    QAction* style = w.findChild<QAction*>(QStringLiteral("mnuTexStyle%1").arg(decoupage));
    ASSERT_TRUE(style);

    // First round: answering No chooses the style without asking for a file, so exactly one
    // question is asked and the pattern stays.
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    style->trigger();
    EXPECT_EQ(w.state.DoTexStyle, "Pattern Decoupage...");
    ASSERT_EQ(scripted.ui.calls.size(), 1u) << "No asks for no file";
    EXPECT_EQ(scripted.ui.calls[0].title, "Tintforge - Texture Sprinkler");
    EXPECT_EQ(scripted.ui.calls[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(w.TexPat, builtIn);

    scripted.ui.calls.clear();
    // Second round: Yes, then an unreadable file, then Ok on the error gives three calls: the
    // question, the file request and the message naming the path.
    scripted.ui.messageAnswers = {platform::MsgResult::Yes, platform::MsgResult::Ok};
    scripted.ui.fileAnswers = {broken};
    style->trigger();
    ASSERT_EQ(scripted.ui.calls.size(), 3u);
    EXPECT_EQ(scripted.ui.calls[1].request.title, "Open Texture to Layer");
    EXPECT_TRUE(scripted.ui.calls[2].text.contains(broken));
    EXPECT_EQ(w.TexPat, builtIn) << "a picture that cannot be read keeps the pattern";

    // Third round: a readable 5 x 3 picture becomes the pattern.
    scripted.ui.messageAnswers = {platform::MsgResult::Yes};
    scripted.ui.fileAnswers = {good};
    style->trigger();
    EXPECT_EQ(w.TexPat, raster::PixelBuffer::fromImage(pattern));
}

TEST_F(TextureLayerCommands, CopyTextureColorGivesTheOutputTheTexturesHue) {
    frmMain& w = begin();
    const QSize size = doc->Picture1(3).size();
    doc->setLayerPicture(2, filled(size, qRgb(255, 0, 0)));
    const QImage outputBefore = filled(size, qRgb(128, 128, 128));
    doc->setLayerPicture(3, outputBefore);
    w.job().requestStop();  // a render stopped before: the command clears the flag first
    QToolButton* button = w.toolButton(QStringLiteral("ColrCopy"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    // The copy pushes the old output, not the texture, onto the undo stack.
    button->click();
    EXPECT_EQ(doc->Picture1(3), filled(size, qRgb(255, 0, 0)));
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, outputBefore);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");
}

TEST_F(TextureLayerCommands, TextureWeatheringStreaksTheTextureGrey) {
    // A fixed seed makes the streaks repeat from run to run.
    platform::randomSource().seed(7);
    frmMain& w = begin();
    const QSize size = doc->Picture1(2).size();
    // A blue texture: weathering writes greys (plain blue 254 where no streak darkens it).
    const QImage before = filled(size, qRgb(0, 0, 255));
    doc->setLayerPicture(2, before);
    trigger(w, "mnuRender10");
    const QImage after = doc->Picture1(2);
    QSet<QRgb> greys;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb p = after.pixel(x, y);
            // Every pixel must be a grey, so every channel is equal, whatever streak covers it.
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            greys.insert(p);
        }
    EXPECT_TRUE(greys.contains(qRgb(254, 254, 254)));
    EXPECT_GT(greys.size(), 5) << "streaks of several shades";
    // The document switches to the texture tab, so the result is in view.
    EXPECT_EQ(doc->selectedTab(), 2);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 2);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, before);
    EXPECT_TRUE(w.toolButton(QStringLiteral("Go"))->isEnabled()) << "weathering can be repeated";
}

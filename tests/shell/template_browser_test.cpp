/*
 * Checks the template browser, a ThumbnailBrowser named frmTPLBrowse, which opens from the
 * designer's View menu or toolbar. The fixture starts the designer, copies the shipped template
 * twice and writes a 64 x 32 bitmap into the user Templates folder. It also records where
 * thumbnails are kept: the Previews folder plus Templates/. Tests then drive the browser through
 * Prevu_Click, Prevu_DblClick, Command2_Click and a right-button release. They check its cells,
 * the thumbnail files written and the messages scripted.ui collects.
 */
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/browsers/thumbnail_browser.h"
#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "support/pixel_kit.h"

namespace {

using tintforge::frmMain;
using tintforge::ThumbnailBrowser;

// A designer whose Templates folder holds two templates and a bitmap named in capitals.
class TemplateBrowserWindow : public DesignerFixture {
protected:
    // The files are added after start and before the browser first opens, so its first listing
    // includes them.
    frmMain& startWithTemplates() {
        frmMain& w = start();
        templates = w.userFolder(QStringLiteral("Templates"));
        thumbs = w.userFolder(QStringLiteral("Previews")) + QStringLiteral("Templates/");
        QFile::copy(QStringLiteral(TINTFORGE_DATA "/default.tpl"), templates + QStringLiteral("Shop.tpl"));
        QFile::copy(QStringLiteral(TINTFORGE_DATA "/default.tpl"), templates + QStringLiteral("alpha.tpl"));
        EXPECT_TRUE(testkit::writeBitmap(templates + QStringLiteral("Photo.BMP"),
                                         testkit::solidImage(QSize(64, 32), QColor(200, 10, 10))));
        return w;
    }
    ThumbnailBrowser* openBrowser(frmMain& w) {
        w.findChild<QAction*>(QStringLiteral("mnuBrowse"))->trigger();
        // The lookup returns null when no browser window of that name is open, which later tests
        // rely on.
        return w.browser(QStringLiteral("frmTPLBrowse"));
    }
    QString templates;
    QString thumbs;
};

TEST_F(TemplateBrowserWindow, OpensFromTheViewMenuAndTheToolbarWithItsItems) {
    frmMain& w = startWithTemplates();
    QAction* menu = w.findChild<QAction*>(QStringLiteral("mnuBrowse"));
    QToolButton* key = w.toolButton(QStringLiteral("TemplateBrowse"));
    ASSERT_TRUE(menu && key);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(key->isEnabled());
    key->click();
    ThumbnailBrowser* browser = w.browser(QStringLiteral("frmTPLBrowse"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Template Browser"));
    EXPECT_EQ(browser->TemplateType(), 1);
    EXPECT_EQ(browser->Command2()->text(), QStringLiteral("&Update"));
    QStringList names;
    for (const auto& cell : browser->cells().cells()) names << cell.item.name;
    // Items are listed without extensions, sorted without regard to case. Later tests rely on
    // these indices: 0 is alpha, 1 is Photo and 2 is Shop.
    EXPECT_EQ(names, (QStringList{"alpha", "Photo", "Shop"}));
    EXPECT_TRUE(scripted.ui.messageTexts().isEmpty());  // no batch is offered
    EXPECT_TRUE(QFileInfo(thumbs).isDir());
    // The menu item shows the same window again.
    menu->trigger();
    EXPECT_EQ(w.browser(QStringLiteral("frmTPLBrowse")), browser);
    EXPECT_FALSE(menu->isCheckable());
}

TEST_F(TemplateBrowserWindow, AClickRendersWithoutAskingAndKeepsTheThumbnail) {
    frmMain& w = startWithTemplates();
    ThumbnailBrowser* browser = openBrowser(w);
    ASSERT_NE(browser, nullptr);
    // The bitmap is doubled into a 128 x 128 thumbnail. Pixel (5, 40) falls inside the picture
    // band at rows 32 to 95, while (5, 10) lies above it.
    browser->Prevu_Click(1);  // Photo.bmp: 64 x 32, enlarged to 128 x 64 at (0, 32)
    EXPECT_TRUE(scripted.ui.messageTexts().isEmpty());
    ASSERT_TRUE(browser->cells().cells()[1].loaded);
    // The caption names the item while it renders only.
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Template Browser"));
    // The thumbnail is stored under a lower-case .bmp name, whatever the case of the source
    // extension.
    const QImage kept(thumbs + QStringLiteral("Photo.bmp"));
    ASSERT_EQ(kept.size(), QSize(128, 128));
    EXPECT_EQ(kept.pixel(5, 40), qRgb(200, 10, 10));
    EXPECT_NE(kept.pixel(5, 10), qRgb(200, 10, 10));
    // Shop.TPL: its objects drawn over the workspace colour.
    browser->Prevu_Click(2);
    const QImage drawn = QImage(thumbs + QStringLiteral("Shop.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), QSize(128, 128));
    int objectPixels = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) objectPixels += drawn.pixel(x, y) != qRgb(0x80, 0x80, 0x80);
    EXPECT_GT(objectPixels, 0);
}

TEST_F(TemplateBrowserWindow, DoubleClickOpensTheTemplateOrTheBitmapAndHideOnLoadClosesTheWindow) {
    frmMain& w = startWithTemplates();
    // With hide-on-load off, the first double-click leaves the browser open; the check box then
    // switches it on for the second.
    w.state.TplHideOnLoad = 0;
    ThumbnailBrowser* browser = openBrowser(w);
    ASSERT_NE(browser, nullptr);
    browser->Prevu_DblClick(2);
    tintforge::frmDocument* doc = w.activeDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Caption(), QStringLiteral("Skin - Shop.tpl"));
    EXPECT_EQ(doc->model.TemplateType, 0);
    EXPECT_GT(doc->model.ObjCnt(), 0);
    EXPECT_EQ(w.state.TPLDir, templates);
    ASSERT_EQ(w.browser(QStringLiteral("frmTPLBrowse")), browser);  // still open

    browser->Check2()->click();  // Hide on Load
    EXPECT_EQ(w.state.TplHideOnLoad, 1);
    browser->Prevu_DblClick(1);
    doc = w.activeDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Caption(), QStringLiteral("Skin - Photo.BMP"));
    // A bitmap opens as a picture template, type 1, instead of being read as a template file.
    EXPECT_EQ(doc->model.TemplateType, 1);  // a picture template, not a template of that name
    EXPECT_EQ(w.browser(QStringLiteral("frmTPLBrowse")), nullptr);
}

TEST_F(TemplateBrowserWindow, UpdateCountsAndRemovesOrphanThumbnails) {
    frmMain& w = startWithTemplates();
    ThumbnailBrowser* browser = openBrowser(w);
    ASSERT_NE(browser, nullptr);
    // All three items are rendered, then item 0 is clicked again, so it is current when Update
    // runs.
    for (int i = 0; i <= 2; ++i) browser->Prevu_Click(i);
    browser->Prevu_Click(0);
    // An empty thumbnail with no matching item; Update must delete it and count it as removed.
    QFile orphan(thumbs + QStringLiteral("gone.bmp"));
    ASSERT_TRUE(orphan.open(QIODevice::WriteOnly));
    orphan.close();
    scripted.ui.calls.clear();
    browser->Command2_Click();
    ASSERT_EQ(scripted.ui.messageTexts().size(), 1);
    EXPECT_EQ(scripted.ui.messageTexts().first(), QStringLiteral("Update Complete.\n\n1 updated.\n1 removed."));
    EXPECT_FALSE(QFile::exists(thumbs + QStringLiteral("gone.bmp")));
    // Update leaves the current item where it was and leaves every cell loaded.
    EXPECT_EQ(browser->cells().current, 0);
    for (const auto& cell : browser->cells().cells()) EXPECT_TRUE(cell.loaded);
}

// The current item's thumbnail is deleted first, so its return shows that the right-button release
// rendered item 1 again before selecting item 2 and rendering that too.
TEST_F(TemplateBrowserWindow, RightButtonRendersTheCurrentItemAgainThenSelectsTheOneUnderThePointer) {
    frmMain& w = startWithTemplates();
    ThumbnailBrowser* browser = openBrowser(w);
    ASSERT_NE(browser, nullptr);
    browser->Prevu_Click(1);
    const QString kept = thumbs + QStringLiteral("Photo.bmp");
    ASSERT_TRUE(QFile::remove(kept));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(browser->Prevu(2), &release);
    EXPECT_TRUE(QFile::exists(kept));  // the current item made again
    EXPECT_EQ(browser->cells().current, 2);
    EXPECT_TRUE(QFile::exists(thumbs + QStringLiteral("Shop.bmp")));
}

}  // namespace

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/browsers/thumbnail_browser.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

namespace {

using tintforge::frmMain;

class BrowserCommands : public DesignerFixture {
protected:
    QAction* item(frmMain& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(BrowserCommands, TheTextureBrowserFollowsItsMenuItemAndToolbarKeyBothWays) {
    frmMain& w = start();
    QAction* menu = item(w, "mnuTexBrowse");
    QToolButton* key = w.toolButton(QStringLiteral("TexBrowse"));
    ASSERT_TRUE(menu && key);
    EXPECT_TRUE(menu->isEnabled());
    scripted.ui.messageAnswers = {platform::MsgResult::No};  // no batch
    menu->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(menu->isChecked());
    EXPECT_TRUE(key->isChecked());
    EXPECT_EQ(browser->lastIndex(), 30);
    EXPECT_EQ(browser->Tag, QStringLiteral("Prevu"));
    // Closing the window releases both.
    browser->close();
    EXPECT_FALSE(menu->isChecked());
    EXPECT_FALSE(key->isChecked());
    EXPECT_EQ(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    // The toolbar key opens it again, and unchecking the menu item closes it.
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    key->click();
    EXPECT_TRUE(menu->isChecked());
    ASSERT_NE(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    menu->trigger();
    EXPECT_EQ(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    EXPECT_FALSE(key->isChecked());
}

TEST_F(BrowserCommands, ATextureThumbnailUsesItsPresetAndLeavesTheDensitySliderAsItWas) {
    frmMain& w = start();
    QSlider* density = mainui::effectPanel(w)->Slider(1);
    density->setValue(100);
    QList<int> seen;
    QObject::connect(density, &QSlider::valueChanged, [&](int v) { seen << v; });
    const QString styleBefore = w.state.DoTexStyle;
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    scripted.ui.messageAnswers = {platform::MsgResult::Yes};
    browser->Prevu_Click(24);  // "Speaker Spots"
    EXPECT_EQ(seen.value(0), 237);
    EXPECT_EQ(density->value(), 100);
    EXPECT_EQ(w.state.DoTexStyle, styleBefore);
    EXPECT_TRUE(QFile::exists(w.userFolder(QStringLiteral("Previews")) + QStringLiteral("TEX024.bmp")));
    EXPECT_TRUE(browser->cells().cells()[24].loaded);
    EXPECT_TRUE(browser->windowTitle().endsWith(QStringLiteral("Rendering Speaker Spots")));
    // Double-click chooses the style.
    browser->Prevu_DblClick(24);
    EXPECT_EQ(w.state.DoTexStyle, QStringLiteral("Speaker Spots"));
}

TEST_F(BrowserCommands, APreviewsFolderThatCannotBeMadeIsReportedAndTheBrowserStillOpens) {
    frmMain& w = start();
    QFile blocker(w.userFolder(QStringLiteral("Previews")).chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    scripted.ui.messageAnswers = {platform::MsgResult::Ok, platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    EXPECT_NE(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    ASSERT_FALSE(scripted.ui.messageTexts().isEmpty());
    EXPECT_TRUE(scripted.ui.messageTexts().first().startsWith(QStringLiteral("The thumbnail folder could not be made")));
}

}  // namespace

/*
 * Tests the command box, the web-page and help menu commands, and What's This links. The box
 * starts read-only and only a click with Shift alone unlocks it. Typed words then switch settings,
 * and the box answers in its own text. Web pages are built only from a host name that passes
 * isHostName, read from the key store, and opened through a recording launcher. Help calls go to a
 * recording help viewer, so nothing outside the test is started.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "designer_fixture.h"

using namespace tintforge;

namespace {

class CommandBoxTest : public DesignerFixture {
protected:
    // Dereferences the lookup without a check, so start must have run first.
    QLineEdit& box() { return *main().findChild<QLineEdit*>("txtCoord"); }
    frmMain& main() { return *designer.main; }
    // Clicks at 5,5 inside the box while the given modifiers are held.
    void press(Qt::KeyboardModifiers keys) { QTest::mouseClick(&box(), Qt::LeftButton, keys, QPoint(5, 5)); }
    // Typed letter by letter, as the box sees keystrokes.
    void type(const QString& text) {
        // The old text is selected first, so the typed keys replace it instead of appending to it.
        box().selectAll();
        QTest::keyClicks(&box(), text);
    }
};

TEST_F(CommandBoxTest, OnlyShiftAloneUnlocksTheBox) {
    start();
    ASSERT_TRUE(box().isReadOnly());
    box().setText("400 x 300");
    press(Qt::NoModifier);
    EXPECT_TRUE(box().isReadOnly());
    EXPECT_EQ(box().selectedText(), "400 x 300");  // the press selects the whole text
    // Shift together with Control does not unlock the box.
    press(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(box().isReadOnly());
    press(Qt::ShiftModifier);
    EXPECT_FALSE(box().isReadOnly());
    press(Qt::NoModifier);
    EXPECT_FALSE(box().isReadOnly());  // unlocked for the rest of the run
}

TEST_F(CommandBoxTest, TypedWordsSwitchTheirSettings) {
    start();
    press(Qt::ShiftModifier);
    type("SFSOFF");
    EXPECT_EQ(box().text(), "Done!");
    EXPECT_FALSE(main().fontSmoothingOn());
    // Case does not matter: SFSOFF and sfson both answer Done!, but sfson leaves smoothing off
    // while sfsnow turns it on.
    type("sfson");  // answers, and leaves smoothing as it is
    EXPECT_EQ(box().text(), "Done!");
    EXPECT_FALSE(main().fontSmoothingOn());
    // mid keeps the last two entries of the recorded calls.
    EXPECT_EQ(main().fontSmoothCalls().mid(main().fontSmoothCalls().size() - 2), (QList<int>{2, 3}));
    type("sfsnow");
    EXPECT_TRUE(main().fontSmoothingOn());
    type("plumbvectors");
    EXPECT_TRUE(main().saveAsOriginal());
    // This word turns saveAsOriginal back off after plumbvectors turned it on.
    type("zephyrquokkawax");
    EXPECT_FALSE(main().saveAsOriginal());
    // A word after a space, and a read-out written by a command, match nothing.
    type(" plumbvectors");
    EXPECT_EQ(box().text(), " plumbvectors");
    EXPECT_FALSE(main().saveAsOriginal());
    // Text written from code rather than by keys is never read as a command, even when it is one.
    main().setCoordText("edgemaps");
    EXPECT_EQ(box().text(), "edgemaps");
}

TEST_F(CommandBoxTest, SwapDomeTwiceComesBack) {
    start();
    press(Qt::ShiftModifier);
    ASSERT_TRUE(main().state.DomeDownDefault);
    // swapdome toggles DomeDownDefault on every entry, in any case, and writes which buttons are
    // now in use.
    type("swapdome");
    EXPECT_EQ(box().text(), "Alternative Dome Down Buttons");
    EXPECT_FALSE(main().state.DomeDownDefault);
    type("SwapDome");
    EXPECT_EQ(box().text(), "Default Dome Down Buttons");
    EXPECT_TRUE(main().state.DomeDownDefault);
}

}  // namespace

#include "designer/shell/web_pages.h"
#include "designer/shell/whats_this.h"
#include <QWhatsThisClickedEvent>
#include "platform/testing/help_recorder.h"
#include "platform/testing/launch_recorder.h"

namespace {

TEST(WebPages, AddressesFromAHostName) {
    // The host is lowercased into an https address. Any path, user, scheme, port, empty label,
    // hyphen at a label's edge, space or non-ASCII letter gives no address.
    EXPECT_EQ(webPageUrl("www.dozudar.example", WebPage::Tutorial)->toString(),
              "https://www.dozudar.example/tintforge/tftutor1.html");
    EXPECT_EQ(webPageUrl("Dozudar.example", WebPage::Product)->toString(), "https://dozudar.example/tintforge/index.html");
    EXPECT_EQ(webPageUrl("a-b.c9", WebPage::Feedback)->toString(), "https://a-b.c9/tintforge/feedback.html");
    // Anything but a host name gives no address.
    for (const char* bad : {"", "evil.example/path", "user@evil.example", "http://x", "x..y", "-x.example",
                            "x-.example", "a b", "x.example:8080", "javascript:alert(1)", "..", "ex\u00e4mple.com"})
        EXPECT_FALSE(webPageUrl(QString::fromUtf8(bad), WebPage::Product)) << bad;
    // A label of 64 characters is rejected and one of 63 accepted, so 63 is the per-label limit; a
    // host with no dot is allowed.
    EXPECT_FALSE(isHostName(QString(64, 'a')));
    EXPECT_TRUE(isHostName(QString(63, 'a')));
}

class HelpCommandsTest : public DesignerFixture {
protected:
    frmMain& main() { return *designer.main; }
    void trigger(const char* name) { main().findChild<QAction*>(name)->trigger(); }
    void setHost(const QByteArray& host) {
        // Writes the host under the web-host key, so the menu commands use it in place of the host
        // they use when none is stored.
        platform::KeyStore::instance().setValue(static_cast<int32_t>(0x80000001u), kWebHostKey, kWebHostName,
                                                {platform::KeyValueType::String, host});
    }
    // Both recorders live as long as the fixture, so help and launch requests are captured rather
    // than performed.
    platform::fakes::ScopedHelpRecorder help;
    platform::fakes::ScopedLaunchRecorder launch;
};

TEST_F(HelpCommandsTest, ContentsAndSearchOpenTheDesignersHelp) {
    start();
    trigger("mnuHelpContents");
    trigger("mnuHelpSearchForHelpOn");
    ASSERT_EQ(help.help.calls.size(), 2u);
    EXPECT_EQ(help.help.calls[0].file, folder.file("Tintforge.html"));
    EXPECT_EQ(help.help.calls[0].command, platform::HelpCommand::Contents);
    EXPECT_EQ(help.help.calls[0].title, "Tintforge");
    EXPECT_EQ(help.help.calls[1].command, platform::HelpCommand::Search);
    // Search opens the same help file at topic index.
    EXPECT_EQ(help.help.calls[1].topic, "index");
}

TEST_F(HelpCommandsTest, WebPagesOpenThroughTheLauncher) {
    start();
    trigger("mnuTutorial");
    trigger("mnuViewWebBrowser");
    trigger("mnufeedback");
    ASSERT_EQ(launch.launcher.launched.size(), 3u);
    EXPECT_EQ(launch.launcher.launched[0].target, "https://www.dozudar.example/tintforge/tftutor1.html");
    EXPECT_EQ(launch.launcher.launched[1].target, "https://www.dozudar.example/tintforge/index.html");
    EXPECT_EQ(launch.launcher.launched[2].target, "https://www.dozudar.example/tintforge/feedback.html");
    EXPECT_TRUE(scripted.ui.messages().empty());
    EXPECT_EQ(main().findChild<QAction*>("mnuViewWebBrowser")->shortcut(), QKeySequence("Ctrl+W"));
}

TEST_F(HelpCommandsTest, AFailingOpenerIsReportedAndTheDesignerStays) {
    start();
    setHost("pages.dozudar.example");
    // One NoProgram answer makes the first launch fail, so the command must show the address in a
    // message.
    launch.launcher.answers = {platform::LaunchStatus::NoProgram};
    const int writes = main().settingsWriteCount();
    trigger("mnuViewWebBrowser");
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text,
              "Could not launch Web Browser. Please start you web browser and point it to:\r\r"
              "https://pages.dozudar.example/tintforge/index.html");
    EXPECT_EQ(scripted.ui.messages()[0].title, "Tintforge");
    QApplication::processEvents();
    EXPECT_TRUE(main().isVisible());
    // An unchanged write count shows the failure did not run the shutdown path that writes
    // settings.
    EXPECT_EQ(main().settingsWriteCount(), writes);  // no shutdown ran
}

TEST_F(HelpCommandsTest, WhatsThisLinksOpenTheHelpAtTheirSection) {
    start();
    // linkedTopic escapes the text as HTML and appends a link whose fragment is the section name.
    EXPECT_EQ(linkedTopic("Zoom & <view>", "zoom"), "<p>Zoom &amp; &lt;view&gt;</p><p><a href=\"#zoom\">More in Help</a></p>");
    EXPECT_EQ(helpSection("HScroll1"), "zoom");
    EXPECT_EQ(helpSection("Text3"), "angle");
    EXPECT_EQ(helpSection("mnuFileProperties"), "file");
    QWidget* zoomBar = main().findChild<QWidget*>("HScroll1");
    // A What's This link click arrives as this event; the fragment after # becomes the help topic.
    QWhatsThisClickedEvent click("#zoom");
    QApplication::sendEvent(zoomBar, &click);
    ASSERT_EQ(help.help.calls.size(), 1u);
    EXPECT_EQ(help.help.calls[0].file, folder.file("Tintforge.html"));
    EXPECT_EQ(help.help.calls[0].topic, "zoom");
}

TEST_F(HelpCommandsTest, ABadHostOpensNothingAndSaysWhy) {
    start();
    // A path and a query make isHostName reject the host, so the launcher is never called and the
    // message says why.
    setHost("evil.example/steal?x=");
    trigger("mnuTutorial");
    EXPECT_TRUE(launch.launcher.launched.empty());
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_TRUE(scripted.ui.messages()[0].text.contains("is not a host name")) << scripted.ui.messages()[0].text.toStdString();
}

}  // namespace

// A menu window's buttons under the pointer and the keyboard, their animation and what their
// clicks run, with the sound, dialog and launcher services replaced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

#include "menu_player/frm_menu.h"
#include "platform/folders.h"
#include "platform/testing/fakes.h"
#include "platform/testing/launch_recorder.h"
#include "platform/testing/scripted_ui.h"
#include "platform/testing/sound_recorder.h"
#include "button_window_fixture.h"
#include "support/folder_listings.h"
#include "support/qt_messages.h"
#include "support/waiting.h"

using namespace brisvan;
using platform::SoundMode;
using platform::fakes::PlayedSound;
using playertest::Block;
using playertest::Layout;
using playertest::btnArray;
using playertest::buttonCount;
using playertest::control;
using playertest::picButton;
using playertest::timer;

using playertest::ButtonWindowTest;
using playertest::button;
using playertest::buttonLine;
using playertest::kActive;
using playertest::kDown;
using playertest::kPilcrow;
using playertest::kUp;
using playertest::pixelOf;
using playertest::windowShowing;

namespace {

// A named pipe the test's child script reads: it blocks there until the test opens the gate.
class Gate {
public:
    explicit Gate(const QString& path) : path_(path) { EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }
    ~Gate() { open(); }
    // Lets the reader on, once there is one.
    void open() {
        if (opened_) return;
        opened_ = true;
        int fd = -1;
        ASSERT_TRUE(testkit::waitUntil([&] {
            fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
            return fd >= 0;
        })) << "nobody reads " << path_.toStdString();
        EXPECT_EQ(::write(fd, "go\n", 3), 3);
        ::close(fd);
    }

private:
    QString path_;
    bool opened_ = false;
};

}  // namespace

TEST_F(ButtonWindowTest, HoveringLightsOneButtonShowsItsAccessoryAndPlaysOneSelectSound) {
    folder.dir.write("select.wav", "RIFF");
    folder.picture("acc.bmp", QSize(5, 5), Qt::green);
    Block second = button("", 20);
    second.accText = "Second" + kPilcrow + "line";
    second.acc = "acc.bmp";
    folder.menu("m.mnu", Layout().line(), {button("", 0), second});
    frmMenu* w = open("m.mnu");

    send(picButton(*w, 1), QEvent::MouseMove);
    EXPECT_EQ(pixelOf(picButton(*w, 1)), kActive);
    EXPECT_EQ(control(*w, "lblAccTxt").text(), "Second\nline");
    EXPECT_TRUE(control(*w, "picAcc").isVisible());
    send(picButton(*w, 1), QEvent::MouseMove, {2, 2});
    EXPECT_EQ(playedNames(), std::vector<QString>{"select.wav"});

    send(picButton(*w, 0), QEvent::MouseMove);
    EXPECT_EQ(pixelOf(picButton(*w, 1)), kUp);
    EXPECT_EQ(pixelOf(picButton(*w, 0)), kActive);
    EXPECT_EQ(control(*w, "lblAccTxt").text(), "Def\nText");  // no text of its own: the default
    EXPECT_FALSE(control(*w, "picAcc").isVisible());
    EXPECT_EQ(sound.sound.played.size(), 2u);
    EXPECT_EQ(sound.sound.played[1].mode, SoundMode::Async);

    // Over the background every button rests.
    send(w, QEvent::MouseMove, {100, 30});
    EXPECT_EQ(pixelOf(picButton(*w, 0)), kUp);
    EXPECT_EQ(w->lastHover(), -1);
}

TEST_F(ButtonWindowTest, PressShowsTheDownImageAndTheReleaseRunsTheButton) {
    folder.menu("m.mnu", Layout().line(), {button("http://example.com/x")});
    frmMenu* w = open("m.mnu");
    send(picButton(*w, 0), QEvent::MouseButtonPress);
    EXPECT_EQ(pixelOf(picButton(*w, 0)), kDown);
    EXPECT_TRUE(launchedTargets().empty());
    send(picButton(*w, 0), QEvent::MouseButtonRelease);
    EXPECT_EQ(pixelOf(picButton(*w, 0)), kActive);
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://example.com/x"});
    // A release away from the button runs nothing.
    send(picButton(*w, 0), QEvent::MouseButtonPress);
    send(picButton(*w, 0), QEvent::MouseButtonRelease, {50, 50});
    EXPECT_EQ(launchedTargets().size(), 1u);
}

TEST_F(ButtonWindowTest, AReleaseAlreadyWaitingLeavesTheButtonUpNotPressed) {
    folder.menu("m.mnu", Layout().line(), {button("http://example.com/x")});
    frmMenu* w = open("m.mnu");
    QLabel* b = picButton(*w, 0);
    // A quick click: the release is already queued when the press is handled.
    QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(b->mapToGlobal(QPoint(1, 1))),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    send(b, QEvent::MouseButtonPress);
    EXPECT_EQ(launchedTargets().size(), 1u);
    EXPECT_EQ(pixelOf(b), kActive);
}

TEST_F(ButtonWindowTest, TheDefaultButtonHoldsTheFocusAfterLoading) {
    Layout l;
    l.defBtn = "01";
    folder.menu("m.mnu", l.line(), {button("", 0), button("", 20)});
    frmMenu* w = open("m.mnu");
    EXPECT_EQ(w->focusButton(), 1);
}

TEST_F(ButtonWindowTest, ArrowsWrapDigitsAndEnterRunAndAltShortcutsClick) {
    folder.dir.write("click.wav", "RIFF");
    folder.menu("m.mnu", Layout().line(),
                {button("http://one", 0), button("http://two", 0, buttonLine(20, 0, 0, 0, 0, 12)),
                 button("http://three", 40)});
    frmMenu* w = openActive("m.mnu");

    picButton(*w, 2)->setFocus();
    EXPECT_EQ(w->focusButton(), 2);
    QTest::keyClick(picButton(*w, 2), Qt::Key_Right);
    EXPECT_EQ(w->focusButton(), 0);
    EXPECT_TRUE(picButton(*w, 0)->hasFocus());
    QTest::keyClick(picButton(*w, 0), Qt::Key_Left);
    EXPECT_EQ(w->focusButton(), 2);
    QTest::keyClick(picButton(*w, 2), Qt::Key_Up);
    EXPECT_EQ(w->focusButton(), 1);
    QTest::keyClick(picButton(*w, 1), Qt::Key_Down);
    EXPECT_EQ(w->focusButton(), 2);
    EXPECT_TRUE(launchedTargets().empty());

    QTest::keyClick(picButton(*w, 2), Qt::Key_1);
    EXPECT_EQ(w->focusButton(), 0);
    EXPECT_EQ(launchedTargets(), std::vector<QString>{"http://one"});
    QTest::keyClick(picButton(*w, 0), Qt::Key_3);
    EXPECT_EQ(w->focusButton(), 2);
    QTest::keyClick(picButton(*w, 2), Qt::Key_Return);
    EXPECT_EQ(pixelOf(picButton(*w, 2)), kActive);
    EXPECT_EQ(launchedTargets(), (std::vector<QString>{"http://one", "http://three", "http://three"}));

    // 9 does nothing; 5 is past the last button: its click sound and nothing else.
    sound.sound.played.clear();
    QTest::keyClick(picButton(*w, 2), Qt::Key_9);
    EXPECT_TRUE(sound.sound.played.empty());
    QTest::keyClick(picButton(*w, 2), Qt::Key_5);
    EXPECT_EQ(playedNames(), std::vector<QString>{"click.wav"});
    EXPECT_EQ(launchedTargets().size(), 3u);
    EXPECT_EQ(w->focusButton(), 2);

    // Shortcut code 12 is Alt+B.
    EXPECT_EQ(btnArray(*w, 1)->text(), "&B");
    QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
    // The button clicks once its press has shown (the toolkit's own click animation).
    EXPECT_TRUE(testkit::waitUntil([&] { return w->focusButton() == 1; }));
    EXPECT_EQ(launchedTargets().back(), "http://two");
}

// A key held down repeats its press: the first press runs the button, the repeats run nothing.
TEST_F(ButtonWindowTest, AHeldKeyRunsItsButtonOnce) {
    folder.menu("m.mnu", Layout().line(),
                {button("http://one", 0), button("http://two", 0, buttonLine(20, 0, 0, 0, 0, 12))});
    frmMenu* w = openActive("m.mnu");
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString target;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", "http://one"},
        {"a digit", Qt::Key_2, Qt::NoModifier, "2", "http://two"},
        {"a shortcut", Qt::Key_B, Qt::AltModifier, "b", "http://two"},
    };
    for (const Case& c : cases) {
        picButton(*w, 0)->setFocus();
        launches->launcher.launched.clear();
        for (int i = 0; i < 6; ++i) {
            QTest::simulateEvent(QApplication::focusWidget(), true, c.key, c.modifiers, c.text, i > 0);
            // The shortcut button clicks once its press has shown.
            QTest::qWait(120);
        }
        QTest::simulateEvent(QApplication::focusWidget(), false, c.key, c.modifiers, c.text, false);
        QTest::qWait(120);
        EXPECT_EQ(launchedTargets(), std::vector<QString>{c.target}) << c.name;
    }
    // Arrows still repeat: they start nothing.
    picButton(*w, 0)->setFocus();
    QTest::simulateEvent(picButton(*w, 0), true, Qt::Key_Right, Qt::NoModifier, {}, true);
    EXPECT_EQ(w->focusButton(), 1);
}

TEST_F(ButtonWindowTest, TheLastHoveredButtonOfABiggerMenuIsForgottenSafely) {
    folder.menu("big.mnu", Layout().line(), {button("", 0), button("", 20), button("", 40)});
    folder.menu("small.mnu", Layout().line(), {button("", 0)});
    frmMenu* w = open("big.mnu");
    send(picButton(*w, 2), QEvent::MouseMove);
    ASSERT_EQ(w->lastHover(), 2);
    ASSERT_EQ(w->LoadMenuFile("small.mnu"), frmMenu::LoadOutcome::Shown);
    send(picButton(*w, 0), QEvent::MouseMove);
    send(w, QEvent::MouseMove, {100, 30});
    EXPECT_EQ(w->lastHover(), -1);
    EXPECT_EQ(pixelOf(picButton(*w, 0)), kUp);
    w->AnimateButton(5);
    w->ShowButtonImage(7, 1, true);
}

TEST_F(ButtonWindowTest, TheAnimationTimerStepsThroughTheFrames) {
    const QColor frames[] = {Qt::blue, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 3; ++i) folder.picture(QStringLiteral("up%1.bmp").arg(i + 1), QSize(4, 3), frames[i]);
    folder.menu("m.mnu", Layout().line(), {button("", 0, buttonLine(0, 0, 0, 0, 2))});
    heldTimers = {"Timer3"};
    frmMenu* w = open("m.mnu");
    ASSERT_EQ(w->button(0)->UpFrames, 3);
    EXPECT_TRUE(timer(*w, "Timer3").isActive());
    EXPECT_EQ(timer(*w, "Timer3").interval(), 100);
    // The default button shows its active image, which has no frames: put it back to up first.
    send(picButton(*w, 0), QEvent::MouseMove);
    send(w, QEvent::MouseMove, {100, 30});
    std::vector<QRgb> shown;
    for (int i = 0; i < 4; ++i) {
        QMetaObject::invokeMethod(&timer(*w, "Timer3"), "timeout", Qt::DirectConnection);
        shown.push_back(pixelOf(picButton(*w, 0)));
    }
    EXPECT_EQ(shown, (std::vector<QRgb>{frames[0].rgb(), frames[1].rgb(), frames[2].rgb(), frames[2].rgb()}));
}

// A load reads the player's folder once, however many names it looks up there: its pictures, and
// the frames of every button, found in another letter case or missing. The animation steps
// through the frames the load found without reading it again; the next load reads it anew.
TEST_F(ButtonWindowTest, ALoadReadsThePlayerFolderOnceForItsPicturesAndFrames) {
    const QColor frames[] = {Qt::blue, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 2; ++i) folder.picture(QStringLiteral("UP%1.BMP").arg(i + 1), QSize(4, 3), frames[i]);
    Block named;  // the up image named in another letter case than its file's
    named.up = "Up.Bmp";
    named.layout = buttonLine(0, 0, 0, 0, 3);  // scrolls up continuously
    std::vector<Block> blocks{named};
    for (int i = 1; i < 12; ++i) {
        Block still = button("", 10 * i);  // no image of it has frames
        still.up = "down.bmp";
        blocks.push_back(still);
    }
    Layout quick;
    quick.defBtn = "01";
    folder.menu("m.mnu", quick.line(), blocks);
    folder.menu("first.mnu", Layout().line(), {button("", 0)});
    heldTimers = {"Timer3"};  // the test steps the animation
    frmMenu* w = open("first.mnu");
    testkit::FolderListings listings(folder.path());

    ASSERT_EQ(w->LoadMenuFile("m.mnu"), frmMenu::LoadOutcome::Shown);
    EXPECT_EQ(listings.take(), 1);
    EXPECT_EQ(w->button(0)->UpFrames, 2);
    EXPECT_EQ(w->button(1)->UpFrames, 0);
    std::vector<QRgb> shown;
    for (int i = 0; i < 3; ++i) {
        w->AnimateButton(0);
        shown.push_back(pixelOf(picButton(*w, 0)));
    }
    EXPECT_EQ(shown, (std::vector<QRgb>{frames[0].rgb(), frames[1].rgb(), kUp}));
    EXPECT_EQ(listings.take(), 0);

    folder.picture("up3.bmp", QSize(4, 3), frames[2]);
    ASSERT_EQ(w->LoadMenuFile("m.mnu"), frmMenu::LoadOutcome::Shown);
    EXPECT_EQ(listings.take(), 1);
    EXPECT_EQ(w->button(0)->UpFrames, 3);
}

TEST_F(ButtonWindowTest, AMessageIsPlainTextAndNoActionDoesNothingElse) {
    folder.dir.write("noaction.wav", "RIFF");
    folder.dir.write("click.wav", "RIFF");
    folder.menu("m.mnu", Layout().line(),
                {button("$Hello" + kPilcrow + "<b>World</b>", 0, buttonLine(0, 0, 0, 1)),
                 button("*", 20, buttonLine(20, 0, 1, 1))});
    frmMenu* w = open("m.mnu");
    int ends = 0;
    QObject::connect(w, &frmMenu::playerEnds, [&ends] { ++ends; });

    w->RunButton(0);
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_EQ(ui.ui.messages()[0].text, "Hello\n<b>World</b>");
    EXPECT_EQ(ui.ui.messages()[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(ui.ui.messages()[0].title, "Dozudar Brisvan");
    EXPECT_EQ(sound.sound.played, (std::vector<PlayedSound>{{folder.file("click.wav"), SoundMode::Async}}));

    sound.sound.played.clear();
    w->RunButton(1);
    EXPECT_EQ(sound.sound.played, (std::vector<PlayedSound>{{folder.file("noaction.wav"), SoundMode::Sync}}));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(ButtonWindowTest, SubMenusOpenGoBackAndLoadInPlace) {
    folder.dir.write("click.wav", "RIFF");
    folder.dir.write("change.wav", "RIFF");
    folder.menu("brisvan.mnu", Layout().line(),
                {button("A.mnu", 0), button("B.mnu", 20, buttonLine(20, 0, 0, 1))});
    folder.menu("A.mnu", Layout().line(), {button("BRISVAN.MNU", 0), button("a.MNU", 20)});
    folder.menu("B.mnu", Layout().line(), {button("", 0)});
    frmMenu* main = open("brisvan.mnu");

    main->RunButton(0);
    frmMenu* a = windowShowing("A.mnu");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->openedBy(), "brisvan.mnu");
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(playedNames(), (std::vector<QString>{"click.wav", "change.wav"}));
    EXPECT_EQ(sound.sound.played[0].mode, SoundMode::Sync);

    // A button naming its own menu only plays the change sound.
    sound.sound.played.clear();
    a->RunButton(1);
    EXPECT_EQ(windowShowing("A.mnu"), a);
    EXPECT_EQ(playedNames(), (std::vector<QString>{"click.wav", "change.wav"}));

    // Back up the chain, the names compared without regard to case.
    a->RunButton(0);
    EXPECT_EQ(windowShowing("A.mnu"), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->isVisible());

    // With the exit flag the sub-menu replaces the menu in its own window.
    main->RunButton(1);
    EXPECT_EQ(main->tag(), "B.mnu");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(windowShowing("brisvan.mnu"), nullptr);
}

TEST_F(ButtonWindowTest, LaunchFailuresSayWhatHappenedUnlessSwitchedOff) {
    // A document that is there, so that the launcher answers.
    QDir(folder.path()).mkpath("Docs");
    folder.dir.write("Docs/a.pdf", "%PDF");
    folder.menu("m.mnu", Layout().line(), {button("Docs\\a.pdf", 0, buttonLine(0, 0, 1))});
    frmMenu* w = open("m.mnu");
    auto& rec = launches->launcher;

    rec.answers = {platform::LaunchStatus::NotFound};
    w->RunButton(0);
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_EQ(ui.ui.messages()[0].text, "Dozudar Brisvan cannot find the specified file:\n\nDocs\\a.pdf");
    EXPECT_EQ(ui.ui.messages()[0].icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(w->isMinimized());  // no menu action after a failure

    rec.answers = {platform::LaunchStatus::NoProgram};
    w->RunButton(0);
    ASSERT_EQ(ui.ui.messages().size(), 2u);
    EXPECT_EQ(ui.ui.messages()[1].text, "You do not appear to have a program able to open the file:\nDocs\\a.pdf");
    EXPECT_EQ(ui.ui.messages()[1].icon, platform::MsgIcon::Exclamation);

    // A menu named by the extension stands in for the missing program.
    folder.menu("pdf.MNU", Layout().line(), {button("")});
    rec.answers = {platform::LaunchStatus::NoProgram};
    w->RunButton(0);
    EXPECT_TRUE(windowShowing("pdf.MNU"));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(ui.ui.messages().size(), 2u);

    // Switched off in err.txt: no message, and still no menu action.
    folder.dir.write("err.txt", "0\r\n0\r\n-1\r\n");
    frmMenu* quiet = open("m.mnu");
    rec.answers = {platform::LaunchStatus::NotFound};
    quiet->RunButton(0);
    EXPECT_EQ(ui.ui.messages().size(), 2u);
    EXPECT_FALSE(quiet->isMinimized());
    // Any other failure is silent and the menu action runs.
    rec.answers = {platform::LaunchStatus::Failed};
    quiet->RunButton(0);
    EXPECT_TRUE(quiet->isMinimized());
}

TEST_F(ButtonWindowTest, ALaunchedProgramMinimisesTheMenuUntilItEnds) {
    launches.reset();  // the desktop launcher, with a real child
    Gate gate(folder.file("gate"));
    const QString script = folder.dir.write("Run.sh", "#!/bin/sh\nread line < gate\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    folder.menu("m.mnu", Layout().line(), {button("\\run.sh", 0, buttonLine(0, 0, 1, 0, 0, 0, 1))});
    heldTimers = {"Timer5"};
    frmMenu* w = open("m.mnu");
    EXPECT_EQ(w->button(0)->Command, script);  // completed at load, the name matched without case
    w->RunButton(0);
    EXPECT_TRUE(w->isMinimized());
    EXPECT_TRUE(timer(*w, "Timer5").isActive());
    EXPECT_EQ(timer(*w, "Timer5").interval(), 300);
    EXPECT_GT(w->launchedProcess(), 0);
    testkit::fireTimer(timer(*w, "Timer5"));  // still running: the menu stays down
    EXPECT_TRUE(w->isMinimized());
    EXPECT_TRUE(timer(*w, "Timer5").isActive());
    gate.open();
    ASSERT_TRUE(testkit::waitUntil([&] {
        if (timer(*w, "Timer5").isActive()) testkit::fireTimer(timer(*w, "Timer5"));
        return !timer(*w, "Timer5").isActive();
    }));
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(ButtonWindowTest, TheExitActionEndsThePlayerWhileTheLaunchedProgramRunsOn) {
    launches.reset();
    Gate gate(folder.file("gate"));
    const QString script = folder.dir.write(
        "run.sh", "#!/bin/sh\necho $$ > pid.tmp\nmv pid.tmp pid.txt\nread line < gate\ntouch done.txt\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    folder.menu("m.mnu", Layout().line(), {button("\\run.sh", 0, buttonLine(0, 0, 0, 1))});
    QPointer<frmMenu> w = open("m.mnu");
    int ends = 0;
    QObject::connect(w, &frmMenu::playerEnds, [&ends] { ++ends; });
    w->RunButton(0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(!w || !w->isVisible());

    ASSERT_TRUE(testkit::waitUntil([&] { return QFile::exists(folder.file("pid.txt")); }));
    const pid_t child = QString::fromLatin1(testkit::TempFolder::read(folder.file("pid.txt"))).trimmed().toInt();
    ASSERT_GT(child, 0);
    EXPECT_EQ(::kill(child, 0), 0);
    // It started in its own folder and runs to its end.
    gate.open();
    EXPECT_TRUE(testkit::waitUntil([&] { return QFile::exists(folder.file("done.txt")); }));
}

TEST_F(ButtonWindowTest, AMissingSubMenuGivesItsOpenerBackAndAnExitInASubMenuEndsThePlayer) {
    folder.menu("brisvan.mnu", Layout().line(), {button("missing.mnu", 0), button("A.mnu", 20)});
    folder.menu("A.mnu", Layout().line(), {button("", 0, buttonLine(0, 0, 0, 1))});
    frmMenu* main = open("brisvan.mnu");
    int ends = 0;
    QObject::connect(main, &frmMenu::playerEnds, [&ends] { ++ends; });

    main->RunButton(0);
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_EQ(ui.ui.messages()[0].text, "Menu Definition File not found: \nmissing.mnu");
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(windowShowing("missing.mnu"), nullptr);

    main->RunButton(1);
    frmMenu* a = windowShowing("A.mnu");
    ASSERT_TRUE(a);
    a->RunButton(0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ButtonWindowTest, TheWatcherBringsTheMenuBackWhenTheProgramEnds) {
    folder.menu("m.mnu", Layout().line(), {button("http://example.com", 0, buttonLine(0, 0, 1, 0, 0, 0, 1))});
    heldTimers = {"Timer5"};
    frmMenu* w = open("m.mnu");
    w->RunButton(0);
    ASSERT_TRUE(timer(*w, "Timer5").isActive());
    EXPECT_TRUE(w->isMinimized());
    QMetaObject::invokeMethod(&timer(*w, "Timer5"), "timeout", Qt::DirectConnection);
    EXPECT_TRUE(w->isMinimized());  // still running
    launches->launcher.runningPids.erase(w->launchedProcess());
    QMetaObject::invokeMethod(&timer(*w, "Timer5"), "timeout", Qt::DirectConnection);
    EXPECT_FALSE(timer(*w, "Timer5").isActive());
    EXPECT_FALSE(w->isMinimized());

    // Mail and folders are never watched.
    folder.menu("mail.mnu", Layout().line(), {button("mailto:a@example.com", 0, buttonLine(0, 0, 1, 0, 0, 0, 1))});
    frmMenu* mail = open("mail.mnu");
    mail->RunButton(0);
    EXPECT_FALSE(timer(*mail, "Timer5").isActive());
    EXPECT_EQ(mail->button(0)->Restore, 0);
}

TEST_F(ButtonWindowTest, AnAnimationStyleOutsideZeroToFiveEndsThePlayerAtTheFirstTick) {
    folder.menu("m.mnu", Layout().line(), {button("", 0), button("", 20, buttonLine(20, 0, 0, 0, 7))});
    heldTimers = {"Timer3"};
    frmMenu* w = open("m.mnu");
    int ends = 0;
    QObject::connect(w, &frmMenu::playerEnds, [&ends] { ++ends; });
    ASSERT_TRUE(timer(*w, "Timer3").isActive());
    QMetaObject::invokeMethod(&timer(*w, "Timer3"), "timeout", Qt::DirectConnection);
    ASSERT_EQ(ui.ui.messages().size(), 1u);
    EXPECT_EQ(ui.ui.messages()[0].text, "Invalid Animation Style, exiting...");
    EXPECT_EQ(ui.ui.messages()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(ui.ui.messages()[0].title, "Dozudar Brisvan");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer(*w, "Timer3").isActive());
}

// A window may go among the events its own handler lets through (its close asked for its
// deletion): the handler then touches nothing of it.
TEST_F(ButtonWindowTest, AWindowDeletedWhileItsHandlerLetsEventsThroughIsLeftAlone) {
    folder.dir.write("select.wav", "RIFF");
    folder.menu("m.mnu", Layout().line(), {button("", 0), button("", 20)});
    QPointer<frmMenu> w = open("m.mnu");
    testkit::QtMessageRecorder qt;
    // As in the program, inside its event loop: the window closes within an event loop of its
    // own (a synchronous sound's), then a pointer move hovers a button, which lets events through.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QEventLoop sound;
        QTimer::singleShot(0, &sound, [&] {
            w->close();
            sound.quit();
        });
        sound.exec();
        ASSERT_TRUE(w);
        send(picButton(*w, 1), QEvent::MouseMove);
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(testkit::waitUntil([&] { return w.isNull(); }));
    EXPECT_EQ(qt.warnings, QStringList{});
}

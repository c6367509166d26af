// Tools > "Export to Dozudar &Brisvan..." on the designer's own document.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/export/exported_menu_file.h"
#include "designer/export/frm_brisvan.h"
#include "designer/export/frm_export_buttons.h"
#include "designer/export/menu_export.h"
#include "designer/render/render_pipeline.h"
#include "designer_fixture.h"
#include "menu_player/player_menu.h"
#include "platform/testing/launch_recorder.h"

using namespace tintforge;

namespace {

// Fixture for export tests. The player kit files are placed in the test folder's brisvan
// directory, and program launches are recorded instead of performed.
class ExportCommand : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        QDir(folder.path()).mkpath("brisvan");
        // Each kit file holds its own name as its content, which is enough for the export to copy
        // it.
        for (const QString& f : imageout::playerFiles()) folder.write("brisvan/" + f, f.toUtf8());
    }
    // Shows the export dialog and presses Begin with the folder set; every question is answered OK.
    // duringRun, when given, runs at the first moment the export lets events through.
    void exportTo(frmMain& w, const QString& target, std::function<void(imageout::frmBrisvan*)> duringRun = {}) {
        // Ten OK answers are queued for the questions the run may ask along the way.
        for (int i = 0; i < 10; ++i) scripted.ui.messageAnswers.push_back(platform::MsgResult::Ok);
        bool shown = false;
        // The dialog lets events through while it loads: wait until it is the modal window.
        QTimer poll;
        // The poll runs every millisecond and acts only once, through the shown flag. It sets the
        // target folder, posts duringRun so that it runs once the run lets events through, and
        // presses Begin. If the dialog is still visible afterwards, it is rejected so that trigger
        // can return.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<imageout::frmBrisvan*>(QApplication::activeModalWidget());
            if (!dialog || shown) return;
            shown = true;
            dialog->Text2->setText(target);
            if (duringRun) QTimer::singleShot(0, dialog, [dialog, duringRun] { duringRun(dialog); });
            dialog->Command1[0]->click();
            if (dialog->isVisible()) dialog->reject();
        });
        poll.start(1);
        // The modal dialog is open for the whole of the trigger call, which is why the poll above
        // is started first.
        w.findChild<QAction*>("mnuBrisvan")->trigger();
        EXPECT_TRUE(shown);
    }
    QStringList messageTexts() const { return scripted.ui.messageTexts(); }
    platform::fakes::ScopedLaunchRecorder launches;
};

}  // namespace

TEST_F(ExportCommand, ACompleteSkinBecomesAMenuFolderThePlayerReads) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    w.mnuRender_Click(0);
    const QImage rendered = doc->Picture1(3);
    // The background carries the corner smoothing the export runs first and takes back.
    w.mnuAccents_Click(0);
    const QImage smoothed = doc->Picture1(3);
    w.mnuEditUndo_Click();
    // These checks make sure the smoothed background differs from the plain render, so the BMP
    // comparison below can tell which of the two was exported.
    ASSERT_EQ(doc->Picture1(3), rendered);
    ASSERT_NE(smoothed, rendered);
    const QString target = folder.file("exported");
    exportTo(w, target);

    QStringList expected{"brisvan.bmp", "brisvan.mnu"};
    int buttons = 0;
    // Objects are numbered from 1 to ObjCnt. Each live object with fill slot 2 counts as a button,
    // and the test expects an up, an active and a down image for it.
    for (int i = 1; i <= doc->model.ObjCnt(); ++i) {
        const documents::TemplateObject& o = doc->model.object(i);
        if (!o.isLive() || o.shpFill.fillSlot != 2) continue;
        ++buttons;
        for (char s : {'u', 'a', 'd'}) expected << imageout::buttonImageName("btn00", buttons, s);
    }
    ASSERT_GT(buttons, 0) << "the shipped template has buttons";
    expected << imageout::playerFiles();
    expected.sort();
    // Hidden files are listed as well, so any stray file would break the match.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    // The exported background is the smoothed one, while the document's layer 3 is back to the
    // plain render at the end of the test.
    EXPECT_EQ(QImage(target + "/brisvan.bmp").convertToFormat(QImage::Format_RGB32), smoothed);

    brisvan::PlayerReadContext context;
    context.folder = target + "/";
    // The menu file is read back as the player would read it. There must be one button per counted
    // object, in the same order, each at its object's top-left corner.
    const brisvan::PlayerMenu menu = brisvan::readPlayerMenu(context, "brisvan.mnu", {});
    ASSERT_EQ(menu.status, brisvan::PlayerLoadStatus::Loaded);
    ASSERT_EQ(static_cast<int>(menu.buttons.size()), buttons);
    int n = 0;
    for (int i = 1; i <= doc->model.ObjCnt(); ++i) {
        const documents::TemplateObject& o = doc->model.object(i);
        if (!o.isLive() || o.shpFill.fillSlot != 2) continue;
        EXPECT_EQ(menu.buttons[static_cast<std::size_t>(n++)].pos,
                  QPoint(static_cast<int>(o.imgObject.left), static_cast<int>(o.imgObject.top)));
    }
    // Exactly one launch is recorded: the editor program in the target folder, with the menu file
    // as its argument.
    ASSERT_EQ(launches.launcher.launched.size(), 1u);
    EXPECT_EQ(launches.launcher.launched[0].target, target + "/" + imageout::kEditorProgram);
    EXPECT_EQ(launches.launcher.launched[0].parameters, "brisvan.mnu");
    EXPECT_EQ(messageTexts().last(), "Your menu/ menu components have been created!");
    EXPECT_EQ(doc->Picture1(3), rendered);
    EXPECT_EQ(doc->selectedTab(), 3);
}

// The exported down images are the down render: every button shows another picture when
// pressed, in every button kind.
TEST_F(ExportCommand, DownImagesOfEveryButtonAreTheDownRender) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    QAction* textDown = w.findChild<QAction*>("mnuAutoTextDown");
    ASSERT_TRUE(textDown);
    // Three button kinds, each with text moving down on and off, make six exports, each into its
    // own folder.
    for (int kind : {0, 1, 2})
        for (bool moveText : {true, false}) {
            w.mnuUseButtons_Click(kind);
            textDown->setChecked(moveText);
            w.mnuRender_Click(0);
            const QString target = folder.file(QStringLiteral("kind%1%2").arg(kind).arg(moveText));
            exportTo(w, target);
            int n = 0;
            for (int i = 1; i <= doc->model.ObjCnt(); ++i) {
                const documents::TemplateObject& o = doc->model.object(i);
                if (!o.isLive() || o.shpFill.fillSlot != 2) continue;
                ++n;
                const auto image = [&](char state) {
                    return QImage(target + "/" + imageout::buttonImageName("btn00", n, state)).convertToFormat(QImage::Format_RGB32);
                };
                const QImage up = image('u'), active = image('a'), down = image('d');
                ASSERT_FALSE(up.isNull()) << kind << " " << n;
                // The down image must differ from both the up image and the active image.
                EXPECT_NE(active, down) << kind << " " << n;
                EXPECT_NE(up, down) << kind << " " << n;
            }
            EXPECT_GT(n, 0);
        }
}

// A directory where the menu file should go makes the write fail. The message names that path,
// nothing is launched, and layers 1 to 3, the undo stack and the selected tab are as before.
TEST_F(ExportCommand, AFailedWriteLeavesTheDocumentAsItWas) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    w.mnuRender_Click(0);
    doc->selectTab(2);
    const std::array<QImage, 4> layers = doc->layers();
    const std::vector<UndoSlot> undo = doc->undoStacks.imgUndo;
    const QString target = folder.file("exported");
    QDir(folder.path()).mkpath("exported/brisvan.mnu");  // a folder where the menu file should go
    exportTo(w, target);
    const QStringList texts = messageTexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().contains(target + "/brisvan.mnu")) << texts.last().toStdString();
    EXPECT_TRUE(launches.launcher.launched.empty());
    EXPECT_FALSE(QFile::exists(target + "/" + imageout::kEditorProgram));
    // Only layers 1 to 3 are compared; index 0 of the saved array is not checked.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k), layers[static_cast<std::size_t>(k)]) << k;
    ASSERT_EQ(doc->undoStacks.imgUndo.size(), undo.size());
    // Only each undo slot's layer is compared, not the whole slot.
    for (std::size_t i = 0; i < undo.size(); ++i) EXPECT_EQ(doc->undoStacks.imgUndo[i].layer, undo[i].layer);
    EXPECT_EQ(doc->selectedTab(), 2);
}

// duringRun fires while the export lets events through. Escape must leave the dialog open, and the
// close request must leave the document in place, so the export completes. Once the export is
// over, closeWindow succeeds.
TEST_F(ExportCommand, EscapeAndClosingTheDocumentDuringARunLeaveTheExportWhole) {
    frmMain& w = start();
    QPointer<frmDocument> doc = w.activeDocument();
    w.mnuRender_Click(0);
    doc->Dirty = 0;
    const QString target = folder.file("exported");
    bool dialogShown = false;
    exportTo(w, target, [&](imageout::frmBrisvan* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialogShown = dialog->isVisible();
        doc->closeWindow();
    });
    // Deferred deletes are flushed first, so any deleteLater from the close would already have run
    // before the QPointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogShown);
    ASSERT_FALSE(doc.isNull());
    EXPECT_TRUE(w.documents().contains(doc.data()));
    EXPECT_EQ(messageTexts().last(), "Your menu/ menu components have been created!");
    EXPECT_TRUE(QFile::exists(target + "/brisvan.mnu"));
    // Once the export is over the document closes as before.
    EXPECT_TRUE(doc->closeWindow());
}

// The document is destroyed while the export lets events through before a step: that step and
// every later one write nothing.
class ExportLosingItsDocument : public ExportCommand, public ::testing::WithParamInterface<int> {};

// The parameter is a step index. The callback runs once at once and then on a zero-interval timer,
// and waits until that step's check box has autoFillBackground set. It then deletes the document's
// parent window, a single time. No completion message, menu file or launch may follow.
TEST_P(ExportLosingItsDocument, StopsBeforeTheNextStep) {
    const int step = GetParam();
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    w.mnuRender_Click(0);
    doc->Dirty = 0;
    const QString target = folder.file("exported");
    QTimer watch;
    bool destroyed = false;
    exportTo(w, target, [&](imageout::frmBrisvan* dialog) {
        const auto destroyAtStep = [&, dialog] {
            if (destroyed || !dialog->Check1[std::size_t(step)]->autoFillBackground()) return;
            destroyed = true;
            delete doc->parentWidget();
        };
        destroyAtStep();
        QObject::connect(&watch, &QTimer::timeout, destroyAtStep);
        watch.start(0);
    });
    ASSERT_TRUE(destroyed);
    EXPECT_TRUE(w.documents().isEmpty());
    EXPECT_FALSE(messageTexts().contains("Your menu/ menu components have been created!"));
    // The step constants are compared as numbers. When the document goes at or before a step, that
    // step's file must not exist.
    if (step <= imageout::kSaveBackground) {
        EXPECT_FALSE(QFile::exists(target + "/brisvan.bmp"));
    }
    if (step <= imageout::kSaveUp) {
        EXPECT_FALSE(QFile::exists(target + "/" + imageout::buttonImageName("btn00", 1, 'u')));
    }
    EXPECT_FALSE(QFile::exists(target + "/brisvan.mnu"));
    EXPECT_TRUE(launches.launcher.launched.empty());
}

// The five steps at which the document is destroyed, running from the up smoothing to the menu
// file.
INSTANTIATE_TEST_SUITE_P(Steps, ExportLosingItsDocument,
                         ::testing::Values(imageout::kSmoothUp, imageout::kSaveBackground, imageout::kSaveUp,
                                           imageout::kSaveActive, imageout::kWriteMenuFile));

// With TemplateType 1, the command shows one refusal message and opens no dialog. With
// TemplateType back to 0 and a texture browser open, the command makes no UI call and opens no
// dialog.
TEST_F(ExportCommand, APictureTemplateIsRefusedAndABrowserIgnored) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->model.TemplateType = 1;
    w.mnuBrisvan_Click();
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text,
              "This function is only appropriate for native Tintforge templates, not templates imported as images.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    doc->model.TemplateType = 0;
    scripted.ui.messageAnswers = {platform::MsgResult::No};  // no batch
    w.findChild<QAction*>("mnuTexBrowse")->trigger();
    ASSERT_NE(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    // The call log is cleared here, so the second command must add no call of its own.
    scripted.ui.calls.clear();
    w.mnuBrisvan_Click();
    EXPECT_TRUE(scripted.ui.calls.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ExportCommand, TheCommandSitsAtTheEndOfTheToolsMenu) {
    frmMain& w = start();
    QAction* a = w.findChild<QAction*>("mnuBrisvan");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Export to Dozudar &Brisvan...");
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+M"));
}

// The Exports folder is removed first and must be created again. The prefix "btn " yields "btn
// 1.bmp" up to "btn N.bmp", one file per counted button, and the count is reported in the final
// message.
TEST_F(ExportCommand, ButtonImagesGoToTheExportsFolderNamedByNumber) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    w.mnuRender_Click(0);
    int buttons = 0;
    for (int i = 1; i <= doc->model.ObjCnt(); ++i)
        if (doc->model.object(i).isLive() && doc->model.object(i).shpFill.fillSlot == 2) ++buttons;
    QDir(folder.path()).rmdir("Exports");  // gone since the start: made again
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<imageout::frmExportButtons*>(QApplication::activeModalWidget());
        if (!dialog || shown) return;
        shown = true;
        dialog->Text1[0]->setText("btn ");
        dialog->Command1->click();
    });
    poll.start(1);
    w.findChild<QAction*>("mnuExportBtns")->trigger();
    ASSERT_TRUE(shown);
    QStringList expected;
    for (int n = 1; n <= buttons; ++n) expected << QStringLiteral("btn %1.bmp").arg(n);
    expected.sort();
    EXPECT_EQ(QDir(folder.file("Exports")).entryList(QDir::Files, QDir::Name), expected);
    ASSERT_FALSE(scripted.ui.messages().empty());
    EXPECT_EQ(scripted.ui.messages().back().text, QString::number(buttons) + " Buttons exported.");
    // After the export, the dialog's naming choice and prefix are stored in state.
    EXPECT_EQ(w.state.ExportNameBy, 0);
    EXPECT_EQ(w.state.ExportPrefix, "btn ");
    // The work pictures hold the document's three layers as the export found them.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.renderBuffers.docTemp(k), doc->Picture1(k)) << k;
}

// Closing the export dialog writes no file and shows no message, and the naming choice is left at
// 11.
TEST_F(ExportCommand, ACancelledButtonExportWritesNothing) {
    frmMain& w = start();
    QTimer poll;
    bool shown = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<imageout::frmExportButtons*>(QApplication::activeModalWidget());
        if (!dialog || shown) return;
        shown = true;
        dialog->close();
    });
    poll.start(1);
    w.FNC_ExportButtons();
    ASSERT_TRUE(shown);
    EXPECT_EQ(w.state.ExportNameBy, 11);
    EXPECT_TRUE(QDir(folder.file("Exports")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(scripted.ui.messages().empty());
}

// The toolbar button must be enabled and must open the same dialog as the menu command.
TEST_F(ExportCommand, TheToolbarsExportButtonOpensTheExportDialog) {
    frmMain& w = start();
    auto* button = w.findChild<QToolButton*>("BrisvanMenu");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<imageout::frmBrisvan*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    poll.start(1);
    button->click();
    EXPECT_TRUE(shown);
}

// The dialog has twelve check boxes, one per step, and each is expected to be both checked and
// enabled. The player kit box is the exception.
TEST_F(ExportCommand, EveryStepIsOfferedTicked) {
    frmMain& w = start();
    std::vector<std::pair<bool, bool>> boxes;  // checked, enabled
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<imageout::frmBrisvan*>(QApplication::activeModalWidget());
        if (!dialog || !boxes.empty()) return;
        for (QCheckBox* box : dialog->Check1) boxes.emplace_back(box->isChecked(), box->isEnabled());
        dialog->reject();
    });
    poll.start(1);
    w.findChild<QAction*>("mnuBrisvan")->trigger();
    // The pairs are collected the first time the dialog is seen, and then the dialog is rejected.
    // An empty list means the dialog never appeared.
    ASSERT_EQ(boxes.size(), 12u);
    for (int step = 0; step < 12; ++step) {
        // The player kit box depends on the kit folder the test program has.
        if (step == imageout::kCopyPlayerFiles) continue;
        EXPECT_EQ(boxes[std::size_t(step)], std::make_pair(true, true)) << step;
    }
}

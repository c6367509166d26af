#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextItem>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "designer/browsers/thumbnail_browser.h"
#include "designer/documents/frm_document.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/events.h"
#include "platform/random_source.h"
#include "support/qt_printers.h"
#include "support/waiting.h"
#include "support/watching_pump.h"

namespace {

using tintforge::frmMain;

// A page device of 96 dots an inch that records, page by page, where pictures and texts land.
class RecordedPages final : public QPagedPaintDevice {
public:
    struct Page {
        std::vector<QRect> pictures;
        std::vector<std::pair<QPoint, QString>> texts;  // baseline start, text
    };
    explicit RecordedPages(QSize size) : QPagedPaintDevice(nullptr), size_(size), engine_(*this) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    bool newPage() override {
        pages.emplace_back();
        return true;
    }
    std::vector<Page> pages{1};

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 96;  // the dot counts, the colour count
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(RecordedPages& d) : QPaintEngine(AllFeatures), d_(d) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { picture(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { picture(r); }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            d_.pages.back().texts.emplace_back(painter()->transform().map(at).toPoint(), item.text());
        }

    private:
        void picture(const QRectF& r) { d_.pages.back().pictures.push_back(painter()->transform().mapRect(r).toRect()); }
        RecordedPages& d_;
    };
    QSize size_;
    mutable Engine engine_;
};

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

// The wheel over the grid scrolls it; the check boxes show their whole texts.
TEST_F(BrowserCommands, TheWheelScrollsTheGridAndTheCheckBoxesHoldTheirTexts) {
    frmMain& w = start();
    scripted.ui.messageAnswers = {platform::MsgResult::No};  // no batch
    item(w, "mnuTexBrowse")->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    auto* bar = browser->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    auto* grid = browser->findChild<QWidget*>(QStringLiteral("picScroll"));
    ASSERT_TRUE(bar && grid);
    bar->setValue(0);
    ASSERT_GT(bar->maximum(), 0);
    QWheelEvent down(QPointF(20, 20), grid->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid, &down);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(grid->y(), -bar->value());
    const auto* show = browser->findChild<QCheckBox*>(QStringLiteral("Check1"));
    const auto* hide = browser->findChild<QCheckBox*>(QStringLiteral("Check2"));
    ASSERT_TRUE(show && hide);
    for (const QCheckBox* box : {show, hide}) EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    EXPECT_GT(hide->x(), show->geometry().right());
}

// A browser counts as the active child window: Open Effects Settings makes no document over it,
// and a document is made only when no child window is open at all.
TEST_F(BrowserCommands, OpenEffectsSettingsOverABrowserMakesNoDocument) {
    frmMain& w = start();
    ASSERT_EQ(w.documents().size(), 1);
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(mainui::mdi(w)->currentSubWindow()->widget(), browser);
    w.mnuEffectsSet_Click();  // the dialog answers Cancel
    QCoreApplication::processEvents();
    EXPECT_EQ(w.documents().size(), 1);
    ASSERT_EQ(scripted.ui.calls.size(), 2u);
    EXPECT_EQ(scripted.ui.calls[1].request.title, "Open Effects Settings");

    // With every window closed, the command opens a document first.
    browser->close();
    qobject_cast<QMdiSubWindow*>(w.documents()[0]->parentWidget())->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(mainui::mdi(w)->currentSubWindow(), nullptr);
    w.mnuEffectsSet_Click();
    EXPECT_EQ(w.documents().size(), 1);
}

// With a browser active a render command records itself for Repeat Last Render and renders
// nothing.
TEST_F(BrowserCommands, RenderCommandsOverABrowserOnlyRecordTheirCodes) {
    frmMain& w = start();
    tintforge::frmDocument* doc = w.activeDocument();
    ASSERT_NE(doc, nullptr);
    const QImage output = doc->Picture1(3);
    const QImage texture = doc->Picture1(2);
    const std::size_t undone = doc->undoStacks.imgUndo.size();
    const QImage top = doc->undoStacks.imgUndo.empty() ? QImage() : doc->undoStacks.imgUndo[0].picture;
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    ASSERT_NE(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    ASSERT_EQ(w.activeDocument(), nullptr);
    const struct {
        std::function<void()> command;
        int code;
    } commands[] = {{[&] { w.mnuAccents_Click(7); }, 107}, {[&] { w.mnuRender_Click(2); }, 2},
                    {[&] { w.mnuRender_Click(9); }, 9}};
    for (const auto& c : commands) {
        c.command();
        EXPECT_EQ(w.state.LastRender, c.code);
    }
    EXPECT_EQ(doc->Picture1(3), output);
    EXPECT_EQ(doc->Picture1(2), texture);
    ASSERT_EQ(doc->undoStacks.imgUndo.size(), undone);
    if (!doc->undoStacks.imgUndo.empty()) {
        EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, top);
    }
}

// A maximised browser lays its grid and its buttons out for the window's size, as a resize does,
// and back again when it is restored; its caption is its own once a render has ended.
TEST_F(BrowserCommands, AMaximisedBrowserLaysItsGridOutForItsSize) {
    frmMain& w = start();
    w.resize(1200, 900);
    QCoreApplication::processEvents();
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(browser->parentWidget());
    ASSERT_NE(sub, nullptr);
    auto* box = browser->findChild<QWidget*>(QStringLiteral("picBox"));
    ASSERT_NE(box, nullptr);
    const auto laidOutForItsSize = [&] {
        const int aw = browser->width() - 17 - 16;
        const int ah = browser->height() - 24 - 25;
        EXPECT_EQ(box->geometry(), QRect(8, 8, aw, ah));
        EXPECT_EQ(browser->Command1()->y(), ah + 16);
        // Each row holds as many cells of 74 pixels as the grid's width takes.
        const int perRow = std::max(1, (aw - 8) / 74);
        EXPECT_EQ(browser->Prevu(perRow - 1)->y(), browser->Prevu(0)->y());
        EXPECT_GT(browser->Prevu(perRow)->y(), browser->Prevu(0)->y());
    };
    const int normalWidth = browser->width();
    sub->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_GT(browser->width(), normalWidth + 200);
    laidOutForItsSize();
    scripted.ui.messageAnswers = {platform::MsgResult::Yes};
    browser->Prevu_Click(3);
    EXPECT_TRUE(browser->cells().cells()[3].loaded);
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Texture Browser"));
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(browser->width(), normalWidth);
    laidOutForItsSize();
}

// A browser opened beside a document still lies wholly inside the workspace.
TEST_F(BrowserCommands, ABrowserOpensInsideTheWorkspace) {
    frmMain& w = start();
    ASSERT_NE(w.activeDocument(), nullptr);
    auto* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // Room beside the document for part of the browser only.
    const int wanted = w.activeDocument()->parentWidget()->geometry().right() + 300;
    w.resize(1280, 1000);
    QCoreApplication::processEvents();
    w.resize(w.width() + wanted - area->viewport()->width(), 1000);
    QCoreApplication::processEvents();
    ASSERT_EQ(area->viewport()->width(), wanted);
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);
    const QRect room(QPoint(0, 0), area->viewport()->size());
    ASSERT_GE(room.width(), browser->parentWidget()->width());
    EXPECT_TRUE(room.contains(browser->parentWidget()->geometry()))
        << browser->parentWidget()->x() << "," << browser->parentWidget()->y() << " in " << room.width() << "x"
        << room.height();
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
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Texture Browser"));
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

// The contact sheet of the Texture Browser on pages of 400 x 272 dots (at 96 dots an inch, one
// dot a sheet unit): rows of three 64-dot thumbnails at x = 64, 192, 320, rows 72 apart (and a
// text line more with descriptions), a new page when the next row would pass 272 - 64. The third
// row just fits without descriptions, so with them it moves to the next page whatever the
// height of the font's line.
TEST_F(BrowserCommands, TheContactSheetPlacesThumbnailsRowByRowAndStartsNewPages) {
    frmMain& w = start();
    scripted.ui.messageAnswers = {platform::MsgResult::No};
    item(w, "mnuTexBrowse")->trigger();
    auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
    ASSERT_NE(browser, nullptr);

    // Descriptions off: 3 rows of 3 a page, so 9 + 9 + 9 + 4 thumbnails on 4 pages.
    w.state.SkinShowDesc = 0;
    RecordedPages plain(QSize(400, 272));
    ASSERT_TRUE(browser->PrintMe(plain));
    ASSERT_EQ(plain.pages.size(), 4u);
    const std::vector<QRect> firstPage{QRect(64, 64, 64, 64),   QRect(192, 64, 64, 64),  QRect(320, 64, 64, 64),
                                       QRect(64, 136, 64, 64),  QRect(192, 136, 64, 64), QRect(320, 136, 64, 64),
                                       QRect(64, 208, 64, 64),  QRect(192, 208, 64, 64), QRect(320, 208, 64, 64)};
    EXPECT_EQ(plain.pages[0].pictures, firstPage);
    EXPECT_EQ(plain.pages[1].pictures, firstPage);
    EXPECT_EQ(plain.pages[2].pictures, firstPage);
    EXPECT_EQ(plain.pages[3].pictures, std::vector<QRect>(firstPage.begin(), firstPage.begin() + 4));
    for (const auto& page : plain.pages) EXPECT_TRUE(page.texts.empty());

    // Descriptions on: each caption starts under its thumbnail, rows lie one text line further apart.
    w.state.SkinShowDesc = 1;
    RecordedPages captioned(QSize(400, 272));
    ASSERT_TRUE(browser->PrintMe(captioned));
    const auto& first = captioned.pages.at(0);
    ASSERT_GE(first.pictures.size(), 4u);
    ASSERT_EQ(first.texts.size(), first.pictures.size());
    EXPECT_EQ(first.texts[0].second, QStringLiteral("Brushed Steel"));
    EXPECT_EQ(first.texts[1].second, QStringLiteral("Chaos Thread"));
    for (std::size_t i = 0; i < first.pictures.size(); ++i) {
        EXPECT_EQ(first.texts[i].first.x(), first.pictures[i].x()) << i;
        EXPECT_GT(first.texts[i].first.y(), first.pictures[i].bottom()) << i;
    }
    EXPECT_GT(first.pictures[3].y(), 136);
    EXPECT_EQ(first.pictures[3].x(), 64);
    std::size_t printed = 0;
    for (const auto& page : captioned.pages) printed += page.pictures.size();
    EXPECT_EQ(printed, 31u);
    EXPECT_GT(captioned.pages.size(), plain.pages.size());
}

// The texture thumbnail is made on the browser's own work pictures: Post Modern draws its
// rectangles around no object, whatever objects the open document holds.
TEST_F(BrowserCommands, APostModernThumbnailTakesNoRectanglesFromTheOpenDocument) {
    frmMain& w = start();
    tintforge::frmDocument* doc = w.activeDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_GT(doc->model.ObjCnt(), 0) << "the shipped template has objects";
    const QString thumbnail = w.userFolder(QStringLiteral("Previews")) + QStringLiteral("TEX016.bmp");
    const auto renderPostModern = [&] {
        scripted.ui.messageAnswers = {platform::MsgResult::No};
        item(w, "mnuTexBrowse")->trigger();
        auto* browser = w.browser(QStringLiteral("frmTexBrowse"));
        if (!browser) return QImage();
        platform::randomSource().seed(5);
        scripted.ui.messageAnswers = {platform::MsgResult::Yes};
        browser->Prevu_Click(16);  // "Post Modern"
        const QImage made(thumbnail);
        browser->close();
        QFile::remove(thumbnail);
        return made;
    };
    const QImage withDocument = renderPostModern();
    ASSERT_FALSE(withDocument.isNull());
    qobject_cast<QMdiSubWindow*>(doc->parentWidget())->close();
    QApplication::processEvents();
    ASSERT_EQ(w.activeDocument(), nullptr);
    const QImage alone = renderPostModern();
    EXPECT_EQ(withDocument, alone);
}

}  // namespace

namespace {

// The Texture Browser opened without cached thumbnails, its batch accepted, and its window closed
// in a pass between two thumbnails: the batch ends at the next one; the window stays, hidden,
// while the handler that runs the batch lets events through, and goes once it has returned.
TEST_F(BrowserCommands, ABrowserClosedDuringItsBatchGoesOnceTheBatchHasEnded) {
    frmMain& w = start();
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    QPointer<tintforge::ThumbnailBrowser> browser;
    QPointer<QWidget> frame;
    bool closing = false, handedOver = false, keptWhileRunning = true, shownAfterClose = false;
    int loadedAtClose = 0;
    {
        const testkit::WatchingPump during([&] {
            if (closing) {
                if (browser && browser->isClosed()) {
                    keptWhileRunning = keptWhileRunning && frame;
                    shownAfterClose = shownAfterClose || (frame && frame->isVisible());
                }
                return;
            }
            browser = w.browser(QStringLiteral("frmTexBrowse"));
            if (!browser || !w.isEnabled()) return;
            const auto& cells = browser->cells().cells();
            loadedAtClose = int(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.loaded; }));
            if (loadedAtClose < 2) return;
            frame = browser->parentWidget();
            closing = true;
            // What its close button and Ctrl+F4 run, from an event this pass delivers. The window
            // is handed to the platform's deletion at once, which holds it while any handler lets
            // events through; the toolkit's own would be asked for only when its event came.
            QTimer::singleShot(0, frame, [&, f = frame] {
                f->close();
                handedOver = platform::waitingForDeletion(f);
            });
        }, testkit::WatchingPump::When::BeforePass);
        scripted.ui.messageAnswers = {platform::MsgResult::Yes};  // the batch
        item(w, "mnuTexBrowse")->trigger();
    }
    ASSERT_TRUE(closing);
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(keptWhileRunning);
    EXPECT_FALSE(shownAfterClose);
    ASSERT_TRUE(frame) << "not deleted inside the handler";
    EXPECT_TRUE(browser->isClosed());
    const auto& cells = browser->cells().cells();
    EXPECT_LE(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.loaded; }), loadedAtClose + 1);
    EXPECT_EQ(w.browser(QStringLiteral("frmTexBrowse")), nullptr);
    EXPECT_FALSE(item(w, "mnuTexBrowse")->isChecked());
    EXPECT_TRUE(testkit::waitUntil([&] { return frame.isNull(); }));
    EXPECT_TRUE(browser.isNull());
}

}  // namespace

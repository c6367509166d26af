// File > "&Print...", its shortcut and the toolbar's Print button, with the printer dialog
// answered by the print recorder and pages printed to PDF files.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/export/layer_print.h"
#include "designer/hosts/contact_sheet_source.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/testing/print_recorder.h"
#include "support/pdf_pages.h"
#include "support/pixel_kit.h"

using namespace tintforge;

namespace {

const QColor kRed(255, 0, 0), kGreen(0, 160, 0), kBlue(0, 0, 255);

// A window that prints a sheet of thumbnails: it records the devices it was given and prints
// `pages` pages of one colour each.
class SheetWindow final : public QWidget, public ContactSheetSource {
public:
    int pages = 1;
    bool succeeds = true;
    int calls = 0;
    bool PrintMe(QPagedPaintDevice& device) override {
        ++calls;
        QPainter painter(&device);
        for (int n = 0; n < pages; ++n) {
            if (n > 0) device.newPage();
            painter.fillRect(QRect(0, 0, device.width(), device.height()), n % 2 ? kBlue : kGreen);
        }
        return succeeds;
    }
};

class PrintCommand : public DesignerFixture {
protected:
    // 600 by 750 points without margins: 800 by 1000 pixels at 96 dpi.
    void SetUp() override {
        DesignerFixture::SetUp();
        printer.printer.page = QPageLayout(QPageSize(QSizeF(600, 750), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    }
    QString pdf(const char* name) const { return folder.file(name); }
    // The pages of a printed file read back at 96 dpi.
    static QList<QImage> pagesOf(const QString& path) {
        QList<QImage> pages = testkit::pdfPages(path, 4 * 96);
        for (QImage& page : pages) page = testkit::pixelCentres(page, 4);
        return pages;
    }
    // A 20 by 10 picture of two colours in stripes.
    static QImage striped(QColor a, QColor b) {
        QImage picture = testkit::solidImage(QSize(20, 10), a);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; x += 3) picture.setPixelColor(x, y, b);
        return picture;
    }
    // A drawn template whose three layers are 20 by 10 and distinct.
    frmDocument& documentOfThreeLayers(frmMain& w) {
        frmDocument& doc = *w.activeDocument();
        doc.setCanvasSize(QSize(20, 10));
        doc.Picture1(1) = striped(kRed, Qt::yellow);
        doc.setLayerPicture(2, striped(kGreen, Qt::black));
        doc.setLayerPicture(3, striped(kBlue, Qt::yellow));
        return doc;
    }
    platform::fakes::ScopedPrintRecorder printer;
};

TEST_F(PrintCommand, IsBuiltOnTheFileMenuWithCtrlPAndTheToolbar) {
    frmMain& w = start();
    QAction* item = w.findChild<QAction*>("mnuFilePrint");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "&Print...");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(item->isEnabled());
    ASSERT_TRUE(w.toolButton("Print"));
    EXPECT_TRUE(w.toolButton("Print")->isEnabled());
}

// Cancel prints nothing and says nothing, whichever way the command came; the dialog is
// titled "Print" and offers the selection range.
TEST_F(PrintCommand, CancelPrintsNothingAndShowsNoMessageFromEveryEntry) {
    frmMain& w = start();
    w.show();
    w.activateWindow();
    const std::vector<std::pair<const char*, std::function<void()>>> entries{
        {"menu", [&] { w.findChild<QAction*>("mnuFilePrint")->trigger(); }},
        {"shortcut", [&] { QTest::keyClick(w.windowHandle(), Qt::Key_P, Qt::ControlModifier); }},
        {"toolbar", [&] { w.toolButton("Print")->click(); }},
    };
    for (const auto& [entry, run] : entries) {
        printer.printer.requests.clear();
        printer.printer.answers = {platform::fakes::PrintRecorder::cancel()};
        run();
        QApplication::processEvents();
        ASSERT_EQ(printer.printer.requests.size(), 1u) << entry;
        EXPECT_EQ(printer.printer.requests[0].title, "Print") << entry;
        EXPECT_TRUE(printer.printer.requests[0].selectionRange) << entry;
        EXPECT_TRUE(scripted.ui.calls.empty()) << entry;
    }
}

TEST_F(PrintCommand, WithoutAChildWindowNothingHappens) {
    frmMain& w = start();
    mainui::mdi(w)->closeAllSubWindows();
    QApplication::processEvents();
    ASSERT_FALSE(mainui::mdi(w)->currentSubWindow());
    w.mnuFilePrint_Click();
    w.toolButton("Print")->click();
    EXPECT_TRUE(printer.printer.requests.empty());
    EXPECT_TRUE(scripted.ui.calls.empty());
}

TEST_F(PrintCommand, KeepingTheSelectionPrintsTheShownLayerAloneCentredOnOnePage) {
    frmMain& w = start();
    frmDocument& doc = documentOfThreeLayers(w);
    doc.selectTab(3);
    printer.printer.answers = {platform::fakes::PrintRecorder::pdf(pdf("output.pdf"), true)};
    w.mnuFilePrint_Click();
    const QList<QImage> pages = pagesOf(pdf("output.pdf"));
    ASSERT_EQ(pages.size(), 1);
    QImage expected = testkit::solidImage(QSize(800, 1000), Qt::white);
    QPainter(&expected).drawImage(QPoint(390, 495), doc.Picture1(3));
    EXPECT_TRUE(testkit::imagesMatch(expected, pages[0]));
    EXPECT_TRUE(scripted.ui.calls.empty());
}

// From the Texture tab the Template layer is printed as its picture holds it, not flattened anew.
TEST_F(PrintCommand, PrintingAllGivesTheLayerSheetWithTheTemplatePictureAsItIs) {
    frmMain& w = start();
    frmDocument& doc = documentOfThreeLayers(w);
    doc.selectTab(2);
    printer.printer.answers = {platform::fakes::PrintRecorder::pdf(pdf("sheet.pdf"), false)};
    w.mnuFilePrint_Click();
    const QList<QImage> pages = pagesOf(pdf("sheet.pdf"));
    ASSERT_EQ(pages.size(), 1);
    const imageout::LayerSheet sheet =
        imageout::layerSheetLayout(QSizeF(12000, 15000), {QSize(20, 10), QSize(20, 10), QSize(20, 10)}, 15);
    for (int k = 1; k <= 3; ++k) {
        const QPoint at = (sheet.pictures[static_cast<std::size_t>(k - 1)] / 15).toPoint();
        EXPECT_TRUE(testkit::imagesMatch(doc.Picture1(k), pages[0].copy(QRect(at, QSize(20, 10))))) << "layer " << k;
    }
    EXPECT_TRUE(testkit::imagesMatch(striped(kRed, Qt::yellow), doc.Picture1(1)));
}

// The Template tab of a drawn template is flattened before the dialog and stays so after a
// cancel; a template imported as a picture is never flattened.
TEST_F(PrintCommand, TheDrawnTemplateIsFlattenedBeforeTheDialogOnlyFromItsTab) {
    struct Case {
        const char* what;
        int templateType;
        int tab;
        bool flattened;
    };
    for (const Case& c : {Case{"drawn, Template tab", 0, 1, true}, Case{"drawn, Output tab", 0, 3, false},
                          Case{"imported, Template tab", 1, 1, false}}) {
        frmMain& w = start();
        frmDocument& doc = documentOfThreeLayers(w);
        doc.model.TemplateType = c.templateType;
        doc.selectTab(c.tab);
        const QImage planted = doc.Picture1(1);
        printer.printer.answers = {platform::fakes::PrintRecorder::cancel()};
        w.mnuFilePrint_Click();
        EXPECT_EQ(printer.printer.requests.size(), 1u) << c.what;
        EXPECT_EQ(doc.Picture1(1) != planted, c.flattened) << c.what;
        EXPECT_TRUE(scripted.ui.calls.empty()) << c.what;
        printer.printer.requests.clear();
        TearDown();
    }
}

// A dialog that could not give a printer, or a printer that could not take the page, is
// reported; the program goes on and prints the next time.
TEST_F(PrintCommand, AFailureIsReportedAndTheNextPrintWorks) {
    frmMain& w = start();
    documentOfThreeLayers(w);
    printer.printer.answers = {platform::fakes::PrintRecorder::error("The printer \"desk\" is not available."),
                               platform::fakes::PrintRecorder::pdf(folder.file("missing/page.pdf"), true),
                               platform::fakes::PrintRecorder::pdf(pdf("page.pdf"), true)};
    scripted.ui.messageAnswers = {platform::MsgResult::Ok, platform::MsgResult::Ok};
    w.mnuFilePrint_Click();
    w.mnuFilePrint_Click();
    ASSERT_EQ(scripted.ui.messageTexts().size(), 2);
    EXPECT_EQ(scripted.ui.messageTexts()[0], "Tintforge could not print.\nThe printer \"desk\" is not available.");
    EXPECT_TRUE(scripted.ui.messageTexts()[1].startsWith("Tintforge could not print.\n"));
    w.mnuFilePrint_Click();
    EXPECT_EQ(pagesOf(pdf("page.pdf")).size(), 1);
    EXPECT_EQ(scripted.ui.messageTexts().size(), 2);
}

class BrowserPrint : public PrintCommand {
protected:
    SheetWindow& openSheet(frmMain& w) {
        auto* sheet = new SheetWindow;
        QMdiSubWindow* sub = mainui::mdi(w)->addSubWindow(sheet);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        mainui::mdi(w)->setActiveSubWindow(sub);
        return *sheet;
    }
};

// The sheet asks for a printer or a PDF file once, without a selection range, and prints all
// its pages through its own PrintMe.
TEST_F(BrowserPrint, TheActiveSheetPrintsItselfAfterOneDialog) {
    frmMain& w = start();
    SheetWindow& sheet = openSheet(w);
    sheet.pages = 2;
    printer.printer.answers = {platform::fakes::PrintRecorder::pdf(pdf("sheet.pdf"))};
    w.toolButton("Print")->click();
    ASSERT_EQ(printer.printer.requests.size(), 1u);
    EXPECT_FALSE(printer.printer.requests[0].selectionRange);
    EXPECT_EQ(sheet.calls, 1);
    const QList<QImage> pages = pagesOf(pdf("sheet.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].pixelColor(10, 10), kGreen);
    EXPECT_EQ(pages[1].pixelColor(10, 10), kBlue);
    EXPECT_TRUE(scripted.ui.calls.empty());
}

TEST_F(BrowserPrint, CancelLeavesTheSheetUnprintedAndAFailedSheetIsReported) {
    frmMain& w = start();
    SheetWindow& sheet = openSheet(w);
    printer.printer.answers = {platform::fakes::PrintRecorder::cancel()};
    w.mnuFilePrint_Click();
    EXPECT_EQ(sheet.calls, 0);
    EXPECT_TRUE(scripted.ui.calls.empty());

    sheet.succeeds = false;
    printer.printer.answers = {platform::fakes::PrintRecorder::pdf(pdf("sheet.pdf"))};
    scripted.ui.messageAnswers = {platform::MsgResult::Ok};
    w.mnuFilePrint_Click();
    EXPECT_EQ(sheet.calls, 1);
    ASSERT_EQ(scripted.ui.messageTexts().size(), 1);
    EXPECT_TRUE(scripted.ui.messageTexts()[0].startsWith("Tintforge could not print.\n"));
}

}  // namespace

// Layers printed to a PDF file through the print service's PDF job, rasterised and read back at
// 96 dpi, where one layer pixel is one page pixel.
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <gtest/gtest.h>

#include "designer/export/layer_print.h"
#include "platform/modules.h"
#include "platform/printing.h"
#include "support/pdf_pages.h"
#include "support/pixel_kit.h"
#include "support/temp_folder.h"

namespace imageout {
namespace {

// 600 by 750 points: 800 by 1000 pixels at 96 dpi, so even-sized layers centre on whole pixels.
QPageLayout pixelPage() {
    return QPageLayout(QPageSize(QSizeF(600, 750), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

const testkit::Legend kLegend{{'r', 0xff0000}, {'g', 0x00c000}, {'b', 0x0000ff}, {'y', 0xffff00}, {'k', 0x000000},
                              {'.', 0xffffff}};

QImage layerPicture(char a, char b) {
    QStringList rows;
    for (int y = 0; y < 10; ++y) {
        QString row;
        for (int x = 0; x < 20; ++x) row += QLatin1Char(((x / 2 + y) % 3 == 0) ? a : b);
        rows << row;
    }
    return testkit::imageFromGrid(rows, kLegend);
}

std::array<QImage, 4> threeLayers() {
    return {QImage(), layerPicture('r', 'y'), layerPicture('g', 'k'), layerPicture('b', 'y')};
}

QList<QImage> printed(const std::array<QImage, 4>& layers, int selectedLayer) {
    testkit::TempFolder folder;
    const QString path = folder.file(QStringLiteral("page.pdf"));
    auto job = platform::pdfPrintJob(path, pixelPage());
    EXPECT_EQ(paintLayersPage(job->device(), layers, selectedLayer, 15), PagePainted::Done);
    EXPECT_EQ(job->failure(), QString());
    job.reset();
    return testkit::pdfPages(path, 4 * 96);
}

// Whether a black line passes within less than a pixel of (x, y) at 96 dpi, on a page
// rasterised at four times that.
bool blackNear(const QImage& page, double x, double y) {
    const int column = qRound(x * 4), row = qRound(y * 4);
    for (int r = row - 3; r <= row + 3; ++r)
        for (int c = column - 3; c <= column + 3; ++c)
            if (page.valid(c, r) && page.pixel(c, r) == 0xff000000u) return true;
    return false;
}

// A white page with the pictures at their places.
QImage pageWith(const std::vector<std::pair<QPoint, QImage>>& pictures) {
    QImage page = testkit::solidImage(QSize(800, 1000), Qt::white);
    QPainter painter(&page);
    for (const auto& [at, picture] : pictures) painter.drawImage(at, picture);
    return page;
}

TEST(PrintToPdf, TheSelectedLayerIsOnePageWithThePictureCentred) {
    const auto layers = threeLayers();
    const QList<QImage> pages = printed(layers, 3);
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].size(), QSize(3200, 4000));
    // The layer lies at ((800 - 20) / 2, (1000 - 10) / 2); around it the paper stays white.
    EXPECT_TRUE(testkit::imagesMatch(pageWith({{QPoint(390, 495), layers[3]}}), testkit::pixelCentres(pages[0], 4)));
}

TEST(PrintToPdf, TheLayerSheetHoldsTheThreeLayersAtTheirPlacesInAFrame) {
    const auto layers = threeLayers();
    const QList<QImage> pages = printed(layers, 0);
    ASSERT_EQ(pages.size(), 1);
    const LayerSheet sheet = layerSheetLayout(QSizeF(12000, 15000), {QSize(20, 10), QSize(20, 10), QSize(20, 10)}, 15);
    const QImage centres = testkit::pixelCentres(pages[0], 4);
    for (int k = 1; k <= 3; ++k) {
        const QPoint at = (sheet.pictures[static_cast<std::size_t>(k - 1)] / 15).toPoint();
        EXPECT_TRUE(testkit::imagesMatch(layers[static_cast<std::size_t>(k)], centres.copy(QRect(at, QSize(20, 10)))))
            << "layer " << k;
    }
    // The frame's four sides and the two rules, in black; nothing just outside the frame.
    const QRectF frame(sheet.frame.topLeft() / 15, sheet.frame.size() / 15);
    const double middle = frame.center().x();
    EXPECT_TRUE(blackNear(pages[0], middle, frame.top()));
    EXPECT_TRUE(blackNear(pages[0], middle, frame.bottom()));
    EXPECT_TRUE(blackNear(pages[0], frame.left(), frame.center().y()));
    EXPECT_TRUE(blackNear(pages[0], frame.right(), frame.center().y()));
    EXPECT_TRUE(blackNear(pages[0], middle, sheet.rules[0].y1() / 15));
    EXPECT_TRUE(blackNear(pages[0], middle, sheet.rules[1].y1() / 15));
    EXPECT_FALSE(blackNear(pages[0], middle, frame.top() - 2));
}

// Three layers 400 pixels high make a sheet taller than the 1000-pixel page: it is shrunk about
// the page's centre, so the frame's top and bottom both lie on the page, six pixels in.
TEST(PrintToPdf, ASheetTallerThanThePageIsShrunkOntoIt) {
    const QImage tall = testkit::solidImage(QSize(20, 400), QColor(0x00c000));
    const QList<QImage> pages = printed({QImage(), tall, tall, tall}, 0);
    ASSERT_EQ(pages.size(), 1);
    const LayerSheet sheet = layerSheetLayout(QSizeF(12000, 15000), {tall.size(), tall.size(), tall.size()}, 15);
    ASSERT_LT(sheet.frame.top(), 0);
    const double scale = fitAboutPageCentre(QSizeF(12000, 15000), sheet.frame.adjusted(-90, -90, 90, 90));
    ASSERT_LT(scale, 1);
    const QPointF centre(400, 500);
    const auto onPage = [&](QPointF twips) { return centre + (twips / 15 - centre) * scale; };
    const QPointF top = onPage(QPointF(sheet.frame.center().x(), sheet.frame.top()));
    const QPointF bottom = onPage(QPointF(sheet.frame.center().x(), sheet.frame.bottom()));
    EXPECT_TRUE(blackNear(pages[0], top.x(), top.y()));
    EXPECT_TRUE(blackNear(pages[0], bottom.x(), bottom.y()));
    EXPECT_FALSE(blackNear(pages[0], top.x(), top.y() - 2));
}

TEST(PrintToPdf, AFileThatCannotBeWrittenDoesNotStart) {
    testkit::TempFolder folder;
    auto job = platform::pdfPrintJob(folder.file(QStringLiteral("missing/page.pdf")), pixelPage());
    EXPECT_EQ(paintLayersPage(job->device(), threeLayers(), 1, 15), PagePainted::NotStarted);
}

// The printer dialog comes from the printing library, loaded on the first print from beside the
// program; a program without it (this test program) reports that printing is not available.
TEST(PrintService, TheDialogComesFromTheLibraryBesideTheProgram) {
    EXPECT_NE(platform::moduleEntry(QStringLiteral(PRINT_LIBRARY), "platform_print_create"), nullptr);
    ASSERT_EQ(platform::findModule(QCoreApplication::applicationDirPath(), QString::fromLatin1(platform::kPrintModuleName)),
              QString());
    const platform::PrintChoice choice = platform::printing().choose(nullptr, {QStringLiteral("Print"), false});
    EXPECT_EQ(choice.job, nullptr);
    EXPECT_EQ(choice.error, QStringLiteral("Printing is not available: libplatform_print.so is missing."));
}

}  // namespace
}  // namespace imageout

// Speed of JPEG output on a 1024 x 768 picture: the copy into the 24-bit section, the encoding,
// and the whole write through the safe replace.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <random>

#include "designer/export/dib_section.h"
#include "designer/export/jpeg_writer.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Smooth gradients with a little noise, closer to a rendered skin than pure noise.
QImage skinLikePicture() {
    std::mt19937 random(1);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int n = static_cast<int>(random() % 16);
            image.setPixel(x, y, qRgb((x / 4 + n) & 0xFF, (y / 3 + n) & 0xFF, ((x + y) / 7 + n) & 0xFF));
        }
    return image;
}

void BM_CreateFromPicture(benchmark::State& state) {
    const QImage picture = skinLikePicture();
    imageout::cDIBSection dib;
    for (auto _ : state) {
        dib.CreateFromPicture(picture);
        benchmark::DoNotOptimize(dib.DIBSectionBitsPtr());
    }
}
BENCHMARK(BM_CreateFromPicture)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg(benchmark::State& state) {
    imageout::cDIBSection dib;
    dib.CreateFromPicture(skinLikePicture());
    for (auto _ : state) {
        auto bytes = imageout::encodeJpeg(dib, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeJpeg)->Arg(1)->Arg(90)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_WriteJpegFile(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.jpg"));
    const QImage picture = skinLikePicture();
    for (auto _ : state) {
        imageout::cDIBSection dib;
        dib.CreateFromPicture(picture);
        const imageout::ImageWriteResult result = imageout::WriteJpegFile(dib, path, 90);
        if (!result.ok) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteJpegFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

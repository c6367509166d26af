// The template file as the designer opens it: read, laid out in the drawing font, painted. A
// template written from what was read must read back to the same file.
#include <QImage>

#include "designer/documents/model/template_file.h"
#include "designer/documents/model/template_painter.h"
#include "fuzz_support.h"

namespace {

const QStringList kFonts = {QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};

documents::TemplateSettings settingsOf(const documents::TemplateFileContents& c) {
    return {c.gridSpacing.value_or(4), c.height.value_or(300), c.width.value_or(400), c.snapGrid.value_or(1)};
}

// Reads a file into a fresh document, as File > Open does; empty when it cannot be read.
std::optional<QByteArray> openAndWriteBack(const QString& path, documents::TemplateDocument& doc) {
    const documents::TemplateReadResult read = documents::readTemplateFile(path, doc.prototype(), kFonts);
    if (!read) return std::nullopt;
    documents::LoadTemplate(doc, *read.contents);
    return documents::templateFileBytes(doc, settingsOf(*read.contents));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    documents::TemplateDocument doc;
    const auto written = openAndWriteBack(fuzzsupport::writeInput("t.tpl", data, size), doc);
    if (!written) return 0;
    documents::SwatchTable swatches{};
    for (std::size_t i = 0; i < swatches.size(); ++i) swatches[i] = static_cast<uint32_t>(0x10101 * i);
    QImage canvas(96, 64, QImage::Format_RGB32);
    documents::paintTemplate(canvas, doc, swatches);

    documents::TemplateDocument again;
    const auto rewritten = openAndWriteBack(fuzzsupport::writeInput("w.tpl", reinterpret_cast<const uint8_t*>(written->constData()),
                                                                    static_cast<std::size_t>(written->size())),
                                            again);
    FUZZ_CHECK(rewritten && *rewritten == *written, QString::fromLatin1(written->left(2000)));
    return 0;
}

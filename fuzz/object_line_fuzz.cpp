// The object line as its three readers take it: the template reader (by the file's version),
// paste (version 4, moved 8 pixels) and the z-order moves (version 2). A line written from an
// object must read back to the same line.
#include "designer/documents/model/object_line.h"
#include "designer/documents/model/template_document.h"
#include "fuzz_support.h"

namespace {

const QStringList kFonts = {QStringLiteral("Arial"), QStringLiteral("Verdana")};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    if (size == 0) return 0;
    const int version = data[0] % 6;
    const QString line = fuzzsupport::inputText(data + 1, size - 1);
    for (const auto& [verMaj, offset] : {std::pair{version, 0}, std::pair{4, 8}, std::pair{2, 0}}) {
        documents::TemplateObject object = documents::designPrototype();
        documents::SetClipit(object, line, verMaj, offset, kFonts);
        const QString written = documents::GetClipIt(object, 1, documents::kItemNoPrefix);
        documents::TemplateObject again = documents::designPrototype();
        FUZZ_CHECK(documents::SetClipit(again, written, 4, 0, kFonts), written);
        FUZZ_CHECK(documents::GetClipIt(again, 1, documents::kItemNoPrefix) == written, written);
    }
    return 0;
}

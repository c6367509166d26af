// The effects file as Effects > Open reads it. A file written from what was read must read back
// to the same file.
#include "designer/textures/effects_file.h"
#include "fuzz_support.h"

namespace {

std::optional<QByteArray> loadAndWriteBack(const QString& path) {
    textures::EffectsFileData data;
    if (!textures::loadEffectsFile(path, data)) return std::nullopt;
    textures::isEffectsSettingsFile(path);
    return textures::effectsFileBytes(data, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const auto written = loadAndWriteBack(fuzzsupport::writeInput("e.efx", data, size));
    if (!written) return 0;
    const auto rewritten = loadAndWriteBack(fuzzsupport::writeInput(
        "w.efx", reinterpret_cast<const uint8_t*>(written->constData()), static_cast<std::size_t>(written->size())));
    FUZZ_CHECK(rewritten && *rewritten == *written, QString::fromLatin1(*written));
    return 0;
}

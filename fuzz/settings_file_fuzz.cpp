// The designer's settings file as the start-up reads it. Settings written from what was read
// must read back to the same lines.
#include "designer/shell/settings_file.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const auto lines = platform::readTextLines(fuzzsupport::writeInput("Tintforge.ini", data, size));
    if (tintforge::settingsNeedFirstRun(lines)) return 0;
    const QStringList written = tintforge::settingsLines(tintforge::parseSettingsLines(*lines));
    for (const QString& path : {written.value(39), written.value(44)}) tintforge::recentMenuCaption(path);
    const QStringList rewritten = tintforge::settingsLines(tintforge::parseSettingsLines(written));
    FUZZ_CHECK(rewritten == written, written.join(QLatin1Char('\n')));
    return 0;
}

// The tips file as the tip window reads and shows it.
#include "designer/shell/tips.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    const auto tips = tintforge::readTipsFile(fuzzsupport::writeInput("TIPOFDAY.TXT", data, size));
    FUZZ_CHECK(tips, QStringLiteral("a tips file that exists is read"));
    // The parity of the input size picks the fraction, 0.0 or 0.999999, so both ends of the range
    // reach tipStartNumber.
    platform::Long current = tintforge::tipStartNumber(tips->size(), size % 2 ? 0.999999 : 0.0);
    for (int shown = 0; shown < 3 && !tips->isEmpty(); ++shown) {
        current = tintforge::nextTipNumber(current, tips->size());
        // Tip numbers are 1-based, so each of up to three steps is checked to stay within 1 to the
        // tip count before at() takes current minus one.
        FUZZ_CHECK(current >= 1 && current <= tips->size(), QString::number(current));
        tintforge::shownLineText(tips->at(current - 1));
    }
    return 0;
}

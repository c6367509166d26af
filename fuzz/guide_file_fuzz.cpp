// The getting-started guide as its window reads it, page after page to its end.
#include <variant>

#include "designer/shell/tips.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    tintforge::GuideFile guide = tintforge::GuideFile::open(fuzzsupport::writeInput("getstart.txt", data, size));
    // The file was just written, so a guide that fails to open aborts the run.
    FUZZ_CHECK(guide.isOpen(), QStringLiteral("a guide that exists is opened"));
    // The loop ends only at atEnd, so each readPage must advance. step numbers pages from 1 for
    // their titles.
    for (int step = 1; !guide.atEnd(); ++step) {
        const auto page = guide.readPage();
        // Only page results are shown; any other kind readPage returns is read and dropped.
        if (const auto* shown = std::get_if<tintforge::GuidePage>(&page)) {
            tintforge::shownLineText(tintforge::guideStepTitle(step, shown->title));
            tintforge::shownLineText(shown->text);
        }
    }
    guide.close();
    return 0;
}

// The menu definition file as the menu editor opens it, in a folder that holds the pictures the
// seeds name. A menu saved from what was read must read back to the same file.
#include <QFile>

#include "fuzz_support.h"
#include "menufile/menu_file.h"

namespace {

void makePictures() {
    static bool made = false;
    if (made) return;
    made = true;
    for (const char* name : {"back.bmp", "sky.bmp", "b1u.bmp", "b2u.bmp", "u.bmp", "up.bmp", "a.bmp", "d.bmp"}) {
        QFile file(fuzzsupport::scratchFolder() + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write("BM") != 2) fuzzsupport::fail("a picture could be made", name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    makePictures();
    fuzzsupport::writeInput("m.mnu", data, size);
    const menufile::LoadMenuResult read = menufile::LoadMenu(fuzzsupport::scratchFolder(), "m.mnu");
    if (!read.ok()) return 0;
    const QByteArray written = menufile::menuFileBytes(read.menu);
    menufile::needsExitNotice("m.mnu", read.menu);
    fuzzsupport::writeInput("w.mnu", reinterpret_cast<const uint8_t*>(written.constData()),
                            static_cast<std::size_t>(written.size()));
    const menufile::LoadMenuResult again = menufile::LoadMenu(fuzzsupport::scratchFolder(), "w.mnu");
    FUZZ_CHECK(again.ok() && menufile::menuFileBytes(again.menu) == written, QString::fromLatin1(written.left(4000)));
    return 0;
}

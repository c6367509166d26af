// The menu definition file as the player reads it, in a folder with real pictures, on a drive
// with a few folders and files. A completed command never names a place above the drive.
#include <QDir>
#include <QFile>
#include <QImage>

#include "fuzz_support.h"
#include "fuzz_drive.h"
#include "menu_editor/menu_columns.h"
#include "menu_player/player_menu.h"

namespace {

void makePictures() {
    static bool made = false;
    if (made) return;
    made = true;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* name : {"back.bmp", "up.bmp", "active.bmp", "down.bmp", "acc.bmp"})
        if (!picture.save(fuzzsupport::scratchFolder() + QLatin1Char('/') + QLatin1String(name), "BMP"))
            fuzzsupport::fail("a picture could be made", name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    makePictures();
    fuzzsupport::writeInput("m.mnu", data, size);
    brisvan::PlayerReadContext context;
    context.folder = fuzzsupport::scratchFolder();
    context.driveRoot = fuzzdrive::root();
    context.hasBackground = size % 2 == 0;
    const brisvan::PlayerMenu menu = brisvan::readPlayerMenu(context, "m.mnu", {});
    menufile::displayText(menu.DefText);
    FUZZ_CHECK(menu.buttons.size() <= static_cast<std::size_t>(brisvan::kPlayerCapacity), {});
    FUZZ_CHECK(!menu.layout.DefBtn || (*menu.layout.DefBtn >= 0 && *menu.layout.DefBtn <= menu.BtnCnt()), {});
    for (const brisvan::PlayerButton& b : menu.buttons) {
        fuzzdrive::checkCompleted(b.Command);
        menufile::displayText(b.AccText);
    }
    return 0;
}

// The menu definition file as the player reads it, in a folder with real pictures, on a drive
// with a few folders and files. A completed command never names a place above the drive.
#include <QImage>

#include "fuzz_support.h"
#include "fuzz_drive.h"
#include "menufile/menu_columns.h"
#include "menu_player/player_menu.h"
#include "platform/text_file.h"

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
    if (menu.status != brisvan::PlayerLoadStatus::Loaded) return 0;
    FUZZ_CHECK(!menu.layout.DefBtn || (*menu.layout.DefBtn >= 0 && *menu.layout.DefBtn <= menu.BtnCnt()), {});
    // Each button's command is line 7 of its block of nine, after the ten lines of the header.
    const QStringList lines = platform::splitLines(fuzzsupport::inputText(data, size));
    for (std::size_t i = 0; i < menu.buttons.size(); ++i) {
        const brisvan::PlayerButton& b = menu.buttons[i];
        fuzzdrive::checkCompleted(lines.value(16 + 9 * static_cast<qsizetype>(i)), b.Command);
        menufile::displayText(b.AccText);
    }
    return 0;
}

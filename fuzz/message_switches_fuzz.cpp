// The player's "err.txt", its three message switches, as the player reads it at start.
#include "fuzz_support.h"
#include "menu_player/player_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::start();
    fuzzsupport::writeInput("err.txt", data, size);
    brisvan::readMessageSwitches(fuzzsupport::scratchFolder());
    return 0;
}

/*
 * Emits ended only on the first call; later calls do nothing.
 */
#include "player_end.h"

namespace brisvan {

void PlayerEnd::say() {
    if (said_) return;
    said_ = true;
    emit ended();
}

}  // namespace brisvan

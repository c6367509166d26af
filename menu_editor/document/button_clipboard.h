#pragma once
// The editor's own button clipboard, one for all menu windows.
#include <optional>

#include "menufile/menu_model.h"

namespace menuloom {

// The copied button with its position; its keyboard shortcut is not kept.
struct ButtonClipboard {
    std::optional<menufile::ButtonRecord> button;
};

}  // namespace menuloom

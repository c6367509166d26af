#pragma once
#include "platform/basic_types.h"

namespace tintforge {
using platform::Integer;
using platform::kFalse;
using platform::kTrue;
using platform::Long;
using platform::Single;
}  // namespace tintforge

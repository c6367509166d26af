#pragma once
// The colour dialog for a swatch value, asked through the Ui service.
#include <cstdint>
#include <optional>

class QWidget;

namespace tintforge {

// The chosen colour as 00BBGGRR, starting from the colour `start` shows; empty on Cancel.
std::optional<int32_t> chooseColour(QWidget* parent, int32_t start);

}  // namespace tintforge

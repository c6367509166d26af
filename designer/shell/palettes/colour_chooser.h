#pragma once
// The colour dialog behind a small interface, so tests can answer it.
#include <cstdint>
#include <optional>

class QWidget;

namespace tintforge {

class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // The chosen colour as 00BBGGRR, starting from `start`; empty on Cancel.
    virtual std::optional<int32_t> chooseColour(QWidget* parent, int32_t start) = 0;
};

// The desktop's colour dialog.
class DialogColourChooser final : public ColourChooser {
public:
    std::optional<int32_t> chooseColour(QWidget* parent, int32_t start) override;
};

// The chooser the program hands its panels: it asks whichever chooser is installed, the
// desktop's dialog unless a test installed another.
ColourChooser& programColourChooser();
// Installs a chooser (nullptr restores the dialog); returns the one it replaces.
ColourChooser* installColourChooser(ColourChooser* chooser);

}  // namespace tintforge

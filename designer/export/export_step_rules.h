#pragma once
// The export dialog's rules that keep its twelve step boxes consistent, its default text
// colour and its check of the player kit; no widgets.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "designer/export/menu_export.h"

namespace imageout {

inline const QString kStepNeededMessage = QStringLiteral(
    "This component must be created in order to create the Brisvan menu file. Deselecting it will disable menu "
    "creation.");
inline const QString kKitFilesMissingMessage = QStringLiteral("Some or all of the Dozudar Brisvan Files were not found.");

// The captions of the step boxes.
QStringList exportStepCaptions();

struct StepClickEffect {
    bool showMessage = false;  // kStepNeededMessage, exclamation icon
    int focus = -1;            // the box that takes the focus, -1 none
};
// The rule of step box `index`, whose check mark has just changed; `steps` ends with the complete result.
StepClickEffect clickStepBox(ExportSteps& steps, int index);

// The default text colour from the Display skin swatch (00BBGGRR): each component divided by 4,
// rounded halves to even.
std::array<int, 3> defaultTextColor(uint32_t displaySwatch);

// The entries whose file or folder is in the kit folder, in their order.
QStringList presentPlayerFiles(const QString& kitFolder, const QStringList& entries);

}  // namespace imageout

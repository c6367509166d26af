/*
 * Keeps the twelve export step boxes consistent. clickStepBox reads the box whose check mark just
 * changed and rewrites the checked and enabled state of the boxes that depend on it. It returns
 * whether the caller should show the needed-step message and which box takes the focus. The file
 * also derives the default text colour from a swatch and filters the player kit entries down to
 * those present on disk.
 */
#include "export_step_rules.h"

#include <QFileInfo>

#include "platform/folders.h"
#include "platform/numeric.h"

namespace imageout {
namespace {

// An unchecked array index, so k must lie within the twelve steps.
ExportStep& box(ExportSteps& steps, int k) { return steps[static_cast<std::size_t>(k)]; }

// Box 11 comes back when boxes 9 and 10 are both checked.
void followFinishing(ExportSteps& steps) {
    // Only the enabled state of the editor box is restored here; its check mark stays as it was.
    if (box(steps, kWriteMenuFile).checked && box(steps, kCopyPlayerFiles).checked) box(steps, kOpenEditor).enabled = true;
}

// A save box of the active or down group switches its group off.
StepClickEffect switchGroupOff(ExportSteps& steps, int render) {
    // The group's render box is unchecked, and the two boxes after it become checked but disabled.
    // The effect asks for no message and moves the focus to the render box.
    box(steps, render).checked = false;
    box(steps, render + 1) = {true, false};
    box(steps, render + 2) = {true, false};
    return {false, render};
}

}  // namespace

QStringList exportStepCaptions() {
    return {QStringLiteral("Render corner smoothing"),      QStringLiteral("Save background image"),
            QStringLiteral("Save \"up\" button images"),    QStringLiteral("Render \"active\" buttons"),
            QStringLiteral("Render corner smoothing"),      QStringLiteral("Save active button images"),
            QStringLiteral("Render \"down\" buttons"),      QStringLiteral("Render corner smoothing"),
            QStringLiteral("Save down images"),             QStringLiteral("Create menu definition file"),
            QStringLiteral("Copy Dozudar Brisvan files over"), QStringLiteral("Open menu in Dozudar Brisvan Menu Editor")};
}

StepClickEffect clickStepBox(ExportSteps& steps, int index) {
    const bool checked = box(steps, index).checked;
    switch (index) {
    case kSaveBackground:
    case kSaveUp:
        if (checked) {
            box(steps, kWriteMenuFile) = {true, true};
            followFinishing(steps);
            return {};
        }
        // Unchecking either save box unchecks and disables the menu file box and disables the
        // editor box. The user is then warned, and the focus does not move.
        box(steps, kWriteMenuFile) = {false, false};
        box(steps, kOpenEditor).enabled = false;
        return {true, -1};
    case kRenderActive:
    case kRenderDown:
        // The two boxes after a render box follow its check mark in their enabled state only;
        // their own check marks are kept.
        box(steps, index + 1).enabled = checked;
        box(steps, index + 2).enabled = checked;
        return {};
    case kSaveActive: return switchGroupOff(steps, kRenderActive);
    case kSaveDown: return switchGroupOff(steps, kRenderDown);
    case kWriteMenuFile:
    case kCopyPlayerFiles:
        if (checked) followFinishing(steps);
        else box(steps, kOpenEditor).enabled = false;
        return {};
    default: return {};
    }
}

std::array<int, 3> defaultTextColor(uint32_t displaySwatch) {
    std::array<int, 3> rgb{};
    for (int i = 0; i < 3; ++i)
        rgb[static_cast<std::size_t>(i)] = static_cast<int>(platform::roundHalfEven(((displaySwatch >> (8 * i)) & 0xFF) / 4.0));
    return rgb;
}

QStringList presentPlayerFiles(const QString& kitFolder, const QStringList& entries) {
    QStringList present;
    for (const QString& e : entries)
        if (QFileInfo::exists(platform::joinPath(kitFolder, e))) present << e;
    return present;
}

}  // namespace imageout

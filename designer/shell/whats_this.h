#pragma once
// The What's This topics of the main window's controls and menu items, by control name.
#include <QString>

namespace tintforge {

// The topic of a control, toolbar button or menu item by its name; empty when none is known.
QString whatsThisTopic(const QString& name);

// A topic made from what a control shows: its caption (ampersands dropped) and its tool tip.
QString describedControl(const QString& caption, const QString& tip);

// The section of the help that tells more about a control or menu item, by its name.
QString helpSection(const QString& name);
// A topic as rich text, followed by a link to that section of the help.
QString linkedTopic(const QString& topic, const QString& section);

// The topic of the main window itself, shown for any part of it without a topic of its own.
QString mainWindowTopic();
// The topic of a document window and its layers.
QString documentWindowTopic();

}  // namespace tintforge

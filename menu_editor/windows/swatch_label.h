#pragma once
// A bordered label that shows a colour, as the choosers' swatches and previews do.
#include <QColor>
#include <QLabel>

#include "menufile/menu_model.h"

namespace menuloom {

inline void paintSwatch(QLabel* label, const QColor& colour) {
    label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

inline QColor swatchColour(menufile::ColorValue c) {
    return QColor(menufile::redOf(c), menufile::greenOf(c), menufile::blueOf(c));
}

}  // namespace menuloom

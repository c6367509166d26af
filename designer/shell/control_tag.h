#pragma once
// The free-text Tag that windows and controls carry for the code that reads them by name.
#include <QObject>
#include <QString>
#include <QVariant>

namespace tintforge {

inline void setTag(QObject* control, const QString& tag) { control->setProperty("Tag", tag); }
inline QString tag(const QObject* control) { return control->property("Tag").toString(); }

}  // namespace tintforge

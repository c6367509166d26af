#pragma once
// Windows-1252, the code page of every stored text file.
#include <QByteArray>
#include <QString>

namespace platform {

QString fromCp1252(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray toCp1252(const QString& text);

}  // namespace platform

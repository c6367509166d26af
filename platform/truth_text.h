#pragma once
// Truth values in stored text files: the words True and False, or the numbers -1 and 0.
#include <QString>
#include <optional>

namespace platform {

// "True" or "False" in any letter case, or a finite decimal number, non-zero counting as true;
// blanks around it are ignored. Empty for anything else.
std::optional<bool> readTruth(const QString& text);
// "True" or "False".
QString truthWord(bool value);
// "-1" or "0".
QString truthNumber(bool value);

}  // namespace platform

#pragma once
// Line breaks of stored text as a label or text box shows them.
#include <QString>

namespace platform {

// The pilcrow "¶", character 182 of the code page, that stands for a line break in one-line fields.
inline constexpr QChar kPilcrow{0x00B6};

enum class Pilcrow { Kept, Break };

// CR LF, a lone CR and LF each become '\n'; the pilcrow too when asked.
QString shownLineBreaks(const QString& text, Pilcrow pilcrow);

}  // namespace platform

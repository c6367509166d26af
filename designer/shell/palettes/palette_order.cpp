/*
 * Holds the palettes' order table and turns it into View menu entries. Each row's index is the
 * palette index, and its leading digits give its menu position.
 */
#include "palette_order.h"

namespace tintforge {

const QStringList& paletteOrderRows() {
    static const QStringList rows{
        QStringLiteral("08|Color Variance|0"),     QStringLiteral("00|Skin Rendering|1"),
        QStringLiteral("06|Display Rendering|1"),  QStringLiteral("01|Button Rendering|0"),
        QStringLiteral("09|Texture Rendering|0"),  QStringLiteral("10|Weathering|0"),
        QStringLiteral("11|Key Colors|1"),         QStringLiteral("12|Skin Colors|1"),
        QStringLiteral("13|Custom Colors|0"),      QStringLiteral("18|Drawing|0"),
        QStringLiteral("19|Effects Notes|0"),      QStringLiteral("14|Zoom/ Preview|1"),
        QStringLiteral("15|Surface Shine|0"),      QStringLiteral("17|Display Accents|0"),
        QStringLiteral("16|Button Glow|0"),        QStringLiteral("02|Gel Buttons 1|0"),
        QStringLiteral("07|Illumination Angle|1"), QStringLiteral("05|Text Properties|0"),
        QStringLiteral("03|Gel Buttons 2|0"),      QStringLiteral("04|Gel Colors|1"),
    };
    return rows;
}

// Each menu position i scans every row for the first whose digits read as i. For example, position
// 0 finds row 1, "00|Skin Rendering|1", giving palette 1 with caption "Skin Rendering", checked. A
// position no row names keeps palette -1, an empty caption and no check. A second row with the
// same digits is never listed.
std::vector<PaletteMenuItem> paletteMenuItems(const QStringList& rows) {
    std::vector<PaletteMenuItem> items(static_cast<std::size_t>(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        for (qsizetype j = 0; j < rows.size(); ++j) {
            bool ok = false;
            // "08" reads as 8. A row whose first two characters are not a number is skipped for
            // every position.
            const int nn = rows[j].left(2).toInt(&ok);
            if (!ok || nn != i) continue;
            const QString& row = rows[j];
            // Caption: from the fourth character up to the second '|'; the flag follows it.
            const qsizetype second = row.indexOf(QLatin1Char('|'), 3);
            auto& item = items[static_cast<std::size_t>(i)];
            item.palette = static_cast<int>(j);
            // Without a second '|', the whole rest of the row is the caption and the entry stays
            // unchecked.
            item.caption = second < 0 ? row.mid(3) : row.mid(3, second - 3);
            item.checked = second >= 0 && row.mid(second + 1, 1) == QLatin1String("1");
            break;
        }
    }
    return items;
}

}  // namespace tintforge

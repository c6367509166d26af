#pragma once
// Files with one very long field, read by the tests and timed by the benchmarks: a template with
// a long caption, menus with a long drive-less command or a long text of pilcrows.
#include <QChar>
#include <QString>
#include <QStringList>

namespace testkit::longfields {

inline constexpr QChar kPilcrow{0x00B6};

// Words of one to nine letters, each followed by a space, `size` characters in all.
inline QString caption(qsizetype size) {
    QString text;
    text.reserve(size + 10);
    for (int word = 0; text.size() < size; ++word) {
        text += QString(1 + word % 9, QChar(u'a' + word % 26));
        text += QLatin1Char(' ');
    }
    text.truncate(size);
    return text;
}

// A template file of one object, 380 by 280 pixels, in the font "DejaVu Sans" at 8 points.
inline QStringList templateWithCaption(const QString& caption) {
    return {QStringLiteral("Tintforge Template Definition File. Version 4.0.0"),
            QStringLiteral("08"),
            QStringLiteral("300"),
            QStringLiteral("400"),
            QStringLiteral("1"),
            QStringLiteral(R"("""DejaVu Sans"-0100+00000080002441106224081001)"),
            QLatin1Char('"') + caption + QStringLiteral(R"(""DejaVu Sans"+0010+00100380028041106224081001)"),
            QString()};
}

// A drive-less command of `size` characters: "\x" again and again, naming nothing on the drive.
inline QString driveLessCommand(qsizetype size) { return QStringLiteral("\\x").repeated(size / 2); }

// A menu of one button on "back.bmp" with the up image "up.bmp"; its arguments hold "%CD%:".
inline QStringList menuWithOneButton(const QString& defText, const QString& command, const QString& accText) {
    return {QStringLiteral("Dozudar Brisvan Menu Editor 3.0.0"),
            QString(),
            QString(),
            QStringLiteral("back.bmp"),
            QStringLiteral("Caption"),
            defText,
            QStringLiteral("DejaVu Sans"),
            QStringLiteral("01210001002003000100020015000402110400500600001000200030004000000005000601000"),
            QString(),
            QString(),
            QStringLiteral("-- Button No 1 --"),
            QStringLiteral("up.bmp"),
            QStringLiteral("up.bmp"),
            QStringLiteral("up.bmp"),
            QString(),
            QStringLiteral("001000200000000"),
            command,
            QStringLiteral("%CD%:\\x"),
            accText};
}

}  // namespace testkit::longfields

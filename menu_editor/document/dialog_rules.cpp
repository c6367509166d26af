/*
 * Turns button and menu records into the text and choices the two property dialogs show, checks
 * those entries when OK is pressed, and writes them back into the records. A dialog starts from
 * buttonEntriesFrom or menuEntriesFrom, and buttonOk or menuOk correct the entries, asking and
 * telling through DialogPrompts. Then writeButtonEntries or writeMenuEntries copy them back. The
 * number readers return no value for input they cannot take, and the writers then keep the
 * record's old value or fall back to 100. Picture names are checked against the editor folder with
 * platform::findInFolder.
 */
#include "dialog_rules.h"

#include <cmath>

#include "menufile/menu_columns.h"
#include "menufile/standard_colors.h"
#include "platform/file_lookup.h"
#include "platform/numeric.h"

namespace menuloom {

std::optional<double> numberIn(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Infinite and NaN results are refused along with text that does not read, so only finite
    // numbers come back.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> positionIn(const QString& text) {
    const auto v = numberIn(text);
    if (!v) return std::nullopt;
    // The rounding goes through platform::roundTo, which can give no value. That, and anything
    // outside 0 to kMaxPosition, leaves the box unreadable: "-3" and "12000" both give none.
    const auto r = platform::roundTo<int>(*v);
    if (!r || *r < 0 || *r > kMaxPosition) return std::nullopt;
    return r;
}

std::optional<int> aniRateIn(const QString& text) {
    const auto v = numberIn(text);
    if (!v) return std::nullopt;
    // Flooring rather than rounding: "12.9" gives 12, while "-0.5" floors to -1 and is refused.
    const auto r = platform::floorTo<int>(*v);
    if (!r || *r < 0 || *r > kMaxAniRate) return std::nullopt;
    return r;
}

bool isBareName(const QString& name) {
    // Slash, backslash, ".." and colon each count as a folder part, so "pics/a.bmp", "..x.bmp" and
    // "C:a.bmp" are all refused.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QStringLiteral("..")) && !name.contains(QLatin1Char(':'));
}

bool pictureNameAccepted(const QString& editorFolder, const QString& name) {
    // An empty box means no picture and passes. A non-empty name must be bare and must be found by
    // platform::findInFolder in the editor folder.
    if (name.isEmpty()) return true;
    return isBareName(name) && !platform::findInFolder(editorFolder, name).isEmpty();
}

bool backgroundAccepted(const QString& editorFolder, const QString& name) {
    // Unlike the other picture boxes, the background cannot be left empty.
    return !name.isEmpty() && pictureNameAccepted(editorFolder, name);
}

int missingPictureBox(const ButtonEntries& e, const ButtonTransfer& opening, const QString& editorFolder) {
    const QString names[4] = {e.upImage, e.activeImage, e.downImage, e.accImage};
    const QString atOpening[4] = {opening.UpImage, opening.ActiveImage, opening.DownImage, opening.AccImage};
    // Only names changed since opening are tested, so a picture whose file has gone missing still
    // passes while its box is untouched.
    for (int k = 0; k < 4; ++k)
        if (names[k] != atOpening[k] && !pictureNameAccepted(editorFolder, names[k])) return k;
    return -1;
}

QString cannotFindFileMessage(const QString& name) {
    const QString text = QString::fromLatin1(kProgramTitle) + QStringLiteral(" cannot find that file in its directory");
    // An empty name ends the sentence with a full stop. Any other name follows a colon on its own
    // line, quoted by menufile::quotedLine.
    return name.isEmpty() ? text + QLatin1Char('.') : text + QStringLiteral(": \n") + menufile::quotedLine(name);
}

QString derivedImageName(const QString& upName, QChar state) {
    // The last five characters are replaced whatever they are: "homeu.bmp" gives "homea.bmp" for
    // 'a', and "u.bmp" gives just "a.bmp".
    if (upName.size() < 5) return {};
    return upName.left(upName.size() - 5) + state + QStringLiteral(".bmp");
}

QString missingDerivedMessage(QChar state, const QString& name) {
    // Any state other than 'a' is called the down image in the text.
    const QString which = state == QLatin1Char('a') ? QStringLiteral("active") : QStringLiteral("down");
    return QStringLiteral("Could not find the %1 image: %2\n\n").arg(which, menufile::quotedLine(name)) +
           QStringLiteral("Please note that this function looks for the active and\ndown images based on the "
                          "convention:\n[button]u.bmp = Up Button\n[button]a.bmp = Active Button\n[button]d.bmp = "
                          "Down Button");
}

// Six entries, so shownAnimation accepts 0 to 5.
QStringList animationNames() {
    return {QStringLiteral("Do Not Animate Images"), QStringLiteral("Random Frames"),
            QStringLiteral("Scroll Up Once"),        QStringLiteral("Scroll Up Continuously"),
            QStringLiteral("Cycle Up and Down Once"), QStringLiteral("Cycle Up and Down Continuously")};
}

QStringList shortcutNames() {
    // There are thirty-seven entries: index 0 is "none", 1 to 10 are the digits and 11 to 36 the
    // letters, so a stored 11 shows "A". shownShortcut allows 0 to 36 to match.
    QStringList names{QStringLiteral("none")};
    for (char c = '0'; c <= '9'; ++c) names << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c) names << QString(QLatin1Char(c));
    return names;
}

int shownAnimation(const QString& stored) {
    bool ok = false;
    const int v = stored.trimmed().toInt(&ok);
    // Animation is stored as text. Anything that does not read as a whole number from 0 to 5, such
    // as "" or "7", shows as index 0.
    return ok && v >= 0 && v <= 5 ? v : 0;
}

int shownShortcut(int stored) { return stored >= 0 && stored <= 36 ? stored : 0; }

ButtonEntries buttonEntriesFrom(const ButtonTransfer& t, const QString& editorFolder, const QString& root) {
    ButtonEntries e;
    e.upImage = t.UpImage;
    e.activeImage = t.ActiveImage;
    e.downImage = t.DownImage;
    e.accImage = t.AccImage;
    // The command is shown through menufile::shownCommand with the editor folder and root, so the
    // box can differ from the stored text. writeButtonEntries stores the box's text as it then
    // stands.
    e.command = menufile::shownCommand(t.Command, editorFolder, root);
    e.arguments = t.Arguments;
    e.accText = t.AccText;
    e.flags = menufile::ExecutionFlags(t.Minimize, t.ExitMenu, t.Maximize, t.Restore);
    // Positions become decimal text, which positionIn reads back when the entries are written.
    e.leftText = QString::number(t.BtnLeft);
    e.topText = QString::number(t.BtnTop);
    e.isDefault = t.IsDefault != 0;
    e.animation = shownAnimation(t.Animation);
    e.shortcut = shownShortcut(t.Shortcut);
    return e;
}

namespace {

// A picture name with a folder part goes back to its value at opening.
bool refuseFolderParts(std::initializer_list<std::pair<QString*, QString>> boxes, DialogPrompts& prompts) {
    bool refused = false;
    for (const auto& [box, opening] : boxes) {
        if (isBareName(*box)) continue;
        // Only the first refused name is reported, but every refused box is reset before true is
        // returned.
        if (!refused) prompts.tell({Notice::Icon::Exclamation, cannotFindFileMessage(*box)});
        *box = opening;
        refused = true;
    }
    return refused;
}

}  // namespace

bool buttonOk(ButtonEntries& e, const QStringList& usedShortcuts, const ButtonTransfer& opening,
              DialogPrompts& prompts) {
    // The checks run in this order and each may stop OK. A truncation made here stays in the
    // entries even when a later check returns false.
    if (e.accText.size() > kMaxDialogText) {
        if (!prompts.askYesNo(QStringLiteral("Your Accessory Text is greater than the maximum length, only the first "
                                             "2048 characters will be retained. Continue?")))
            return false;
        e.accText.truncate(kMaxDialogText);
    }
    const menufile::CdCorrection cd = menufile::correctCdInCommand(e.command);
    // When the command needs the "%CD%" correction, the corrected command replaces the entry and
    // two notices explain it. OK is then refused, leaving the dialog open on the corrected
    // command.
    if (cd.found) {
        e.command = cd.command;
        prompts.tell({Notice::Icon::Exclamation, menufile::cdInCommandWarning()});
        prompts.tell({Notice::Icon::Information, menufile::cdCorrectedNotice(QString::fromLatin1(kProgramTitle))});
        return false;
    }
    // Shortcut 0 is "none" and never conflicts. Other values are compared as decimal text with the
    // other buttons' shortcuts, so 5 matches an entry "5".
    if (e.shortcut != 0 && usedShortcuts.contains(QString::number(e.shortcut))) {
        if (!prompts.askYesNo(QStringLiteral("The selected keyboard shortcut is already in use by another button, it "
                                             "will therefore be set to \"none\". Continue?")))
            return false;
        e.shortcut = 0;
    }
    // Folder parts are checked last, after the text, command and shortcut corrections.
    if (refuseFolderParts({{&e.upImage, opening.UpImage},
                           {&e.activeImage, opening.ActiveImage},
                           {&e.downImage, opening.DownImage},
                           {&e.accImage, opening.AccImage}},
                          prompts))
        return false;
    return true;
}

void writeButtonEntries(const ButtonEntries& e, ButtonTransfer& t) {
    t.UpImage = e.upImage;
    t.ActiveImage = e.activeImage;
    t.DownImage = e.downImage;
    t.AccImage = e.accImage;
    t.Command = e.command;
    t.Arguments = e.arguments;
    t.AccText = e.accText;
    t.Minimize = e.flags.minimize();
    t.ExitMenu = e.flags.exitMenu();
    t.Maximize = e.flags.maximize();
    t.Restore = e.flags.restore();
    // A position box that does not read, or lies outside 0 to 9999, keeps the record's current
    // value: "abc" or "10000" leave BtnLeft as it was.
    t.BtnLeft = positionIn(e.leftText).value_or(t.BtnLeft);
    t.BtnTop = positionIn(e.topText).value_or(t.BtnTop);
    t.IsDefault = e.isDefault ? 1 : 0;
    // Stored back as decimal text, the form shownAnimation reads.
    t.Animation = QString::number(e.animation);
    t.Shortcut = e.shortcut;
}

QStringList screenPositionNames() {
    return {QStringLiteral("Middle of Screen"),    QStringLiteral("Top Left Corner"),
            QStringLiteral("Top Right Corner"),    QStringLiteral("Bottom Left Corner"),
            QStringLiteral("Bottom Right Corner"), QStringLiteral("Middle Top Left"),
            QStringLiteral("Middle Top Right"),    QStringLiteral("Middle Bottom Left"),
            QStringLiteral("Middle Bottom Right"), QStringLiteral("Upper Middle Left"),
            QStringLiteral("Upper Middle Right")};
}

// There are eleven screen positions, so 0 to 10 are kept; anything else shows the middle of the
// screen.
int shownScreenPosition(int stored) { return stored >= 0 && stored <= 10 ? stored : 0; }

menufile::ColorValue transparencySwatch(int transColor, menufile::ColorValue workspace) {
    const auto rgb = menufile::transparencyColor(transColor);
    // Zero, negative values and colours menufile::transparencyColor gives nothing for all show the
    // workspace colour.
    if (transColor <= 0 || !rgb) return workspace;
    return menufile::colorValue(qRed(*rgb), qGreen(*rgb), qBlue(*rgb));
}

MenuEntries menuEntriesFrom(const MenuTransfer& t) {
    MenuEntries e;
    e.caption = t.MenuCaption;
    e.captionAni = t.CaptionAni != 0;
    e.backImage = t.BackImage;
    e.defText = t.DefText;
    e.transColor = t.TransColor;
    e.displayPos = shownScreenPosition(t.DisplayPos);
    // The rate is shown as decimal text and read back by aniRateIn when written.
    e.rateText = QString::number(t.AniRate);
    return e;
}

bool fixRateText(QString& rateText) {
    // A readable rate is left exactly as typed: " 12.9 " stays and false is returned. Anything
    // else, such as "abc" or "-1", becomes "100".
    if (aniRateIn(rateText)) return false;
    rateText = QStringLiteral("100");
    return true;
}

bool menuOk(MenuEntries& e, const MenuTransfer& opening, DialogPrompts& prompts) {
    if (e.defText.size() > kMaxDialogText) {
        if (!prompts.askYesNo(QStringLiteral("Your Default Text is greater than the maximum length, only the first "
                                             "2048 characters will be retained. Continue?")))
            return false;
        e.defText.truncate(kMaxDialogText);
    }
    if (refuseFolderParts({{&e.backImage, opening.BackImage}}, prompts)) return false;
    // The rate never stops OK: an unreadable one is replaced with "100", so the result is not
    // needed.
    fixRateText(e.rateText);
    return true;
}

void writeMenuEntries(const MenuEntries& e, MenuTransfer& t) {
    // The fallback of 100 matches what fixRateText writes, so an unreadable rate is stored as 100
    // either way.
    t.AniRate = aniRateIn(e.rateText).value_or(100);
    t.CaptionAni = e.captionAni ? 1 : 0;
    t.MenuCaption = e.caption;
    t.DefText = e.defText;
    t.BackImage = e.backImage;
    t.TransColor = e.transColor;
    t.DisplayPos = e.displayPos;
}

}  // namespace menuloom

#pragma once
// What a menu window exchanges with the menu and button properties dialogs.
#include <QString>
#include <QStringList>

#include "menufile/menu_model.h"

namespace menuloom {

struct MenuTransfer {
    int TransColor = -1;
    QString MenuCaption;
    QString DefText;
    QString BackImage;
    int DisplayPos = 0;
    int AniRate = 100;
    int CaptionAni = 0;
};

struct ButtonTransfer {
    QString UpImage, DownImage, ActiveImage, AccImage;  // UpImage comes back empty on Cancel
    QString Command, Arguments, AccText;
    int Minimize = 0, ExitMenu = 0;
    int BtnLeft = 0, BtnTop = 0;
    QString Animation;  // decimal text
    int Shortcut = 0, Maximize = 0, Restore = 0;
    int TabIndex = 0;
    int IsDefault = 0;
};

// The menu's fields the menu dialog shows, and the dialog's answer put back.
MenuTransfer menuTransferOf(const menufile::MenuModel& menu);
void applyMenuTransfer(const MenuTransfer& t, menufile::MenuModel& menu);

// A button's fields the button dialog shows, with its place in the tab order (from 1) and whether
// it is the menu's default; the answer put back (TabIndex and IsDefault are the caller's).
ButtonTransfer buttonTransferOf(const menufile::ButtonRecord& b, int tabIndex, bool isDefault);
void applyButtonTransfer(const ButtonTransfer& t, menufile::ButtonRecord& b);

// The two property dialogs, as the menu window calls them.
class PropertyDialogs {
public:
    virtual ~PropertyDialogs() = default;
    // Shows the menu properties for the record and leaves the answer in it.
    virtual void editMenu(MenuTransfer& record) = 0;
    // Shows the button properties; usedShortcuts are the other buttons' shortcuts in decimal.
    virtual void editButton(ButtonTransfer& record, const QStringList& usedShortcuts) = 0;
};

}  // namespace menuloom

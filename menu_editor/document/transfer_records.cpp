/*
 * Copies fields between the menu model or a button record and the flat records the property
 * dialogs edit. Each "Of" function fills a record before a dialog opens, and its "apply" partner
 * writes the dialog's answer back field by field. Fields that are not listed, such as the menu's
 * font or its button list, are left untouched by the apply functions.
 */
#include "transfer_records.h"

namespace menuloom {

MenuTransfer menuTransferOf(const menufile::MenuModel& menu) {
    MenuTransfer t;
    t.TransColor = menu.TransColor;
    t.MenuCaption = menu.MenuCaption;
    t.DefText = menu.DefText;
    t.BackImage = menu.BackImage;
    t.DisplayPos = menu.DisplayPos;
    t.AniRate = menu.AniRate;
    t.CaptionAni = menu.CaptionAni;
    return t;
}

// Only the seven fields that menuTransferOf fills are written back; the rest of the model keeps
// its values.
void applyMenuTransfer(const MenuTransfer& t, menufile::MenuModel& menu) {
    menu.TransColor = t.TransColor;
    menu.MenuCaption = t.MenuCaption;
    menu.DefText = t.DefText;
    menu.BackImage = t.BackImage;
    menu.DisplayPos = t.DisplayPos;
    menu.AniRate = t.AniRate;
    menu.CaptionAni = t.CaptionAni;
}

ButtonTransfer buttonTransferOf(const menufile::ButtonRecord& b, int tabIndex, bool isDefault) {
    ButtonTransfer t;
    t.UpImage = b.UpImage;
    t.DownImage = b.DownImage;
    t.ActiveImage = b.ActiveImage;
    t.AccImage = b.AccImage;
    t.Command = b.Command;
    t.Arguments = b.Arguments;
    t.AccText = b.AccText;
    t.Minimize = b.Minimize;
    t.ExitMenu = b.ExitMenu;
    t.BtnLeft = b.left;
    // The record's position names differ from the model's left and top, so these two are paired by
    // hand.
    t.BtnTop = b.top;
    // The dialog edits the animation as decimal text; applyButtonTransfer turns it back with
    // toInt, which gives 0 for text that is not a number.
    t.Animation = QString::number(b.Animation);
    t.Shortcut = b.Shortcut;
    t.Maximize = b.Maximize;
    t.Restore = b.Restore;
    t.TabIndex = tabIndex;
    // IsDefault is an int flag, 1 or 0.
    t.IsDefault = isDefault ? 1 : 0;
    return t;
}

// TabIndex and IsDefault are never read here; the caller acts on them.
void applyButtonTransfer(const ButtonTransfer& t, menufile::ButtonRecord& b) {
    b.UpImage = t.UpImage;
    b.DownImage = t.DownImage;
    b.ActiveImage = t.ActiveImage;
    b.AccImage = t.AccImage;
    b.Command = t.Command;
    b.Arguments = t.Arguments;
    b.AccText = t.AccText;
    b.Minimize = t.Minimize;
    b.ExitMenu = t.ExitMenu;
    b.left = t.BtnLeft;
    b.top = t.BtnTop;
    b.Animation = t.Animation.toInt();
    b.Shortcut = t.Shortcut;
    b.Maximize = t.Maximize;
    b.Restore = t.Restore;
}

}  // namespace menuloom

#pragma once
// The buttons of the standard and drawing toolbars, left to right, and their drop-down lists.
// Every routine finds a button by its key.
#include <QString>
#include <QStringList>
#include <vector>

namespace tintforge {

enum class ButtonStyle { Button, Check, Separator, Placeholder, DropDown };

struct ToolbarButtonDef {
    const char* key;  // empty for a separator
    ButtonStyle style;
    int image;        // 1-based index into the toolbar pictures; 0 none
    const char* tip;
};

const std::vector<ToolbarButtonDef>& standardToolbarButtons();
const std::vector<ToolbarButtonDef>& drawingToolbarButtons();

struct DropDownDef {
    const char* key;
    int tag;              // the entry a click on the button repeats; -1 no Tag
    QStringList entries;  // numbered from 1; "-" draws a separator line
};
// SkinAll, SkinBtn, SkinTex on the standard toolbar; DrawBorder on the drawing toolbar.
const std::vector<DropDownDef>& toolbarDropDowns();

// The picture a render drop-down entry gives its button: entry + 12 (SkinAll), + 14 (SkinBtn),
// + 22 (SkinTex); 0 for any other key.
int dropDownEntryImage(const QString& key, int entry);

}  // namespace tintforge

// The main window opens the colour and transparency choosers for the toolbar and the dialogs.
#include "frm_clr_trans.h"
#include "frm_colors.h"
#include "editor_toolbar.h"
#include "frm_document.h"
#include "mdi_form.h"
#include "menu_editor/document/menu_document.h"
#include "menu_editor/document/toolbar_rules.h"

namespace menuloom {

// Gathers the opening values, the user's custom colours and, when a menu window is active, its
// background for the chooser. The result handler first stores the custom colours back into the
// settings, then passes the picked colour to apply, which may be empty.
frmColors* MDIForm1::ShowColorChooser(QPoint popupTopLeft, menufile::ColorValue chosenColor,
                                      std::function<void(menufile::ColorValue)> apply) {
    ColorChooserOpening opening;
    opening.chosenColor = chosenColor;
    opening.customColors = settings_.customColors;
    opening.popupTopLeft = popupTopLeft;
    if (frmDocument* d = activeDocument()) opening.background = d->document().background();
    SetToolTip(-1);
    frmColors* popup = showColorChooser(this, opening, [this, apply = std::move(apply)](const ColorChooserResult& r) {
        settings_.customColors = r.customColors;
        if (apply) apply(r.chosenColor);
    });
    popup->onPickerLoad = [this] { SetToolTip(-1); };
    return popup;
}

frmClrTrans* MDIForm1::ShowTransparencyChooser(QPoint popupTopLeft, int transColor, menufile::ColorValue barColor,
                                               std::function<void(const TransparencyChoice&)> apply) {
    SetToolTip(-1);
    return showTransparencyChooser(this, {transColor, barColor, popupTopLeft}, std::move(apply));
}

// Places a popup just under a toolbar tool, in screen coordinates. QRect's bottom is inclusive, so
// a tool with top 2 and height 20 has bottom 21, and the popup starts at y 22.
QPoint MDIForm1::PopupPlace(int index) const {
    const QRect r = c_.Picture1->toolRect(index);
    return c_.Picture1->mapToGlobal(QPoint(r.left(), r.bottom() + 1));
}

void MDIForm1::openColorChooser(int index) {
    frmDocument* d = activeDocument();
    if (!d) return;
    if (index == 25) d->changeMenu([](menufile::MenuModel&) {});
    const menufile::MenuModel& m = d->document().menu;
    // Index 16 reads the text colour and any other index reads the clock colour; Image1_Click
    // sends only 16 and 25 here.
    ChosenColor = index == 16 ? m.textColor : m.clockColor;
    ShowColorChooser(PopupPlace(index), ChosenColor, [this](menufile::ColorValue c) {
        ChosenColor = c;
        // Image1_Click set LastToolIndex before calling here, so the colour goes to the tool that
        // opened the chooser. It is cleared once the colour is applied.
        AssertClrChange(LastToolIndex);
        c_.Picture1->SetBorder(25, 1);
        c_.Picture1->SetBorder(16, 1);
        LastToolIndex = -1;
    });
}

void MDIForm1::openTransparencyChooser() {
    frmDocument* d = activeDocument();
    if (!d) return;
    d->changeMenu([](menufile::MenuModel&) {});
    ChosenTransColor = d->document().menu.TransColor;
    // A close without a press keeps the bar as it stands.
    const menufile::ColorValue bar = toolbarStateOf(d->document(), workspaceColor()).transparency;
    ShowTransparencyChooser(PopupPlace(27), ChosenTransColor, bar,
                            [this](const TransparencyChoice& c) { transparencyChosen(c); });
}

DialogServices MDIForm1::dialogServices() {
    DialogServices s;
    s.helpContents = [this] { mnuHelpContents_Click(); };
    s.resetStatus = [this] { SetToolTip(-1); };
    s.transparencyClosed = [this](const TransparencyChoice& c) {
        // Setting 27 first makes AssertClrChange write the transparency into the menu.
        LastToolIndex = 27;
        transparencyChosen(c);
    };
    return s;
}

void MDIForm1::transparencyChosen(const TransparencyChoice& choice) {
    ChosenColor = choice.chosenColor;
    ChosenTransColor = choice.chosenTransColor;
    // Relies on LastToolIndex naming the tool: AssertClrChange ignores any index but 16, 25 and
    // 27, while the border below is redrawn for whatever index is there.
    AssertClrChange(LastToolIndex);
    c_.Picture1->SetBorder(LastToolIndex, 1);
}

}  // namespace menuloom

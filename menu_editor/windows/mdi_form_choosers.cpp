// The main window opens the colour and transparency choosers for the toolbar and the dialogs.
#include "frm_clr_trans.h"
#include "frm_colors.h"
#include "frm_document.h"
#include "mdi_form.h"

namespace menuloom {

frmColors* MDIForm1::ShowColorChooser(QPoint popupTopLeft, menufile::ColorValue chosenColor,
                                      std::function<void(menufile::ColorValue)> apply) {
    ColorChooserOpening opening;
    opening.chosenColor = chosenColor;
    opening.customColors = settings_.customColors;
    opening.popupTopLeft = popupTopLeft;
    if (frmDocument* d = activeDocument()) opening.background = d->document().background();
    return showColorChooser(this, opening, [this, apply = std::move(apply)](const ColorChooserResult& r) {
        settings_.customColors = r.customColors;
        if (apply) apply(r.chosenColor);
    });
}

frmClrTrans* MDIForm1::ShowTransparencyChooser(QPoint popupTopLeft, int transColor, menufile::ColorValue barColor,
                                               std::function<void(const TransparencyChoice&)> apply) {
    return showTransparencyChooser(this, {transColor, barColor, popupTopLeft}, std::move(apply));
}

}  // namespace menuloom

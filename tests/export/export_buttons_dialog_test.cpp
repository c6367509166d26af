// "Export Buttons", the options of the button image export.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "designer/export/frm_export_buttons.h"

using namespace imageout;

TEST(ExportButtonsDialog, TheFirstShowingNamesByNumberWithEmptyBoxes) {
    ButtonExportOptions o;  // the values at the program's start
    frmExportButtons dialog(nullptr, o);
    EXPECT_EQ(dialog.windowTitle(), "Export Buttons");
    // Default options check the second option button (index 1) and leave the first clear.
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    EXPECT_FALSE(dialog.Option1[0]->isChecked());
    EXPECT_TRUE(dialog.Text1[0]->text().isEmpty() && dialog.Text1[1]->text().isEmpty());
    EXPECT_FALSE(dialog.Check1->isChecked());
}

TEST(ExportButtonsDialog, OkStoresTheControls) {
    ButtonExportOptions o;
    frmExportButtons dialog(nullptr, o);
    dialog.Text1[0]->setText("Menu 1 -");
    dialog.Text1[1]->setText("- Up");
    dialog.Option1[0]->setChecked(true);
    dialog.Check1->setChecked(true);
    // Command1 is OK. It copies the two text boxes into prefix and suffix; the checked Option1[0]
    // is stored as nameBy -1 and the ticked Check1 as asJpeg 1.
    dialog.Command1->click();
    EXPECT_EQ(o.prefix, "Menu 1 -");
    EXPECT_EQ(o.suffix, "- Up");
    EXPECT_EQ(o.nameBy, -1);
    EXPECT_EQ(o.asJpeg, 1);
    EXPECT_FALSE(o.cancelled());
}

TEST(ExportButtonsDialog, CancelEscapeAndTheCloseBoxCancelAndTheNextShowingKeepsTheChoice) {
    enum How { CancelButton, Escape, CloseBox };
    for (How how : {CancelButton, Escape, CloseBox}) {
        SCOPED_TRACE(how);
        // Starts from a stored choice with prefix "p" and nameBy -1, which the cancelled edits
        // must not overwrite.
        ButtonExportOptions o{"p", "s", -1, 0};
        {
            // The dialog lives in its own block, so it is destroyed before the options are
            // checked.
            frmExportButtons dialog(nullptr, o);
            dialog.show();
            dialog.Text1[0]->setText("changed");
            dialog.Option1[1]->setChecked(true);
            if (how == CancelButton) dialog.Command2->click();
            else if (how == Escape) dialog.reject();
            else dialog.close();
        }
        EXPECT_TRUE(o.cancelled());
        // A cancel sets nameBy to 9, and that is what cancelled() reports. The edited text box and
        // option button are not copied back.
        EXPECT_EQ(o.nameBy, 9);
        EXPECT_EQ(o.prefix, "p");
        frmExportButtons again(nullptr, o);
        // Opening the dialog again turns nameBy back from 9 to -1 and shows Option1[0], so the
        // choice made before the cancel survives it.
        EXPECT_EQ(o.nameBy, -1);
        EXPECT_TRUE(again.Option1[0]->isChecked());
        EXPECT_EQ(again.Text1[0]->text(), "p");
        again.Command1->click();
        // OK clears the cancelled state.
        EXPECT_FALSE(o.cancelled());
        EXPECT_EQ(o.nameBy, -1);
    }
}

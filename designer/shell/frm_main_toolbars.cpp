// The standard and drawing toolbars with the boxes they host.
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

#include "designer/shell/frm_main.h"

namespace tintforge {

void frmMain::BuildToolbars() {
    static const QStringList sizes{"2", "3", "4", "5", "6", "7", "8", "10", "12", "14", "18", "24", "36", "48", "72"};
    Combo1->clear();
    Combo1->addItems(sizes);
    Combo1->setCurrentIndex(6);
}

// Called from the constructor: the boxes exist before the load fills them.
void frmMain::buildToolbarControls() {
    tbToolBar = addToolBar(QStringLiteral("Standard"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    txtCoord = new QLineEdit(tbToolBar);
    txtCoord->setObjectName(QStringLiteral("txtCoord"));
    txtCoord->setFixedWidth(220);
    tbToolBar->addWidget(txtCoord);

    addToolBarBreak();
    tbDrawing = addToolBar(QStringLiteral("Drawing"));
    tbDrawing->setObjectName(QStringLiteral("tbDrawing"));
    Combo2 = new QComboBox(tbDrawing);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMinimumWidth(150);
    tbDrawing->addWidget(Combo2);
    Combo1 = new QComboBox(tbDrawing);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setToolTip(QStringLiteral("Font Size"));
    tbDrawing->addWidget(Combo1);
}

}  // namespace tintforge

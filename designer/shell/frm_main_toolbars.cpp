// The standard and drawing toolbars with the boxes they host.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QToolBar>

#include "designer/shell/control_tag.h"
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

    // Render buttons: the drop-down of button kinds and states.
    auto* skinBtn = new QToolButton(tbToolBar);
    skinBtn->setObjectName(QStringLiteral("SkinBtn"));
    skinBtn->setToolTip(QStringLiteral("Render Buttons: Up Position"));
    skinBtn->setText(QStringLiteral("Buttons"));
    skinBtn->setPopupMode(QToolButton::MenuButtonPopup);
    setTag(skinBtn, QStringLiteral("0"));
    SkinBtnMenu = new QMenu(skinBtn);
    const QStringList entries{"Use Skin Buttons", "Use Dome Buttons", "Use Gel Buttons", "-",
                              "Up Position", "Active Buttons", "Mouse Down", "Blank Flats"};
    for (int n = 1; n <= entries.size(); ++n) {
        const QString& text = entries[n - 1];
        if (text == QLatin1String("-")) {
            SkinBtnMenu->addSeparator();
            continue;
        }
        QAction* entry = SkinBtnMenu->addAction(text);
        if (n <= 3) connect(entry, &QAction::triggered, this, [this, n] { mnuUseButtons_Click(n - 1); });
    }
    skinBtn->setMenu(SkinBtnMenu);
    tbToolBar->addWidget(skinBtn);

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

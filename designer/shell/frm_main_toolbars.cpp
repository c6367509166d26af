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
    // A read-out, locked against typing; no stop for the keyboard focus.
    txtCoord->setReadOnly(true);
    txtCoord->setFocusPolicy(Qt::ClickFocus);
    tbToolBar->addWidget(txtCoord);

    // Render buttons: each drop-down keeps its last entry in its Tag; the button repeats it.
    struct DropDown {
        const char* key;
        const char* tip;
        int tag;
        QStringList entries;
    };
    const DropDown dropDowns[] = {
        {"SkinAll", "Render: Complete Skin", 1, {"Complete Skin", "-", "Form Area", "Display", "Flat Area", "Text"}},
        {"SkinBtn", "Render Buttons: Up Position", 0,
         {"Use Skin Buttons", "Use Dome Buttons", "Use Gel Buttons", "-", "Up Position", "Active Buttons",
          "Mouse Down", "Blank Flats"}},
        {"SkinTex", "Render: Texture", 1, {"Texture", "Texture Weathering"}},
    };
    for (const DropDown& d : dropDowns) {
        auto* button = new QToolButton(tbToolBar);
        const QString key = QString::fromLatin1(d.key);
        button->setObjectName(key);
        button->setToolTip(QString::fromLatin1(d.tip));
        button->setText(key);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        setTag(button, QString::number(d.tag));
        auto* menu = new QMenu(button);
        for (int n = 1; n <= d.entries.size(); ++n) {
            const QString text = d.entries[n - 1];
            if (text == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            QAction* entry = menu->addAction(text);
            connect(entry, &QAction::triggered, this, [this, key, n, text] { tbSkinButtonMenuClick(key, n, text); });
        }
        button->setMenu(menu);
        if (key == QLatin1String("SkinBtn")) SkinBtnMenu = menu;
        connect(button, &QToolButton::clicked, this, [this, key] { tbToolBar_ButtonClick(key); });
        tbToolBar->addWidget(button);
    }
    auto* go = new QToolButton(tbToolBar);
    go->setObjectName(QStringLiteral("Go"));
    go->setText(QStringLiteral("Go"));
    go->setToolTip(QStringLiteral("Repeat Last Render"));
    connect(go, &QToolButton::clicked, this, [this] { tbToolBar_ButtonClick(QStringLiteral("Go")); });
    tbToolBar->addWidget(go);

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

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    auto tagOf = [this, &key] {
        const QToolButton* b = findChild<QToolButton*>(key);
        return b ? tag(b).toInt() : -1;
    };
    if (key == QLatin1String("Go")) {
        repeatLastRender();
    } else if (key == QLatin1String("SkinAll")) {
        static const int target[] = {-1, 0, -1, 2, 5, 6, 7};
        const int t = tagOf();
        if (t >= 1 && t <= 6 && target[t] >= 0) mnuRender_Click(target[t]);
    } else if (key == QLatin1String("SkinBtn")) {
        mnuButtons_Click(tagOf());
    } else if (key == QLatin1String("SkinTex")) {
        mnuRender_Click(tagOf() + 8);
    }
}

}  // namespace tintforge

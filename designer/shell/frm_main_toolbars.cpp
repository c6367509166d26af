// The standard and drawing toolbars with the boxes they host, and the standard toolbar's dispatch.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/toolbar_icons.h"
#include "designer/shell/toolbar_dispatch.h"
#include "designer/shell/toolbar_table.h"
#include "platform/screen.h"

namespace tintforge {
namespace {

// Turns a toolbar image number into an icon through toolbarIcon.
QIcon iconOf(int image) { return QIcon(QPixmap::fromImage(toolbarIcon(image))); }

// Linear search of the drop-down table by key; returns a pointer into that table, or nullptr when
// no entry matches.
const DropDownDef* dropDownOf(const QString& key) {
    for (const DropDownDef& d : toolbarDropDowns())
        if (key == QLatin1String(d.key)) return &d;
    return nullptr;
}

}  // namespace

void frmMain::BuildToolbars() {
    // Font sizes offered in the size box; index 6 selects "8".
    static const QStringList sizes{"2", "3", "4", "5", "6", "7", "8", "10", "12", "14", "18", "24", "36", "48", "72"};
    Combo1->clear();
    Combo1->addItems(sizes);
    Combo1->setCurrentIndex(6);
    // Only tags of 0 or more are recorded, so a key with a negative tag stays absent and
    // dropDownEntry answers 0 for it.
    for (const DropDownDef& d : toolbarDropDowns())
        if (d.tag >= 0) dropDownEntry_[QString::fromLatin1(d.key)] = d.tag;
    if (QToolButton* fill = toolButton(QStringLiteral("DrawFill"))) fill->setChecked(true);
}

int frmMain::dropDownEntry(const QString& key) const {
    const auto found = dropDownEntry_.find(key);
    // An unknown key yields 0, the same as a drop-down with no recorded tag.
    return found == dropDownEntry_.end() ? 0 : found->second;
}

QToolButton* frmMain::toolButton(const QString& key) const {
    // An empty key finds nothing. The standard toolbar is searched before the drawing one, among
    // direct children only, so a key on both bars returns the standard button; a toolbar not yet
    // built is skipped.
    if (key.isEmpty()) return nullptr;
    for (QToolBar* bar : {tbToolBar, tbDrawing})
        if (bar)
            if (auto* b = bar->findChild<QToolButton*>(key, Qt::FindDirectChildrenOnly)) return b;
    return nullptr;
}

// Called from the constructor: every button and box exists before the load sets them.
void frmMain::buildToolbarControls() {
    // The standard flag decides which click handler each button gets and whether every drop-down
    // entry is connected or only DrawBorder's.
    auto build = [this](QToolBar* bar, const std::vector<ToolbarButtonDef>& buttons, bool standard) {
        bar->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
        for (const ToolbarButtonDef& def : buttons) {
            const QString key = QString::fromLatin1(def.key);
            switch (def.style) {
            // Separators and placeholders leave by continue, so no tool button is made for them; a
            // placeholder key other than the three below adds nothing to the bar.
            case ButtonStyle::Separator: bar->addSeparator(); continue;
            case ButtonStyle::Placeholder:
                if (key == QLatin1String("coords")) {
                    txtCoord = new QLineEdit(bar);
                    txtCoord->setObjectName(QStringLiteral("txtCoord"));
                    txtCoord->setText(QStringLiteral("..."));
                    txtCoord->setFrame(false);
                    txtCoord->setMinimumWidth(160);
                    // A read-out, locked against typing; no stop for the keyboard focus.
                    txtCoord->setReadOnly(true);
                    txtCoord->setFocusPolicy(Qt::ClickFocus);
                    bar->addWidget(txtCoord);
                    // The main window filters the coordinate box's events.
                    txtCoord->installEventFilter(this);
                    connect(txtCoord, &QLineEdit::textChanged, this, &frmMain::txtCoord_Change);
                } else if (key == QLatin1String("Fonts")) {
                    Combo2 = new QComboBox(bar);
                    Combo2->setObjectName(QStringLiteral("Combo2"));
                    Combo2->setMinimumWidth(150);
                    connect(Combo2, &QComboBox::currentIndexChanged, this, &frmMain::Combo2_Click);
                    bar->addWidget(Combo2);
                } else if (key == QLatin1String("FontSz")) {
                    Combo1 = new QComboBox(bar);
                    Combo1->setObjectName(QStringLiteral("Combo1"));
                    // Editable, so currentTextChanged reports typed sizes as well as picks from
                    // the list.
                    Combo1->setEditable(true);
                    Combo1->setToolTip(QStringLiteral("Font Size"));
                    Combo1->setMinimumContentsLength(3);
                    connect(Combo1, &QComboBox::currentTextChanged, this, &frmMain::Combo1_Change);
                    bar->addWidget(Combo1);
                }
                continue;
            default: break;
            }
            // Every other style becomes an auto-raised tool button named by its key, which is how
            // toolButton finds it later; only the Check style can stay pressed.
            auto* button = new QToolButton(bar);
            button->setObjectName(key);
            button->setIcon(iconOf(def.image));
            button->setToolTip(QString::fromLatin1(def.tip));
            button->setAutoRaise(true);
            button->setCheckable(def.style == ButtonStyle::Check);
            if (def.style == ButtonStyle::DropDown) {
                const DropDownDef* d = dropDownOf(key);
                auto* menu = new QMenu(button);
                menu->setObjectName(key + QStringLiteral("Menu"));
                // Entry numbers start at 1 and count separators too, so a "-" uses up a number:
                // entries {"A", "-", "B"} give A the number 1 and B the number 3. With no table
                // entry for the key the menu stays empty.
                for (int n = 1; d && n <= d->entries.size(); ++n) {
                    const QString text = d->entries[n - 1];
                    if (text == QLatin1String("-")) {
                        menu->addSeparator();
                        continue;
                    }
                    QAction* entry = menu->addAction(text);
                    entry->setObjectName(QStringLiteral("%1Entry%2").arg(key).arg(n));
                    // Standard entries pass key, number and text to the skin dispatch; on the
                    // drawing bar only DrawBorder's entries are connected, and other drawing
                    // drop-downs get no handler.
                    if (standard)
                        connect(entry, &QAction::triggered, this, [this, key, n, text] { tbSkinButtonMenuClick(key, n, text); });
                    else if (key == QLatin1String("DrawBorder"))
                        connect(entry, &QAction::triggered, this, [this, n] { tbDrawing_ButtonMenuClick(n); });
                }
                // Records the tag once the button exists, just as BuildToolbars does from the
                // table.
                if (d && d->tag >= 0) dropDownEntry_[key] = d->tag;
                button->setMenu(menu);
                // In this mode a click on the button's main part emits clicked, and only the arrow
                // opens the menu.
                button->setPopupMode(QToolButton::MenuButtonPopup);
                // SkinBtn's menu is kept in SkinBtnMenu for later use.
                if (key == QLatin1String("SkinBtn")) SkinBtnMenu = menu;
            }
            if (standard) connect(button, &QToolButton::clicked, this, [this, key] { tbToolBar_ButtonClick(key); });
            else connect(button, &QToolButton::clicked, this, [this, key] { tbDrawing_ButtonClick(key); });
            bar->addWidget(button);
        }
    };
    tbToolBar = addToolBar(QStringLiteral("Standard"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    build(tbToolBar, standardToolbarButtons(), true);
    // The break places the drawing toolbar on a row below the standard one.
    addToolBarBreak();
    tbDrawing = addToolBar(QStringLiteral("Drawing"));
    tbDrawing->setObjectName(QStringLiteral("tbDrawing"));
    build(tbDrawing, drawingToolbarButtons(), false);
    // Runs once every button and box exists, so availability is applied to all of them.
    applyCommandAvailability();
}

void frmMain::setDropDownChoice(const QString& key, int entry, const QString& text) {
    QToolButton* button = toolButton(key);
    if (!button) return;
    // The icon changes only when dropDownEntryImage returns a non-zero image; the tooltip always
    // names the choice.
    if (const int image = dropDownEntryImage(key, entry)) button->setIcon(iconOf(image));
    button->setToolTip(QStringLiteral("Render: ") + text);
}

// The standard toolbar's commands, forwarded to the main window's handlers.
class frmMain::ToolbarCommands final : public StandardToolbarCommands {
public:
    // Built on the stack for a single click, so the window it refers to outlives it.
    explicit ToolbarCommands(frmMain& w) : w_(w) {}
    void mnuFileNew_Click() override { w_.mnuFileNew_Click(); }
    void mnuFileOpen_Click() override { w_.mnuFileOpen_Click(); }
    void showTemplateBrowser() override { w_.browserButtonClick(QStringLiteral("frmTPLBrowse")); }
    void mnuEffectsSet_Click() override { w_.mnuEffectsSet_Click(); }
    void mnuSaveImage_Click() override { w_.mnuSaveImage_Click(); }
    void SaveEffectsSettings(bool SaveAs) override { w_.SaveEffectsSettings(SaveAs); }
    void mnuFilePrint_Click() override { w_.mnuFilePrint_Click(); }
    void mnuEditCut_Click() override { w_.mnuEditCut_Click(); }
    void mnuEditCopy_Click() override { w_.mnuEditCopy_Click(); }
    void mnuEditPaste_Click() override { w_.mnuEditPaste_Click(); }
    void mnuEditUndo_Click() override { w_.mnuEditUndo_Click(); }
    void mnuRedo_Click() override { w_.mnuRedo_Click(); }
    void repeatLastRender() override { w_.repeatLastRender(); }
    void mnuRender_Click(int Index) override { w_.mnuRender_Click(Index); }
    void mnuButtons_Click(int Index) override { w_.mnuButtons_Click(Index); }
    void mnuColorCopy_Click() override { w_.mnuColorCopy_Click(); }
    void mnuAccents_Click(int Index) override { w_.mnuAccents_Click(Index); }
    // Only stores the flag on the active document; nothing is redrawn.
    void setSnapGrid(int on) override {
        if (frmDocument* doc = w_.activeDocument()) doc->model.SnapGrid = on;
    }
    void setShowGrid(int on) override {
        frmDocument* doc = w_.activeDocument();
        if (!doc) return;
        doc->model.ShowGrid = on;
        // The document's own spacing when it is positive, otherwise the slider's; the grid is
        // rebuilt for the screen's size and the template redrawn to show or hide it.
        const int spacing = doc->model.GridSpac > 0 ? doc->model.GridSpac : w_.Slider16->value();
        doc->model.GridBreed(spacing, platform::screen().sizePixels());
        doc->redrawTemplate();
    }
    void mnuEFXBrowse_Click() override { w_.browserButtonClick(QStringLiteral("frmSkinBrowse")); }
    void mnuTexBrowse_Click() override { w_.browserButtonClick(QStringLiteral("frmTexBrowse")); }
    void mnuBrisvan_Click() override { w_.mnuBrisvan_Click(); }

private:
    frmMain& w_;
};

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    StandardButtonClick click;
    click.key = key;
    const frmDocument* doc = activeDocument();
    // None when no subwindow is active, Browser when one is active but it holds no document,
    // Document otherwise.
    click.child = !mdi->currentSubWindow() ? ActiveChild::None : !doc ? ActiveChild::Browser : ActiveChild::Document;
    click.tag = dropDownEntry(key);
    const QToolButton* b = toolButton(key);
    // A key without a button counts as not pressed.
    click.pressed = b && b->isChecked();
    ToolbarCommands commands(*this);
    tintforge::tbToolBar_ButtonClick(click, commands);
    // Availability is reapplied after each command, since a command can change what is possible.
    applyCommandAvailability();
}

}  // namespace tintforge

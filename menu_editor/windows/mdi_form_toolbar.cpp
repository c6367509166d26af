// MDIForm1: the picture toolbar, the text format row, the status line and the tooltip.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QToolBar>

#include "editor_toolbar.h"
#include "frm_document.h"
#include "frm_tool_tip.h"
#include "mdi_form.h"
#include "menu_editor/document/menu_document.h"
#include "menu_editor/document/text_format_rules.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace menuloom {

namespace {

// Builds a QRgb from the red, green and blue parts of a stored colour, for the toolbar's swatches
// and button palettes.
QRgb rgbOf(menufile::ColorValue c) { return qRgb(menufile::redOf(c), menufile::greenOf(c), menufile::blueOf(c)); }

}  // namespace

// The system's MDI workspace colour, which toolbarStateOf receives along with the document.
menufile::ColorValue MDIForm1::workspaceColor() {
    const QColor c = platform::screen().systemColor(platform::SystemColor::AppWorkspace);
    return menufile::colorValue(c.red(), c.green(), c.blue());
}

void MDIForm1::BuildToolbar() {
    auto* bar = new QToolBar(QStringLiteral("Toolbar"), this);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    c_.Picture1 = new EditorToolbar(bar);
    bar->addWidget(c_.Picture1);
    addToolBar(Qt::TopToolBarArea, bar);
    // Tool clicks go to Image1_Click and tool help goes to SetToolTip, which uses the same
    // indexes.
    c_.Picture1->onClick = [this](int i) { Image1_Click(i); };
    c_.Picture1->onHelp = [this](int i) { SetToolTip(i); };
    c_.Picture1->onSwatchClick = [this] {
        platform::ui().message(this,
                               QStringLiteral("This box indicates the overall availability of the chosen fonts.\n\n"
                                              "Windows default fonts are indicated with Green,\nKnown popular fonts "
                                              "are marked as Orange, and\nUnknown fonts are marked with Red.\n\nIf "
                                              "the end user does not have the font you have chosen,\nthen a like "
                                              "font will be displayed."),
                               platform::MsgButtons::Ok, platform::MsgIcon::None, QString::fromLatin1(kProgramTitle));
    };
    QStringList fonts = platform::screen().fontFamilies();
    fonts.sort(Qt::CaseInsensitive);
    QComboBox* names = c_.Picture1->Combo2;
    names->addItems(fonts);
    names->setEditText(QStringLiteral("Arial"));
    // Both the edit box and its dropdown list are filtered through this window's eventFilter.
    names->installEventFilter(this);
    names->view()->installEventFilter(this);
    connect(names, &QComboBox::editTextChanged, this, [this] { fontNameChanged(); });
    // Picking from the list changes the text first (one change, one undo step); the pick only
    // remembers the entry, unless the text was already that entry and the menu has another font.
    connect(names, &QComboBox::activated, this, [this](int k) {
        // Remembered so fontNameLeft can return to the last picked entry when a typed name matches
        // none.
        fontIndex_ = k;
        frmDocument* d = activeDocument();
        fontNameChanged(!d || d->document().menu.fontName != c_.Picture1->Combo2->currentText());
    });
    QComboBox* sizes = c_.Picture1->Combo1;
    sizes->addItems(fontSizeList());
    sizes->setCurrentIndex(kFallbackSizeEntry);
    connect(sizes, &QComboBox::editTextChanged, this, [this] { fontSizeChanged(); });

    c_.Picture2 = new StatusLine;
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(c_.Picture2, 1);
    helpTexts_ = readHelpTexts(platform::joinPath(env_.editorFolder, QString::fromLatin1(kHelpTextsFile)));
    toolTip_ = new frmToolTip;
    // Passing the tip's own flags keeps its window type while the main window owns it. setParent
    // with the parent alone would drop the type and make the tip a child widget.
    toolTip_->setParent(this, toolTip_->windowFlags());
}

void MDIForm1::Image1_Click(int index) {
    frmDocument* d = activeDocument();
    // With no active window only tools 1 and 2 (new and open in the switch below) can run; every
    // later case uses d.
    if (!d && index >= 3) return;
    if (index < 1 || index > kToolCount || !c_.Picture1->toolEnabled(index)) return;
    const ToolEntry* entry = nullptr;
    // Looks up the tool's entry; a tool missing from the table does nothing.
    for (const ToolEntry& e : toolTable())
        if (e.index == index) entry = &e;
    if (!entry) return;
    bool latched = false;
    // A toggle tool flips its latch, and latched holds the new state that the cases below apply.
    // All borders are reset before this tool's border is redrawn.
    if (entry->toggle) {
        latched = !c_.Picture1->latched(index);
        c_.Picture1->setLatched(index, latched);
        c_.Picture1->SetBorder(-1, -1);
        c_.Picture1->SetBorder(index, 1);
    }
    // Recorded before the switch because the colour and transparency choosers read it when their
    // result comes back.
    LastToolIndex = index;
    switch (index) {
    case 1: NewMenuWindow(true); break;
    case 2: c_.mnuOpen->trigger(); break;
    case 3: c_.mnuSave->trigger(); break;
    case 4: d->ClipCut(clipboard_); break;
    case 5: d->ClipCopy(clipboard_); break;
    case 6: d->ClipPaste(clipboard_); break;
    case 7: d->UndoUndo(); break;
    case 8: d->UndoRedo(); break;
    case 9: d->AddButton(); break;
    case 10: d->GetProps(); break;
    case 11: d->DelButton(); break;
    case 12: d->ShowGuides(latched); break;
    case 13: d->SetFlashBord(!latched); break;
    case 14: d->SeekPos(); break;
    case 16:
    case 25: openColorChooser(index); break;
    case 17: d->changeMenu([latched](menufile::MenuModel& m) { m.bold = latched; }); break;
    case 18: d->changeMenu([latched](menufile::MenuModel& m) { m.italic = latched; }); break;
    case 19: d->changeMenu([latched](menufile::MenuModel& m) { m.underline = latched; }); break;
    case 20:
    case 21:
    case 22: {
        // alignmentAfterClick turns the clicked button and its new latch into an alignment, and
        // the three buttons are then set to match it.
        const menufile::TextAlign align = alignmentAfterClick(index, latched);
        d->changeMenu([align](menufile::MenuModel& m) { m.textAlign = align; });
        SetAlignmentButtons(static_cast<int>(align), index);
        break;
    }
    case 23: d->changeMenu([latched](menufile::MenuModel& m) { m.timeShown = latched; }); break;
    case 24: d->changeMenu([latched](menufile::MenuModel& m) { m.dateShown = latched; }); break;
    case 26:
        if (latched)
            platform::ui().message(this,
                                   QStringLiteral("Click the tabs in the order you want the buttons to be selected in."),
                                   platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                   QString::fromLatin1(kProgramTitle));
        d->ShowTabs(latched);
        break;
    case 27: openTransparencyChooser(); break;
    default: break;
    }
}

// An alignment from 0 to 2 latches only its own button and redraws the three borders in the order
// the table gives for it; any other value leaves them. A positive index redraws that button's
// border last, and SetDocStates passes -1 to skip this.
void MDIForm1::SetAlignmentButtons(int alignment, int index) {
    static const int order[3][3] = {{21, 22, 20}, {20, 21, 22}, {20, 22, 21}};
    if (alignment >= 0 && alignment <= 2) {
        const int on = alignmentButton(static_cast<menufile::TextAlign>(alignment));
        for (int b : {20, 21, 22}) c_.Picture1->setLatched(b, b == on);
        for (int b : order[alignment]) c_.Picture1->SetBorder(b, 1);
    }
    if (index > 0) c_.Picture1->SetBorder(index, 1);
}

void MDIForm1::applyChosenColour(int index, menufile::ColorValue colour, int transColor) {
    ChosenColor = colour;
    ChosenTransColor = transColor;
    AssertClrChange(index);
}

void MDIForm1::AssertClrChange(int index) {
    frmDocument* d = activeDocument();
    // Only the text colour (16), clock colour (25) and transparency (27) tools change the menu
    // here, and only with an active window.
    if (!d || (index != 16 && index != 25 && index != 27)) return;
    const menufile::ColorValue color = ChosenColor;
    const int trans = ChosenTransColor;
    // The chosen values are copied into the change, so all three fields are set in a single
    // changeMenu call.
    d->changeMenu([index, color, trans](menufile::MenuModel& m) {
        if (index == 16) m.textColor = color;
        if (index == 25) m.clockColor = color;
        if (index == 27) m.TransColor = trans;
    });
    // For all three tools the button shows ChosenColor; it is then unlatched and its border and
    // the others are redrawn.
    c_.Picture1->FuncBtnPal(index, rgbOf(color));
    c_.Picture1->setLatched(index, false);
    c_.Picture1->SetBorder(index, 1);
    c_.Picture1->SetBorder(-1, -1);
}

void MDIForm1::ToolBarEnable(bool on) {
    // Returns early when nothing changes, so repeated calls from SetDocStates leave the widgets
    // alone.
    if (on == toolsEnabled_) return;
    toolsEnabled_ = on;
    // Tools from 3 up need a document; the first two stay enabled.
    for (const ToolEntry& e : toolTable())
        if (e.index >= 3) c_.Picture1->setToolEnabled(e.index, on);
    c_.Picture1->Combo1->setEnabled(on);
    c_.Picture1->Combo2->setEnabled(on);
    for (QAction* a : {c_.mnuClose, c_.mnuSave, c_.mnuSaveAs, c_.mnuUndo, c_.mnuRedo, c_.mnuCut, c_.mnuCopy, c_.mnuPaste, c_.mnuDelete,
                       c_.mnuFindControls})
        a->setEnabled(on);
    c_.mnuScrPos->setEnabled(on);
    // The property dialogs open only where they are available.
    const bool dialogs = on && env_.propertyDialogs != nullptr;
    for (QAction* a : {c_.mnuMenuProps, c_.mnuBtnProps, c_.mnuInsertBtn}) a->setEnabled(dialogs);
    // Tools 9 and 10 (AddButton and GetProps in Image1_Click) stay off without the property
    // dialogs.
    if (!env_.propertyDialogs)
        for (int i : {9, 10}) c_.Picture1->setToolEnabled(i, false);
}

void MDIForm1::SetDocStates() {
    frmDocument* d = activeDocument();
    // With no active window the toolbar is disabled and nothing else is shown.
    ToolBarEnable(d != nullptr);
    if (!d) return;
    const ToolbarDocState s = toolbarStateOf(d->document(), workspaceColor());
    // Positions 0 to 10 check their own menu entry; any other value unchecks all of them.
    if (s.displayPos >= 0 && s.displayPos <= 10)
        c_.mnuScreenPos[s.displayPos]->setChecked(true);
    else
        for (QAction* a : c_.mnuScreenPos) a->setChecked(false);
    c_.Picture1->setLatched(12, s.latched[12]);
    c_.Picture1->setLatched(13, s.latched[13]);
    c_.Picture1->FuncBtnPal(16, rgbOf(s.textColor));
    c_.Picture1->FuncBtnPal(25, rgbOf(s.clockColor));
    c_.Picture1->FuncBtnPal(27, rgbOf(s.transparency));
    SetAlignmentButtons(static_cast<int>(s.align), -1);
    // Showing the window's values takes no undo step.
    if (!fontBoxBusy_) {
        for (QComboBox* box : {c_.Picture1->Combo2, c_.Picture1->Combo1}) box->blockSignals(true);
        c_.Picture1->Combo2->setEditText(s.fontName);
        c_.Picture1->Combo1->setEditText(QString::number(s.fontSize));
        for (QComboBox* box : {c_.Picture1->Combo2, c_.Picture1->Combo1}) box->blockSignals(false);
    }
    // The swatch shows the font name's class colour whether or not the boxes were updated.
    c_.Picture1->setSwatch(QColor(rgbOf(fontClassColor(fontClass(s.fontName)))));
    for (int i : {17, 18, 19, 23, 24, 26}) c_.Picture1->setLatched(i, s.latched[i]);
    for (int i : kDocToggles) c_.Picture1->SetBorder(i, 1);
    c_.Picture1->SetBorder(-1, -1);
}

void MDIForm1::fontNameChanged(bool apply) {
    QComboBox* box = c_.Picture1->Combo2;
    const QString text = box->currentText();
    // Only a name that matches a list entry exactly, case included, reaches the menu; a partial
    // name still updates the swatch.
    if (apply && box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        if (frmDocument* d = activeDocument()) {
            // Held during the changeMenu call so SetDocStates leaves the font boxes alone.
            const QScopedValueRollback busy(fontBoxBusy_, true);
            d->changeMenu([text](menufile::MenuModel& m) { m.fontName = text; });
        }
    c_.Picture1->setSwatch(QColor(rgbOf(fontClassColor(fontClass(text)))));
}

void MDIForm1::fontNameLeft() {
    QComboBox* box = c_.Picture1->Combo2;
    // Runs when the name box is left; an exact match stays as typed.
    if (box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
    const int k = box->findText(box->currentText(), Qt::MatchFixedString);  // without regard to case
    // A difference only in case takes the list's spelling: "arial" becomes "Arial". Setting the
    // text fires editTextChanged, which then applies it.
    if (k >= 0) {
        box->setCurrentIndex(k);
        box->setEditText(box->itemText(k));
        return;
    }
    // A name with no match beeps and returns to the last entry picked from the list, or leaves the
    // text if none has been picked.
    platform::ui().beep();
    if (fontIndex_ >= 0) box->setEditText(box->itemText(fontIndex_));
}

void MDIForm1::fontSizeChanged() {
    frmDocument* d = activeDocument();
    if (!d) return;
    // fontSizeStep decides from the typed text whether to apply a size, beep or replace the text.
    // A replaced text emits editTextChanged and runs this again on the new text.
    const FontSizeStep step = fontSizeStep(c_.Picture1->Combo1->currentText());
    if (step.apply) {
        const QScopedValueRollback busy(fontBoxBusy_, true);
        d->changeMenu([size = *step.apply](menufile::MenuModel& m) { m.fontSize = size; });
    }
    if (step.beep) platform::ui().beep();
    if (step.newText) c_.Picture1->Combo1->setEditText(*step.newText);
}

void MDIForm1::SetToolTip(int index, const QString& locX, const QString& locY) {
    // The status line always shows the text for index. floatingTipFor then decides from the two
    // settings whether the floating tip hides, stays as it is, or moves.
    const StatusText s = statusText(index, helpTexts_, QString::fromLatin1(kProgramTitle),
                                    statusLineVersion(menufile::kEditorVersion), locX, locY);
    c_.Picture2->setStatus(s);
    switch (floatingTipFor(index, settings_.toolTipsOn, settings_.dialogTipsOn)) {
    case FloatingTip::Hide: toolTip_->ShowToolTip(-1, s, {}); return;
    case FloatingTip::Leave: return;
    case FloatingTip::Show: break;
    }
    // Indexes up to 27 anchor under their toolbar tool, and 28 to 30 under Combo2, Combo1 and
    // Label2. Above 30, the anchor already held in TipAnchor is kept.
    if (index <= 27)
        TipAnchor = PopupPlace(index);
    else if (index <= 30) {
        QWidget* control = index == 28 ? static_cast<QWidget*>(c_.Picture1->Combo2)
                           : index == 29 ? static_cast<QWidget*>(c_.Picture1->Combo1)
                                         : static_cast<QWidget*>(c_.Picture1->Label2);
        TipAnchor = control->mapToGlobal(QPoint(0, control->height()));
    }
    // The toolbar's tooltips belong to the toolbar with its font boxes and their hover areas.
    QWidget* owner = index <= 30 ? static_cast<QWidget*>(c_.Picture1) : TipControl.data();
    toolTip_->ShowToolTip(index, s, TipAnchor, owner);
}

}  // namespace menuloom

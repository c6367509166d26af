/*
 * Builds the Button Properties dialog for one button and exchanges its values with a
 * ButtonTransfer record. The constructor lays out the image, position, execution and accessory
 * widgets, then fills them from the record through buttonEntriesFrom. Edits live in the widgets,
 * except the four execution flags, which are held in flags_ and copied onto the check boxes by
 * showFlags after every click or wizard result. opening_ is a copy of the record taken at
 * construction; rejected positions and image names fall back to it. OK gathers entries(), checks
 * them, shows any corrections and writes the record only when every check passes; Cancel clears
 * the record's UpImage before rejecting.
 */
#include "frm_properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialog_support.h"
#include "frm_btn_browse.h"
#include "frm_btn_wiz.h"
#include "platform/file_lookup.h"
#include "platform/text_box.h"
#include "platform/ui.h"

namespace menuloom {

namespace {

}  // namespace

// The order of steps matters: widgets are built first, then the default runWizard is set, the
// image lists are filled, the opening values are loaded, and only then are the position boxes
// connected.
frmProperties::frmProperties(ButtonTransfer& record, const QStringList& usedShortcuts, ButtonDialogContext context,
                             QWidget* parent)
    : QDialog(parent), record_(record), opening_(record), used_(usedShortcuts), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("Button Properties"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Button Images
    auto* frame1 = new QGroupBox(QStringLiteral("Button Images"), this);
    auto* images = new QGridLayout(frame1);
    static const char* const imageLabels[4] = {"Up Image", "Active Image", "Down Image", "Accessory Image"};
    static const int imageHelp[4] = {32, 33, 34, 35};
    // Each row gets an editable box whose typed names are never added to its list (NoInsert). The
    // box also gets an event filter, so that leaving it runs imageBoxLeft. Each "..." button
    // captures its own k, so it browses for its own slot.
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(QString::fromLatin1(imageLabels[k]), frame1);
        Combo1[k] = new QComboBox(frame1);
        tagHelp(label, imageHelp[k], label, Combo1[k]);
        Combo1[k]->setEditable(true);
        Combo1[k]->setInsertPolicy(QComboBox::NoInsert);
        Combo1[k]->setMinimumWidth(180);
        Combo1[k]->installEventFilter(this);
        Command5[k] = new QPushButton(QStringLiteral("..."), frame1);
        Command5[k]->setFixedWidth(28);
        tagHelp(Command5[k], 36);
        connect(Command5[k], &QPushButton::clicked, this, [this, k] { Command5_Click(k); });
        images->addWidget(label, k, 0);
        images->addWidget(Combo1[k], k, 2);
        images->addWidget(Command5[k], k, 3);
    }
    Image1 = new QToolButton(frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    Image1->setAutoRaise(true);
    tagHelp(Image1, 31);
    // The derive arrow spans rows 0 to 2 only, beside the up, active and down boxes; the accessory
    // row is not derived.
    images->addWidget(Image1, 0, 1, 3, 1);
    connect(Image1, &QToolButton::clicked, this, [this] { deriveNames(); });
    // Alt+F runs the same derivation as clicking the arrow, without a visible button.
    auto* command3 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F), this);
    connect(command3, &QShortcut::activated, this, [this] { deriveNames(); });

    // Menu Position
    auto* frame2 = new QGroupBox(QStringLiteral("Menu Position"), this);
    auto* position = new QGridLayout(frame2);
    static const char* const posLabels[2] = {"Left Edge", "Top Edge"};
    for (int k = 0; k < 2; ++k) {
        auto* label = new QLabel(QString::fromLatin1(posLabels[k]), frame2);
        Text1[k] = new QLineEdit(frame2);
        Text1[k]->setMaximumWidth(70);
        // The left and top rows take help ids 45 and 46 from the loop index.
        tagHelp(label, 45 + k, label, Text1[k]);
        tagHelp(Text1[k], 45 + k, label, Text1[k]);
        position->addWidget(label, k, 0);
        position->addWidget(Text1[k], k, 1);
    }

    // Execution
    auto* frame3 = new QGroupBox(QStringLiteral("Execution"), this);
    auto* exec = new QGridLayout(frame3);
    auto* cmdLabel = new QLabel(QStringLiteral("Button Command"), frame3);
    Text2[0] = new QLineEdit(frame3);
    tagHelp(cmdLabel, 38, Text2[0], Text2[0]);
    tagHelp(Text2[0], 38);
    Command4 = new QPushButton(QStringLiteral("&Wizard >>"), frame3);
    tagHelp(Command4, 37);
    Label2 = new QLabel(QStringLiteral("<u>Information</u>"), frame3);
    // Styled like a link, but QLabel has no click signal: the click is caught in eventFilter.
    Label2->setForegroundRole(QPalette::Highlight);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    auto* argLabel = new QLabel(QStringLiteral("CommandLine Arguments (advanced users only)"), frame3);
    Text2[1] = new QLineEdit(frame3);
    tagHelp(argLabel, 39, Text2[1], Text2[1]);
    tagHelp(Text2[1], 39);
    static const char* const flagCaptions[4] = {
        "When clicked the menu should minimize.", "When clicked the menu should close (exit).",
        "Restore menu when the launched window closes.", "Maximize launched window."};
    // The help ids follow the caption order, not a running sequence.
    static const int flagHelp[4] = {40, 41, 58, 57};
    for (int k = 0; k < 4; ++k) {
        Check1[k] = new QCheckBox(QString::fromLatin1(flagCaptions[k]), frame3);
        tagHelp(Check1[k], flagHelp[k]);
        // clicked fires only on user clicks, not on setChecked, so showFlags can set the boxes
        // without looping back into flagClicked.
        connect(Check1[k], &QCheckBox::clicked, this, [this, k](bool on) { flagClicked(k, on); });
    }
    auto* cmdRow = new QHBoxLayout;
    cmdRow->addWidget(cmdLabel);
    cmdRow->addStretch();
    cmdRow->addWidget(Label2);
    exec->addLayout(cmdRow, 0, 0, 1, 2);
    exec->addWidget(Text2[0], 1, 0);
    exec->addWidget(Command4, 1, 1);
    exec->addWidget(argLabel, 2, 0, 1, 2);
    exec->addWidget(Text2[1], 3, 0, 1, 2);
    exec->addWidget(Check1[0], 4, 0, 1, 2);
    // The restore box sits indented in row 5, under minimize and above exit, so the layout order
    // differs from the array order.
    auto* restoreRow = new QHBoxLayout;
    restoreRow->addSpacing(20);
    restoreRow->addWidget(Check1[2]);
    exec->addLayout(restoreRow, 5, 0, 1, 2);
    exec->addWidget(Check1[1], 6, 0, 1, 2);
    exec->addWidget(Check1[3], 7, 0, 1, 2);

    // Accessory text, animation, shortcut, tab index, default
    auto* textLabel = new QLabel(QStringLiteral("Accessory Text"), this);
    Text3 = new platform::TextBox(this);
    tagHelp(textLabel, 48, Text3, Text3);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setMaximumHeight(80);
    // The filter lets Enter in this box reach OK (see eventFilter).
    Text3->installEventFilter(this);
    tagHelp(Text3, 48);
    auto* textNote = new QLabel(QStringLiteral("The text above will show in the Accessory Text box when the user either "
                                               "moves their mouse over the button, or presses TAB to activate the "
                                               "button."),
                                this);
    textNote->setWordWrap(true);
    auto* aniLabel = new QLabel(QStringLiteral("Image Animation"), this);
    tagHelp(aniLabel, 47);
    Combo2 = new QComboBox(this);
    Combo2->addItems(animationNames());
    auto* keyLabel = new QLabel(QStringLiteral("Keyboard Shortcut:"), this);
    tagHelp(keyLabel, 42);
    auto* altLabel = new QLabel(QStringLiteral("ALT +"), this);
    tagHelp(altLabel, 42, keyLabel, keyLabel);
    Combo3 = new QComboBox(this);
    Combo3->addItems(shortcutNames());
    auto* tabLabel = new QLabel(QStringLiteral("Tab Index:"), this);
    tagHelp(tabLabel, 43);
    Label4 = new QLabel(QStringLiteral("(na)"), this);
    Label4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label4->setMinimumWidth(40);
    tagHelpWithoutAnchor(Label4, 43);
    Check2 = new QCheckBox(QStringLiteral("Make this the default button."), this);
    tagHelp(Check2, 44);

    Command2 = new QPushButton(QStringLiteral("&Refresh"), this);
    tagHelpWithoutAnchor(Command2, 49);
    Command6 = new QPushButton(QStringLiteral("&Help"), this);
    // Help does nothing when no helpContents service is set.
    connect(Command6, &QPushButton::clicked, this, [this] {
        if (services.helpContents) services.helpContents();
    });
    Command1[0] = new QPushButton(QStringLiteral("&OK"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1[0]->setDefault(true);
    Command1[0]->setAutoDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    left->addWidget(frame2);
    auto* misc = new QGridLayout;
    misc->addWidget(aniLabel, 0, 0);
    misc->addWidget(Combo2, 0, 1, 1, 2);
    misc->addWidget(keyLabel, 1, 0);
    misc->addWidget(altLabel, 1, 1);
    misc->addWidget(Combo3, 1, 2);
    misc->addWidget(tabLabel, 2, 0);
    misc->addWidget(Label4, 2, 1, 1, 2);
    left->addLayout(misc);
    left->addWidget(Check2);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(frame3);
    right->addWidget(textLabel);
    right->addWidget(Text3);
    right->addWidget(textNote);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    layoutDialog(this, top, {Command2, Command6}, Command1[0], Command1[1]);

    connect(Command1[0], &QPushButton::clicked, this, [this] { okClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { cancelClicked(); });
    connect(Command2, &QPushButton::clicked, this, [this] { FillImageLists(); });
    // runWizard is read at click time, so a function assigned after construction replaces the
    // default below.
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (runWizard) runWizard(this);
    });
    // The default opens frmBtnWiz modally. context_.wizardFolder is dereferenced, so it must point
    // to a live string. The boxes change only when the wizard is accepted and has an outcome.
    runWizard = [](frmProperties* props) {
        frmBtnWiz wizard(props->context_.editorFolder, *props->context_.wizardFolder, props,
                         props->services.resetStatus);
        if (wizard.exec() == QDialog::Accepted && wizard.outcome)
            props->applyWizard(*wizard.outcome);
    };

    // Opening.
    FillImageLists();
    const ButtonEntries e = buttonEntriesFrom(record_, context_.editorFolder, context_.root);
    Combo1[0]->setEditText(e.upImage);
    Combo1[1]->setEditText(e.activeImage);
    Combo1[2]->setEditText(e.downImage);
    Combo1[3]->setEditText(e.accImage);
    Text2[0]->setText(e.command);
    Text2[1]->setText(e.arguments);
    // The stored text is turned into box text with boxText; entries() turns it back with
    // storedText.
    Text3->setPlainText(boxText(e.accText));
    flags_ = e.flags;
    showFlags();
    Text1[0]->setText(e.leftText);
    Text1[1]->setText(e.topText);
    Check2->setChecked(e.isDefault);
    Combo2->setCurrentIndex(e.animation);
    Combo3->setCurrentIndex(e.shortcut);
    // When no up image is named, the first file in the list is chosen. The up box lists .bmp files
    // only, so a new button gets the first bitmap found; an empty folder leaves the box empty.
    if (Combo1[0]->currentText().isEmpty() && Combo1[0]->count() > 0) Combo1[0]->setCurrentIndex(0);
    // The tab index is only shown here; entries() does not return it.
    Label4->setText(QString::number(record_.TabIndex));
    // These are connected only now, so loading the opening texts cannot trigger the check and
    // beep.
    for (int k = 0; k < 2; ++k)
        connect(Text1[k], &QLineEdit::textChanged, this, [this, k] { positionChanged(k); });
}

void frmProperties::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeDialog(this, 1.25);
}

// Every value is read from the widgets except the flags, which come from flags_ rather than the
// check boxes.
ButtonEntries frmProperties::entries() const {
    ButtonEntries e;
    e.upImage = Combo1[0]->currentText();
    e.activeImage = Combo1[1]->currentText();
    e.downImage = Combo1[2]->currentText();
    e.accImage = Combo1[3]->currentText();
    e.command = Text2[0]->text();
    e.arguments = Text2[1]->text();
    e.accText = storedText(Text3->toPlainText());
    e.flags = flags_;
    e.leftText = Text1[0]->text();
    e.topText = Text1[1]->text();
    e.isDefault = Check2->isChecked();
    e.animation = Combo2->currentIndex();
    e.shortcut = Combo3->currentIndex();
    return e;
}

// Rescans the editor folder on each call. The accessory box (k == 3) is offered icons followed by
// bitmaps; the other three boxes get bitmaps only.
void frmProperties::FillImageLists() {
    const QStringList icons = filesIn(context_.editorFolder, {QStringLiteral("*.ico")});
    const QStringList bitmaps = filesIn(context_.editorFolder, {QStringLiteral("*.bmp")});
    for (int k = 0; k < 4; ++k) refillKeepingText(Combo1[k], k == 3 ? icons + bitmaps : bitmaps);
}

// The checked state comes from the flag values and the enabled state from the flag rules. Only the
// minimize and restore boxes are ever disabled here.
void frmProperties::showFlags() {
    const int values[4] = {flags_.minimize(), flags_.exitMenu(), flags_.restore(), flags_.maximize()};
    for (int k = 0; k < 4; ++k) Check1[k]->setChecked(values[k] != 0);
    Check1[0]->setEnabled(flags_.minimizeEnabled());
    Check1[2]->setEnabled(flags_.restoreEnabled());
}

void frmProperties::flagClicked(int k, bool on) {
    switch (k) {
    case 0: flags_.setMinimize(on); break;
    case 1: flags_.setExit(on); break;
    case 2: flags_.setRestore(on); break;
    default: flags_.setMaximize(on); break;
    }
    // All four boxes are redrawn, so whatever a setter's rules did to the other flags shows as
    // well.
    showFlags();
}

void frmProperties::applyWizard(const WizardOutcome& outcome) {
    Text2[0]->setText(outcome.command);
    Text2[1]->setText(outcome.arguments);
    const menufile::ExecutionFlags& flags = outcome.flags;
    // The boxes are set one by one, each with the flag rules, as clicks would.
    flags_.setExit(flags.exitMenu() != 0);
    flags_.setMinimize(flags.minimize() != 0);
    flags_.setRestore(flags.restore() != 0);
    flags_.setMaximize(flags.maximize() != 0);
    showFlags();
}

// If positionIn rejects the text, the dialog beeps and the box goes back to the opening value. For
// example, typing "x" into the left box restores opening_.BtnLeft. That setText raises textChanged
// again, so this runs once more with the opening value.
void frmProperties::positionChanged(int k) {
    if (positionIn(Text1[k]->text())) return;
    platform::ui().beep();
    Text1[k]->setText(QString::number(k == 0 ? opening_.BtnLeft : opening_.BtnTop));
}

// Derives the active ('a') and down ('d') names from the up name. Each is set only if the name is
// non-empty and pictureNameAccepted passes; otherwise an information notice is shown. The two are
// handled independently, so one box can be filled while the other reports.
void frmProperties::deriveNames() {
    const QString up = Combo1[0]->currentText();
    UiPrompts prompts(this);
    for (const auto& [state, box] : {std::pair{QChar('a'), Combo1[1]}, std::pair{QChar('d'), Combo1[2]}}) {
        const QString name = derivedImageName(up, state);
        if (!name.isEmpty() && pictureNameAccepted(context_.editorFolder, name))
            box->setEditText(name);
        else
            prompts.tell({Notice::Icon::Information, missingDerivedMessage(state, name)});
    }
}

// An accepted name returns at once. Otherwise the user is warned, the slot's opening name is
// restored and focus is pulled back. The refocus is deferred with a zero-delay timer so it runs
// after the focus change now under way has finished.
void frmProperties::imageBoxLeft(int k) {
    QComboBox* box = Combo1[k];
    if (pictureNameAccepted(context_.editorFolder, box->currentText())) return;
    UiPrompts(this).tell({Notice::Icon::Exclamation, cannotFindFileMessage(box->currentText())});
    const QString opening[4] = {opening_.UpImage, opening_.ActiveImage, opening_.DownImage, opening_.AccImage};
    box->setEditText(opening[k]);
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

// The browser's callback names the target slot, and the chosen name is written into that box.
void frmProperties::Command5_Click(int slot) {
    if (services.resetStatus) services.resetStatus();
    showImageBrowser(this, context_.editorFolder, slot,
                     [this](int target, const QString& name) { Combo1[target]->setEditText(name); });
}

void frmProperties::Label2_Click() {
    const QString question = QStringLiteral(
        "For full information on commands, please see\rhelp under \"Button Command Summary\"\r\rWould you like to "
        "go to Help now?");
    const auto answer = platform::ui().message(this, question, platform::MsgButtons::YesNo,
                                               platform::MsgIcon::Information, QString::fromLatin1(kProgramTitle));
    // Help opens only on Yes and only when a helpContents service is set.
    if (answer == platform::MsgResult::Yes && services.helpContents) services.helpContents();
}

// A click on the label counts only when the release falls inside it, so dragging off cancels it.
// Focus-out checks run only for reasons that userMovedFocus accepts.
bool frmProperties::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        Label2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        Label2_Click();
    if (event->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(event);
        for (int k = 0; k < 4; ++k)
            if (watched == Combo1[k] && userMovedFocus(fe->reason())) imageBoxLeft(k);
    }
    // Enter presses OK from the accessory text too; Ctrl+Enter types a line break there.
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (ke->modifiers() & Qt::ControlModifier)
                Text3->insertPlainText(QStringLiteral("\n"));
            else
                Command1[0]->click();
            // Enter is consumed here, so the text box never inserts its own line break; other keys
            // pass through.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmProperties::okClicked() {
    ButtonEntries e = entries();
    // OK confirmed with Enter has left no box: their check runs here.
    if (const int k = missingPictureBox(e, opening_, context_.editorFolder); k >= 0) {
        imageBoxLeft(k);
        return;
    }
    UiPrompts prompts(this);
    // buttonOk may correct e in place and reports its findings through prompts.
    const bool ok = buttonOk(e, used_, opening_, prompts);
    // Corrections show in the boxes whether or not the OK goes on.
    Text3->setPlainText(boxText(e.accText));
    Text2[0]->setText(e.command);
    Combo3->setCurrentIndex(e.shortcut);
    for (int k = 0; k < 4; ++k) {
        const QString names[4] = {e.upImage, e.activeImage, e.downImage, e.accImage};
        Combo1[k]->setEditText(names[k]);
    }
    if (!ok) return;
    // The record is written only after every check has passed.
    writeButtonEntries(e, record_);
    accept();
}

// On cancel only UpImage is cleared; the record's other fields keep what they held.
void frmProperties::cancelClicked() {
    record_.UpImage.clear();
    reject();
}

}  // namespace menuloom

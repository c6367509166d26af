/*
 * Builds a fixed-size dialog of stacked pages that turns a ButtonWizard's answers into a button
 * command with its menu action. The ButtonWizard held in wizard_ decides which page comes next,
 * the captions and how the target page is laid out; this class copies that state onto widgets.
 * chooseAction re-lays the target page and refreshes step 2 and the address page, and backNext
 * moves the wizard and either shows the new page or finishes. setFolder keeps the folder list, the
 * drive box and the caller's WizardFolder together, while fileFolder_ is either the editor folder
 * or the browsed folder, as target_.editorFolderOnly says. finish reads the widgets into a
 * WizardTarget, stores outcome and accepts.
 */
#include "frm_btn_wiz.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialog_support.h"
#include "menu_editor/document/menu_document.h"
#include "platform/events.h"
#include "platform/medium.h"
#include "platform/text_box.h"
#include "platform/ui.h"

namespace menuloom {

namespace {

// Both the size of the page stack (plus 20 pixels) and the widths of the absolutely placed labels
// on steps 2 and 3 come from these two values.
constexpr int kPageWidth = 380;
constexpr int kPageHeight = 250;

}  // namespace

frmBtnWiz::frmBtnWiz(const QString& editorFolder, QString& wizardFolder, QWidget* parent,
                     const std::function<void()>& resetStatus)
    : QDialog(parent), editorFolder_(editorFolder), wizardFolder_(wizardFolder) {
    // Runs before any widget is built.
    if (resetStatus) resetStatus();
    setObjectName(QStringLiteral("frmBtnWiz"));
    setWindowTitle(QStringLiteral("Button Wizard"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    pages = new QStackedWidget(this);
    pages->setFixedSize(kPageWidth + 20, kPageHeight + 20);

    // Step 1
    auto* step1 = new QGroupBox(QStringLiteral("Step 1 - Button Action"));
    auto* s1 = new QVBoxLayout(step1);
    s1->addWidget(new QLabel(QStringLiteral("What would you like your button to do?")));
    // The display order is not the action order: email (8) is fifth, ahead of the sub-menu (4).
    // Option1 is indexed by action number, so Option1[8] is the fifth button. The numbers 0 to 8
    // each appear once, so every Option1 slot is filled.
    static const std::pair<int, const char*> actions[9] = {
        {0, "Open a document (or file)."},
        {1, "Start a program."},
        {2, "Open a directory in Windows Explorer."},
        {3, "Go to an Internet site."},
        {8, "Send an email."},
        {4, "Go to a another Dozudar Brisvan menu (a sub-menu)."},
        {5, "Show a message to the user."},
        {6, "No action, but play the \"noaction.wav\" sound."},
        {7, "No action (except for any specified menu action)"},
    };
    for (const auto& [number, caption] : actions) {
        auto* option = new QRadioButton(QString::fromLatin1(caption));
        Option1[number] = option;
        s1->addWidget(option);
        connect(option, &QRadioButton::clicked, this,
                [this, number = number] { chooseAction(static_cast<WizardAction>(number)); });
    }
    Option1[0]->setChecked(true);
    s1->addStretch();
    pages->addWidget(step1);

    // Step 2
    auto* step2 = new QGroupBox(QStringLiteral("Step 2 - Menu Action"));
    // Step 2 has no layout. Its widgets sit at fixed positions, so moving Option2[2] in
    // chooseAction takes effect.
    menuQuestion = new QLabel(step2);
    menuQuestion->setWordWrap(true);
    menuQuestion->setGeometry(8, 20, kPageWidth - 16, 36);
    static const char* const menuActions[3] = {"Remain on screen.", "Minimize into the TaskBar", "Close (exit)."};
    for (int k = 0; k < 3; ++k) {
        Option2[k] = new QRadioButton(QString::fromLatin1(menuActions[k]), step2);
        // The three choices stand 20 pixels apart, at y 64, 84 and 104.
        Option2[k]->setGeometry(16, 64 + 20 * k, kPageWidth - 32, 20);
    }
    Option2[0]->setChecked(true);
    auto* maxQuestion = new QLabel(
        QStringLiteral("When Dozudar Brisvan launches your target, would you like the new window to be maximized?"),
        step2);
    maxQuestion->setWordWrap(true);
    maxQuestion->setGeometry(8, 132, kPageWidth - 16, 36);
    Check1 = new QCheckBox(QStringLiteral("Maximize target."), step2);
    Check1->setGeometry(16, 170, kPageWidth - 32, 20);
    auto* maxNote = new QLabel(
        QStringLiteral("Note: Some applications will refuse to have their window state set by another application."),
        step2);
    maxNote->setWordWrap(true);
    maxNote->setGeometry(8, 196, kPageWidth - 16, 36);
    pages->addWidget(step2);

    // Step 3, target
    targetPage = new QGroupBox(QStringLiteral("Step 3 - Button Target"));
    // The target page's widgets are only created here. Their positions and visibility are set for
    // each action in chooseAction.
    targetPrompt = new QLabel(targetPage);
    targetPrompt->setWordWrap(true);
    targetPrompt->setGeometry(8, 20, 281, 32);
    Text1 = new QLineEdit(targetPage);
    File1 = new QListWidget(targetPage);
    Dir1 = new QListWidget(targetPage);
    Drive1 = new QComboBox(targetPage);
    // Volumes are listed once, at construction. setFolder then selects the root that holds the
    // current folder.
    Drive1->addItems(platform::volumes().mountedRoots());
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Text1->setText(item->text()); });
    // A double click on a file acts as Next.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { backNext(1); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The bold header item carries no folder data, so activating it does nothing. The ".."
        // item and each subfolder carry the path to open.
        const QString sub = item->data(Qt::UserRole).toString();
        if (!sub.isEmpty()) setFolder(sub);
    });
    // The filter catches Enter in the folder list so it cannot reach the default Next button.
    Dir1->installEventFilter(this);
    // activated fires only on the user's own choice, so setCurrentIndex in setFolder does not call
    // driveChosen again.
    connect(Drive1, &QComboBox::activated, this, [this](int k) { driveChosen(Drive1->itemText(k)); });
    pages->addWidget(targetPage);

    // Step 3, address
    addressPage = new QGroupBox(QStringLiteral("Step 3 - Internet Address"));
    auto* s3a = new QVBoxLayout(addressPage);
    addressPrompt = new QLabel;
    addressPrompt->setWordWrap(true);
    Text2 = new QLineEdit;
    addressNote = new QLabel(QStringLiteral(
        "Please enter the complete address with its scheme, for example http://www.example.com/ rather than "
        "www.example.com."));
    addressNote->setWordWrap(true);
    s3a->addWidget(addressPrompt);
    s3a->addWidget(Text2);
    s3a->addWidget(addressNote);
    s3a->addStretch();
    pages->addWidget(addressPage);

    // Step 3, message
    auto* messagePage = new QGroupBox(QStringLiteral("Step 3 - Message Content"));
    auto* s3m = new QVBoxLayout(messagePage);
    s3m->addWidget(new QLabel(QStringLiteral("Enter the message that you wish to pass to the user:")));
    Text3 = new platform::TextBox;
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    s3m->addWidget(Text3);
    pages->addWidget(messagePage);

    Command2[0] = new QPushButton(QStringLiteral("<< &Back"));
    Command2[1] = new QPushButton(QStringLiteral("&Next >>"));
    Command1 = new QPushButton(QStringLiteral("&Cancel"));
    for (int k = 0; k < 2; ++k) connect(Command2[k], &QPushButton::clicked, this, [this, k] { backNext(k); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    // As the default button, Next is what Enter triggers elsewhere in the dialog.
    Command2[1]->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2[0]);
    buttons->addWidget(Command2[1]);
    buttons->addWidget(Command1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(pages);
    all->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: the folder of the last run, or the drive of the editor folder.
    QString start = wizardFolder_;
    // The last folder is used only if it still exists as a directory. Otherwise the wizard opens
    // at the root of the editor folder's medium.
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = platform::mediumRootOf(editorFolder_);
    // chooseAction sets target_ before setFolder fills the lists, so setFolder sees the right
    // editorFolderOnly and file pattern.
    chooseAction(WizardAction::Document);
    setFolder(start);
    showPage();
}

bool frmBtnWiz::eventFilter(QObject* watched, QEvent* event) {
    // Enter opens the folder and goes no further: it is not Next.
    if (watched == Dir1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter goes through the same handler as a double click. Returning true keeps the key
            // away from the dialog.
            if (QListWidgetItem* item = Dir1->currentItem()) emit Dir1->itemActivated(item);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBtnWiz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeDialog(this, 6.0);
}

void frmBtnWiz::setFolder(const QString& folder) {
    // cleanPath turns "C:/a/b/.." into "C:/a", so the header item and the parent entry show a
    // plain path.
    dirFolder_ = QDir::cleanPath(folder);
    wizardFolder_ = dirFolder_;
    const QString root = platform::mediumRootOf(dirFolder_);
    // findText needs an exact match. With -1 the drive box keeps its earlier selection.
    const int drive = Drive1->findText(root);
    if (drive >= 0) Drive1->setCurrentIndex(drive);
    fillFolders();
    // For editor-folder-only targets the file list stays on the editor folder while the folder
    // list moves.
    if (!target_.editorFolderOnly) fileFolder_ = dirFolder_;
    fillFiles();
}

void frmBtnWiz::fillFolders() {
    Dir1->clear();
    auto* here = new QListWidgetItem(QDir::toNativeSeparators(dirFolder_), Dir1);
    QFont bold = here->font();
    bold.setBold(true);
    here->setFont(bold);
    QDir dir(dirFolder_);
    // A root has no parent, so it gets no ".." entry.
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), Dir1);
        // absolutePath of "C:/a/b" is "C:/a", the folder that ".." opens.
        up->setData(Qt::UserRole, QFileInfo(dirFolder_).absolutePath());
    }
    // Dot entries are left out because ".." is added by hand above.
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(sub.fileName(), Dir1);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
}

void frmBtnWiz::fillFiles() {
    File1->clear();
    QDir dir(fileFolder_);
    QStringList patterns;
    for (const QString& p : target_.pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
    // An empty pattern leaves the list cleared and the name box as it was.
    if (patterns.isEmpty()) return;
    QStringList names = filesIn(fileFolder_, patterns);
    // Executable files the patterns missed are appended after the matched names, so the whole list
    // is not in one sorted order.
    if (target_.executables)
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Executable, QDir::Name | QDir::IgnoreCase))
            if (!names.contains(f.fileName())) names << f.fileName();
    File1->addItems(names);
    // The first file is chosen when none is; with no file the name box keeps what it had.
    if (File1->count() > 0) {
        File1->setCurrentRow(0);
        Text1->setText(File1->item(0)->text());
    }
}

void frmBtnWiz::driveChosen(const QString& root) {
    // The root must exist and be readable. Otherwise the user is told, and the folder falls back
    // to the filesystem root.
    if (QFileInfo(root).isDir() && QFileInfo(root).isReadable()) {
        setFolder(root);
        return;
    }
    platform::ui().message(this, QStringLiteral("Device unavailable."), platform::MsgButtons::Ok,
                           platform::MsgIcon::Critical, QStringLiteral("Device didn't respond!"));
    setFolder(QDir::rootPath());
}

void frmBtnWiz::chooseAction(WizardAction action) {
    wizard_.chooseAction(action);
    // Checking the button here keeps step 1 in line when the action is chosen by code, as in the
    // constructor.
    Option1[static_cast<int>(action)]->setChecked(true);
    target_ = wizard_.targetPage();
    // The target page.
    targetPrompt->setText(target_.prompt);
    // Three layouts: folders only at full width, files only at full width, or files on the left
    // (130 wide) beside folders on the right (145 wide).
    if (!target_.fileListShown) {
        Dir1->setGeometry(8, 56, 281, 150);
        Drive1->setGeometry(8, 210, 281, 24);
    } else if (!target_.folderListShown) {
        Text1->setGeometry(8, 56, 281, 24);
        File1->setGeometry(8, 84, 281, 150);
    } else {
        Text1->setGeometry(8, 56, 130, 24);
        File1->setGeometry(8, 84, 130, 150);
        Dir1->setGeometry(144, 56, 145, 150);
        Drive1->setGeometry(144, 210, 145, 24);
    }
    Text1->setVisible(target_.fileListShown);
    File1->setVisible(target_.fileListShown);
    Dir1->setVisible(target_.folderListShown);
    Drive1->setVisible(target_.folderListShown);
    // Step 2.
    menuQuestion->setText(wizard_.menuActionQuestion());
    Option2[1]->setVisible(wizard_.minimizeOffered());
    // Hiding a checked Minimize would leave no visible choice checked, so Remain is checked
    // instead.
    if (!wizard_.minimizeOffered() && Option2[1]->isChecked()) Option2[0]->setChecked(true);
    Option2[2]->move(Option2[2]->x(), wizard_.closeOptionTop());
    // The address page.
    addressPage->setTitle(wizard_.addressTitle());
    addressPrompt->setText(wizard_.addressPrompt());
    addressNote->setVisible(wizard_.addressNoteShown());
    // The files: the editor folder's menus, or the folder list's folder.
    fileFolder_ = target_.editorFolderOnly ? editorFolder_ : dirFolder_;
    fillFiles();
}

void frmBtnWiz::backNext(int k) {
    if (k == 0)
        wizard_.back();
    else
        wizard_.next();
    // Finishing replaces showing a page, so the stack never shows a Finished state.
    if (wizard_.finished()) {
        finish();
        return;
    }
    showPage();
}

void frmBtnWiz::showPage() {
    Command2[0]->setEnabled(wizard_.backEnabled());
    Command2[1]->setText(wizard_.nextCaption());
    // Stack indexes follow the order of addWidget in the constructor: 0 action, 1 menu action, 2
    // target, 3 address, 4 message.
    switch (wizard_.page()) {
    case WizardPage::Action: pages->setCurrentIndex(0); break;
    case WizardPage::MenuAction: pages->setCurrentIndex(1); break;
    case WizardPage::Target: pages->setCurrentIndex(2); break;
    case WizardPage::Address: pages->setCurrentIndex(3); break;
    case WizardPage::MessageText: pages->setCurrentIndex(4); break;
    case WizardPage::Finished: break;
    }
}

void frmBtnWiz::finish() {
    WizardTarget t;
    t.folder = fileFolder_;
    // A target with no file list, such as a folder, takes the browsed folder rather than the file
    // folder.
    if (!target_.fileListShown) t.folder = dirFolder_;
    t.root = platform::mediumRootOf(t.folder);
    t.menuFolder = editorFolder_;
    t.name = Text1->text();
    t.address = Text2->text();
    // "a\nb" becomes "a\r\nb".
    t.message = Text3->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Close is tested first, then Minimize, and Remain is the fallback.
    const WizardMenuAction menuAction = Option2[2]->isChecked()   ? WizardMenuAction::Close
                                        : Option2[1]->isChecked() ? WizardMenuAction::Minimize
                                                                  : WizardMenuAction::Remain;
    outcome = WizardOutcome{wizard_.command(t), QString(), ButtonWizard::flags(menuAction, Check1->isChecked())};
    // Pending events run before the notice box opens.
    platform::pumpEvents();
    if (wizard_.pathNoticeAfterFinish())
        platform::ui().message(this, ButtonWizard::pathNotice(), platform::MsgButtons::Ok,
                               platform::MsgIcon::Information, QString::fromLatin1(kProgramTitle));
    // outcome is already set when accept returns control, so the caller can read it.
    accept();
}

}  // namespace menuloom

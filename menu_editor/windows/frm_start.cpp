/*
 * Builds two modal dialogs over the menu files of a folder: the start dialog, which chooses
 * between a new menu and an existing file, and the Open/Save As name dialog.
 * StandardMenuNameDialogs runs each one with exec() and turns it into an answer. frmStart reports
 * through its radio buttons and the selected list item. frmOpenSave copies its name box into
 * chosen_ only when OK is pressed, so a Cancel or a closed window gives an empty name.
 */
#include "frm_start.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "menu_editor/document/menu_document.h"
#include "menu_editor/document/menu_names.h"
#include "menu_name_dialogs.h"
#include "platform/screen.h"

namespace menuloom {
namespace {

// The list is a child of parent, so it is destroyed with the dialog.
QListWidget* menuFileList(const QString& folder, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->addItems(menuFiles(folder));
    return list;
}

// Divisor 2 centres the window, and 6 puts it a sixth of the way into the free space. Example: a
// 1920-pixel-wide screen and a 313-wide window give x = (1920 - 313) / 6 = 267. It reads the
// window's current size, so it must run after setFixedSize or resize.
void placeOnScreen(QWidget* w, int divisor) {
    const QSize area = platform::screen().sizePixels();
    w->move((area.width() - w->width()) / divisor, (area.height() - w->height()) / divisor);
}

}  // namespace

frmStart::frmStart(const QString& folder, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Option1[0] = new QRadioButton(QStringLiteral("Create a new menu."), this);
    Option1[1] = new QRadioButton(QStringLiteral("Open an existing menu"), this);
    // The dialog opens on "new menu".
    Option1[0]->setChecked(true);
    File1 = menuFileList(folder, this);
    Command1[0] = new QPushButton(QStringLiteral("&OK"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1[0]->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Option1[0]);
    layout->addWidget(Option1[1]);
    layout->addWidget(File1, 1);
    layout->addLayout(buttons);
    setFixedSize(209, 353);
    placeOnScreen(this, 2);

    // Clicking a file switches the choice to opening it. A double-click presses OK, which accepts
    // the dialog.
    connect(File1, &QListWidget::itemClicked, this, [this] { Option1[1]->setChecked(true); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command1[0]->click(); });
    connect(Command1[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
}

bool frmStart::StartNewMenu() const { return Option1[0]->isChecked(); }

// Gives an empty name unless the current item is also selected. It returns the name even when "new
// menu" is checked, so callers read StartNewMenu first.
QString frmStart::ChosenMenuName() const {
    const auto* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

frmOpenSave::frmOpenSave(const QString& caption, const QString& folder, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    auto* label = new QLabel(QStringLiteral("Filename"), this);
    Text1 = new QLineEdit(this);
    File1 = menuFileList(folder, this);
    Command1[0] = new QPushButton(QStringLiteral("&OK"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1[0]->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Text1);
    layout->addWidget(File1, 1);
    layout->addLayout(buttons);
    resize(313, 432);
    placeOnScreen(this, 6);

    // A click only fills the name box, and the user can still edit it before OK.
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Text1->setText(item->text()); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        Text1->setText(item->text());
        Command1[0]->click();
    });
    // chosen_ is set only here, so it keeps the box's text only when OK accepts the dialog.
    connect(Command1[0], &QPushButton::clicked, this, [this] {
        chosen_ = Text1->text();
        accept();
    });
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
}

StartAnswer StandardMenuNameDialogs::start(QWidget* parent, const QString& folder) {
    frmStart dialog(folder, parent);
    // A rejected or closed dialog gives a default-constructed StartAnswer. An accepted one has
    // true as its first field.
    if (dialog.exec() != QDialog::Accepted) return {};
    return {true, dialog.StartNewMenu(), dialog.ChosenMenuName()};
}

QString StandardMenuNameDialogs::fileName(QWidget* parent, const QString& caption, const QString& folder) {
    frmOpenSave dialog(caption, folder, parent);
    // The result of exec is not checked, because Cancel already leaves ChosenMenuName empty.
    dialog.exec();
    return dialog.ChosenMenuName();
}

}  // namespace menuloom

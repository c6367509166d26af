/*
 * Builds the Paste Special dialog, in which three radio buttons choose how the clipboard picture
 * goes into the layer. OK passes the chosen PasteMode to the callback given at construction. The
 * dialog accepts only when that callback reports success; otherwise it beeps and stays open, so
 * the user can pick another mode or cancel. Cancel rejects without calling the callback.
 */
#include "frm_paste.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui.h"

namespace tintforge {

frmPaste::frmPaste(QWidget* parent, std::function<bool(PasteMode)> paste)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      paste_(std::move(paste)) {
    setObjectName(QStringLiteral("frmPaste"));
    setWindowTitle(QStringLiteral("Paste Special"));
    if (parent) setWindowIcon(parent->window()->windowIcon());
    auto* frame = new QGroupBox(QStringLiteral("Image Operations"), this);
    auto* options = new QVBoxLayout(frame);
    // The buttons appear as No Operation, Tile, Scale, but each is stored at its own index in
    // Option1. Index 0 is therefore Tile and index 2 is No Operation, the indices chosenMode
    // reads.
    const std::array<std::pair<int, const char*>, 3> order{
        {{2, "No Operation"}, {0, "Tile Image"}, {1, "Scale Image to Fit"}}};
    for (const auto& [index, caption] : order) {
        auto* o = new QRadioButton(QString::fromLatin1(caption), frame);
        o->setObjectName(QStringLiteral("Option1_%1").arg(index));
        Option1[static_cast<std::size_t>(index)] = o;
        options->addWidget(o);
    }
    // Tile starts checked. The radio buttons share one group box and are auto-exclusive, so
    // exactly one of them stays checked.
    Option1[0]->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Command1, &QPushButton::clicked, this, &frmPaste::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

PasteMode frmPaste::chosenMode() const {
    if (Option1[1]->isChecked()) return PasteMode::Scale;
    if (Option1[2]->isChecked()) return PasteMode::NoOperation;
    // Tile is the result whenever neither Scale nor No Operation is checked.
    return PasteMode::Tile;
}

void frmPaste::Command1_Click() {
    // An empty callback counts as failure, so the dialog beeps instead of accepting.
    if (paste_ && paste_(chosenMode())) {
        accept();
        return;
    }
    platform::ui().beep();
}

}  // namespace tintforge

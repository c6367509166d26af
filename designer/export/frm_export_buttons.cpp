/*
 * Shows the button export options over a ButtonExportOptions that the caller owns and edits it in
 * place. Loading copies the prefix, suffix, naming mode and JPEG choice into the controls, and OK
 * writes them back. Every cancel route marks the options cancelled by pushing nameBy above 5, and
 * the next showing removes that mark before reading nameBy.
 */
#include "frm_export_buttons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/screen.h"

namespace imageout {
namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Plain text, so the example captions with quotes and dashes are shown exactly as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

frmExportButtons::frmExportButtons(QWidget* parent, ButtonExportOptions& options) : QDialog(parent), options_(options) {
    setObjectName(QStringLiteral("frmExportButtons"));
    setWindowTitle(QStringLiteral("Export Buttons"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* intro = plainLabel(QStringLiteral("This function will export the button areas of the rendered skin from any "
                                            "native template to the \"Exports\"  directory of the application."),
                             this);
    intro->setWordWrap(true);
    // A fixed width gives the wrapped introduction a stable height under the fixed-size layout.
    intro->setFixedWidth(380);
    Text1[0] = new QLineEdit(this);
    Text1[1] = new QLineEdit(this);
    auto* frame = new QGroupBox(QStringLiteral("Name By"), this);
    Option1[0] = new QRadioButton(QStringLiteral("Caption"), frame);
    Option1[1] = new QRadioButton(QStringLiteral("Number"), frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Option1[0]);
    frameLayout->addWidget(Option1[1]);
    Check1 = new QCheckBox(QStringLiteral("Save images in JPEG format"), this);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setDefault(true);

    auto* row = new QGridLayout;
    row->addWidget(Text1[0], 0, 0);
    row->addWidget(plainLabel(QStringLiteral("-"), this), 0, 1);
    // The Name By frame spans two rows in the middle column, between the prefix and suffix
    // columns, in the same order as the file name parts.
    row->addWidget(frame, 0, 2, 2, 1);
    row->addWidget(plainLabel(QStringLiteral("-"), this), 0, 3);
    row->addWidget(Text1[1], 0, 4);
    row->addWidget(plainLabel(QStringLiteral(".BMP"), this), 0, 5);
    row->addWidget(plainLabel(QStringLiteral("e.g. \"Menu 1 -\""), this), 1, 0);
    row->addWidget(plainLabel(QStringLiteral("e.g. \"- Up\""), this), 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check1);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(plainLabel(QStringLiteral("Generate Names:"), this));
    layout->addLayout(row);
    layout->addWidget(plainLabel(QStringLiteral("e.g. Menu 1 -OK- Up.bmp"), this));
    layout->addLayout(buttons);
    // The dialog's size follows the layout's size hint and cannot be changed by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &frmExportButtons::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmExportButtons::reject);

    // Load.
    adjustSize();
    const QSize screen = platform::screen().sizePixels();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    Text1[0]->setText(options_.prefix);
    Text1[1]->setText(options_.suffix);
    // Removes a previous cancel mark, so a cancelled -1 stored as 9 returns to -1 and 10 returns
    // to 0. Values from 1 to 5, such as the initial 1, stay as they are.
    if (options_.nameBy > 5) options_.nameBy -= 10;
    Option1[0]->setChecked(options_.nameBy != 0);
    // nameBy -1 leaves only Caption checked and 0 only Number. For 1 to 5, both calls check, and
    // the exclusive radio pair keeps Number.
    Option1[1]->setChecked(options_.nameBy != -1);
    Check1->setChecked(options_.asJpeg == 1);
}

void frmExportButtons::Command1_Click() {
    options_.prefix = Text1[0]->text();
    options_.suffix = Text1[1]->text();
    // After OK, nameBy is only ever -1 for Caption or 0 for Number, and asJpeg is 1 or 0.
    options_.nameBy = Option1[0]->isChecked() ? -1 : 0;
    options_.asJpeg = Check1->isChecked() ? 1 : 0;
    accept();
}

void frmExportButtons::reject() {
    // Cancel, Escape and the close box: the export does not run.
    options_.nameBy += 10;
    QDialog::reject();
}

}  // namespace imageout

/*
 * Builds the read-only Properties dialog. Two group boxes hold captioned value labels: one for the
 * template (location, file size, dimensions) and one for the effects settings file (location,
 * size). An OK button accepts. The labels start empty and are public, so callers fill lblProp and
 * then call Form_Load, which fits the dialog to the filled text and centres it on the screen.
 */
#include "frm_properties.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/screen.h"

namespace tintforge {
namespace {

// Each value label shows plain text, so paths appear literally, and is mouse-selectable so it can
// be copied, with a minimum width of 280 px. Location labels (twoLines) wrap, reserve two text
// lines and align to the top, in line with their top-aligned caption.
QLabel* valueLabel(QWidget* parent, int index, bool twoLines) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblProp_%1").arg(index));
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumWidth(280);
    if (twoLines) {
        l->setWordWrap(true);
        l->setMinimumHeight(2 * l->fontMetrics().height());
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return l;
}

// Only the Size sub-heading is created bold.
QLabel* caption(QWidget* parent, const char* text, bool bold = false) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

frmProperties::frmProperties(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("Properties"));
    if (parent) setWindowIcon(parent->window()->windowIcon());

    auto* templ = new QGroupBox(QStringLiteral("Template Information"), this);
    auto* t = new QGridLayout(templ);
    lblProp[0] = valueLabel(templ, 0, true);
    lblProp[1] = valueLabel(templ, 1, false);
    lblProp[2] = valueLabel(templ, 2, false);
    t->addWidget(caption(templ, "Location"), 0, 0, Qt::AlignTop);
    t->addWidget(lblProp[0], 0, 1);
    // Spans both grid columns as a heading over the File Size and Dimensions rows.
    t->addWidget(caption(templ, "Size", true), 1, 0, 1, 2);
    t->addWidget(caption(templ, "File Size"), 2, 0);
    t->addWidget(lblProp[1], 2, 1);
    t->addWidget(caption(templ, "Dimensions"), 3, 0);
    t->addWidget(lblProp[2], 3, 1);

    auto* effects = new QGroupBox(QStringLiteral("Effects Information"), this);
    auto* e = new QGridLayout(effects);
    lblProp[3] = valueLabel(effects, 3, true);
    lblProp[4] = valueLabel(effects, 4, false);
    e->addWidget(caption(effects, "Location"), 0, 0, Qt::AlignTop);
    e->addWidget(lblProp[3], 0, 1);
    e->addWidget(caption(effects, "Size"), 1, 0);
    e->addWidget(lblProp[4], 1, 1);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(templ);
    layout->addWidget(effects);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Command1);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// adjustSize must run first so that width() and height() reflect the text set after construction.
// For example, a 1920x1080 screen and a 400x300 dialog put the dialog at (760, 390).
void frmProperties::Form_Load() {
    adjustSize();
    const QSize screen = platform::screen().sizePixels();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

}  // namespace tintforge

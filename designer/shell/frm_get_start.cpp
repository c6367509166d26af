/*
 * Builds the Getting Started dialog and shows the guide file one page per Next click. The
 * constructor lays out a panel with a heading, a hidden step-title band and wrapped step text,
 * then opens the guide file from the program folder. Closing the dialog by any route closes the
 * guide and hands the focus back to the owner window or an open tip window.
 */
#include "frm_get_start.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "designer/shell/frm_tip.h"
#include "platform/folders.h"

namespace tintforge {

frmGetStart::frmGetStart(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGetStart"));
    setWindowTitle(QStringLiteral("Getting Started"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picPanel"));
    panel->setGeometry(8, 8, 329, 176);
    panel->setAutoFillBackground(true);
    // The panel takes the tooltip colours, so it follows the theme's tip look.
    const QPalette tipColours = QToolTip::palette();
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, tipColours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, tipColours.color(QPalette::ToolTipText));
    panel->setPalette(colours);

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPointSizeF(14.25);
    headingFont.setItalic(true);
    Label3 = makeCaptionBand(panel, QStringLiteral("Getting Started..."), headingFont);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(48, 8, 273, 30);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    // Label1 sits in Label3's place and stays hidden until the first page swaps the two.
    Label1 = makeCaptionBand(panel, QString(), titleFont);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(48, 8, 273, 30);
    Label1->hide();
    Label2 = new QLabel(guideWelcomeText(), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(48, 46, 273, 122);

    Command2 = new QPushButton(QStringLiteral("&Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(176, 194, 80, 28);
    Command1 = new QPushButton(QStringLiteral("&Next >"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(262, 194, 75, 28);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmGetStart::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmGetStart::Command2_Click);

    // Load.
    setUpHelpWindow(*this, parent);
    Image1->setPixmap(windowIcon().pixmap(32, 32));
    stepNumber_ = 0;
    guide_ = GuideFile::open(platform::joinPath(platform::programFolder(), QString::fromLatin1(kGuideFileName)));
}

void frmGetStart::Command1_Click() {
    // Counted before the read, so the first page is step 1; a failed read also uses up a step
    // number.
    ++stepNumber_;
    const auto page = guide_.readPage();
    // A read error returns before the heading swap and the end check, so Next stays enabled.
    if (const auto* error = std::get_if<GuideError>(&page)) {
        Label1->setText(guideErrorTitle(error->number));
        Label2->setText(error->description);
        return;
    }
    const auto& shown = std::get<GuidePage>(page);
    Label1->setText(shownLineText(guideStepTitle(stepNumber_, shown.title)));
    Label2->setText(shownLineText(shown.text));
    if (Label1->isHidden()) {
        Label1->show();
        Label3->hide();
    }
    // Next goes off once the guide reports its end, right after the last page is shown.
    if (guide_.atEnd()) Command1->setEnabled(false);
}

void frmGetStart::Command2_Click() { close(); }

void frmGetStart::done(int result) {
    // The base class closes the dialog first; only then is the guide closed and the focus moved.
    QDialog::done(result);
    Form_Unload();
}

void frmGetStart::Form_Unload() {
    guide_.close();
    if (QWidget* owner = parentWidget()) giveFocusTo(owner->window());
    // After the owner, the first visible tip window found takes the focus, so it ends with an open
    // tip when there is one.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<frmTip*>(w); tip && tip->isVisible()) {
            giveFocusTo(tip);
            break;
        }
    }
}

}  // namespace tintforge

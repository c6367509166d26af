/*
 * Implements the Tip of the Day dialog, plus helpers the help windows share for their frame,
 * placement, focus and caption band. The constructor lays out fixed-position widgets, applies the
 * shared frame, seeds the random source and loads the tips file from the program folder. If the
 * file cannot be read, it shows a missing-tips message instead. Tips are numbered from 1: LoadTips
 * picks a random start and NextTip advances and displays. The check box writes straight through
 * the caller's showTips reference, and every close hands focus back to the owner's top-level
 * window.
 */
#include "frm_tip.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "designer/shell/tips.h"
#include "platform/folders.h"
#include "platform/random_source.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::Integer;

// The size is given in twips and converted to pixels for the current screen. Centring uses the
// whole screen, not the owner's position.
void setUpHelpWindow(QDialog& window, QWidget* owner) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setModal(false);
    window.setSizeGripEnabled(false);
    const QSize size(platform::twipsToPixels(5175), platform::twipsToPixels(3480));
    window.setFixedSize(size);
    if (owner) window.setWindowIcon(owner->window()->windowIcon());
    const QSize screen = platform::screen().sizePixels();
    window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

// Tries right, left, below and above, in that order, each gap pixels from other, and clamps the
// other coordinate onto the screen. For example, on a 1024x768 screen with size 350x240, other at
// (600, 100, 300x200) and gap 8, maxX is 674. The right position, 908, is too far, so the window
// goes left at 600 - 8 - 350 = 242, giving (242, 100).
QPoint besideHelpWindow(const QRect& other, QSize size, QSize screen, int gap) {
    // Taking the max with 0 keeps the clamp bounds valid when the window is larger than the
    // screen, which pins it to the top or left edge.
    const int maxX = std::max(0, screen.width() - size.width());
    const int maxY = std::max(0, screen.height() - size.height());
    const int right = other.x() + other.width() + gap;
    if (right <= maxX) return {right, std::clamp(other.y(), 0, maxY)};
    const int left = other.x() - gap - size.width();
    if (left >= 0) return {left, std::clamp(other.y(), 0, maxY)};
    const int below = other.y() + other.height() + gap;
    if (below <= maxY) return {std::clamp(other.x(), 0, maxX), below};
    const int above = other.y() - gap - size.height();
    if (above >= 0) return {std::clamp(other.x(), 0, maxX), above};
    // A caption bar and more down, a little right: the other's caption stays in sight.
    return {std::clamp(other.x() + 25, 0, maxX), std::clamp(other.y() + 38, 0, maxY)};
}

void giveFocusTo(QWidget* window) {
    // Missing or hidden windows are left alone.
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

QLabel* makeCaptionBand(QWidget* parent, const QString& text, const QFont& font) {
    auto* band = new QLabel(text, parent);
    band->setTextFormat(Qt::PlainText);
    band->setFont(font);
    band->setAutoFillBackground(true);
    band->setIndent(4);
    QPalette colours = band->palette();
    // The band takes the system's active-caption background and text colours.
    colours.setColor(QPalette::Window, platform::screen().systemColor(platform::SystemColor::ActiveTitle));
    colours.setColor(QPalette::WindowText, platform::screen().systemColor(platform::SystemColor::TitleText));
    band->setPalette(colours);
    return band;
}

frmTip::frmTip(QWidget* parent, Integer& showTips) : QDialog(parent), showTips_(showTips) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("picPanel"));
    panel->setGeometry(8, 8, 329, 176);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);

    imgIcon = new QLabel(panel);
    imgIcon->setGeometry(8, 8, 32, 32);
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPointSizeF(18);
    headingFont.setItalic(true);
    lblHeading = makeCaptionBand(panel, QStringLiteral("Did you know..."), headingFont);
    lblHeading->setGeometry(48, 8, 273, 34);
    lblTipText = new QLabel(panel);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setGeometry(48, 50, 273, 118);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    chkLoadTipsAtStartup->setGeometry(8, 196, 160, 24);
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdNextTip->setGeometry(176, 194, 80, 28);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(262, 194, 75, 28);
    cmdOK->setDefault(true);  // Escape closes the dialog too: OK is the cancel button

    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, &frmTip::chkLoadTipsAtStartup_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);

    // Load.
    setUpHelpWindow(*this, parent);
    imgIcon->setPixmap(windowIcon().pixmap(32, 32));
    // Only the stored value 1 shows as checked; any other value shows unchecked.
    chkLoadTipsAtStartup->setChecked(showTips_ == 1);
    // The seed is set before LoadTips draws the random start.
    platform::randomSource().seedFromClock();
    // On success LoadTips has already shown a tip, so the fallback text is set only when the file
    // could not be read.
    if (LoadTips(platform::joinPath(platform::programFolder(), QString::fromLatin1(kTipsFileName)))) return;
    lblTipText->setText(shownLineText(missingTipsText()));
}

bool frmTip::LoadTips(const QString& sFile) {
    auto lines = readTipsFile(sFile);
    if (!lines) return false;
    tips_ = std::move(*lines);
    // tipStartNumber maps a random draw onto the list size. NextTip then advances from that start,
    // so the first tip shown is the one nextTipNumber gives after it.
    currentTip_ = tipStartNumber(tips_.size(), platform::randomSource().next());
    NextTip();
    return true;
}

void frmTip::DisplayCurrentTip() {
    // currentTip_ is 1-based. When the list is empty or the number is out of range, the label
    // keeps its current text.
    if (tips_.isEmpty() || currentTip_ < 1 || currentTip_ > tips_.size()) return;
    lblTipText->setText(shownLineText(tips_.at(currentTip_ - 1)));
}

void frmTip::NextTip() {
    currentTip_ = nextTipNumber(currentTip_, tips_.size());
    DisplayCurrentTip();
}

// The caller's switch changes as soon as the box is toggled, not when the dialog closes.
void frmTip::chkLoadTipsAtStartup_Click(bool checked) { showTips_ = checked ? 1 : 0; }

void frmTip::cmdNextTip_Click() { NextTip(); }

void frmTip::cmdOK_Click() { close(); }

void frmTip::done(int result) {
    // Form_Unload runs after the base class has hidden the dialog, so focus moves to the owner
    // once the dialog is out of the way.
    QDialog::done(result);
    Form_Unload();
}

void frmTip::Form_Unload() {
    // window() reaches the top-level window even when the parent is a child widget.
    if (QWidget* owner = parentWidget()) giveFocusTo(owner->window());
}

}  // namespace tintforge

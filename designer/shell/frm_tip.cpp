#include "frm_tip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/folders.h"
#include "platform/random_source.h"
#include "platform/text_file.h"

namespace tintforge {

frmTip::frmTip(QWidget* parent, short& showTips) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Did you know..."), this);
    lblTipText = new QLabel(this);
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setMinimumSize(320, 120);
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setChecked(showTips == 1);
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [&showTips](bool on) { showTips = on ? 1 : 0; });
    auto* next = new QPushButton(QStringLiteral("&Next Tip"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(next, &QPushButton::clicked, this, &frmTip::showNextTip);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkLoadTipsAtStartup);
    buttons->addStretch(1);
    buttons->addWidget(next);
    buttons->addWidget(ok);
    layout->addWidget(heading);
    layout->addWidget(lblTipText, 1);
    layout->addLayout(buttons);

    const auto lines = platform::readTextLines(platform::joinPath(platform::programFolder(), QStringLiteral("TIPOFDAY.TXT")));
    if (lines) {
        for (const QString& line : *lines)
            if (!line.trimmed().isEmpty()) tips_ << line;
    }
    if (tips_.isEmpty()) {
        lblTipText->setText(QStringLiteral("That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
                                           "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
                                           "directory as the application. "));
        return;
    }
    current_ = static_cast<int>(platform::randomSource().next() * tips_.size());
    lblTipText->setText(tips_[current_]);
}

void frmTip::showNextTip() {
    if (tips_.isEmpty()) return;
    current_ = (current_ + 1) % static_cast<int>(tips_.size());
    lblTipText->setText(tips_[current_]);
}

frmGetStart::frmGetStart(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGetStart"));
    setWindowTitle(QStringLiteral("Getting Started"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Getting Started..."), this);
    auto* text = new QLabel(QStringLiteral("New to Tintforge? To get started just click the \"Next\" button below for a "
                                           "quick understanding of Tintforge, how it works and how to use it!"),
                            this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(heading);
    layout->addWidget(text, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(345, 232);
}

}  // namespace tintforge

#include "frm_splash.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "designer/shell/frm_main.h"
#include "designer/shell/program_info.h"
#include "platform/screen.h"

namespace tintforge {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 32, 64));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(kProgramTitle, this);
    QFont big = title->font();
    big.setPointSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(QStringLiteral("VERSION: %1.%2").arg(kVersionMajor).arg(kVersionMinor), this);
    version->setObjectName(QStringLiteral("Label1_0"));
    auto* revision = new QLabel(QStringLiteral("REVISION: %1").arg(kVersionRevision), this);
    revision->setObjectName(QStringLiteral("Label1_1"));
    layout->addStretch(1);
    layout->addWidget(title);
    layout->addStretch(1);
    layout->addWidget(version, 0, Qt::AlignRight);
    layout->addWidget(revision, 0, Qt::AlignRight);
    resize(420, 260);
    const QSize screenSize = platform::screen().sizePixels();
    move((screenSize.width() - width()) / 2, (screenSize.height() - height()) / 2);

    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::armStartupTimer(frmMain* main, int milliseconds) {
    main_ = main;
    Timer1.start(milliseconds);
}

void frmSplash::Timer1_Timer() {
    Timer1.stop();
    if (main_) main_->startupTimerTick();
    close();
}

}  // namespace tintforge

/*
 * Shows a frameless, always-on-top tool window reading "Searching..." in the system active-title
 * colours, centred on the screen. It appears without taking focus and deletes itself when closed.
 */
#include "frm_searchn.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/screen.h"
#include "platform/twips.h"

namespace menuloom {

frmSearchn::frmSearchn(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSearchn"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The fixed size is given in twips and converted to pixels.
    setFixedSize(platform::twipsToPixels(2880), platform::twipsToPixels(480));
    auto* label = new QLabel(QStringLiteral("Searching..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, platform::screen().systemColor(platform::SystemColor::ActiveTitle));
    pal.setColor(QPalette::WindowText, platform::screen().systemColor(platform::SystemColor::Highlight3D));
    label->setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    const QSize screen = platform::screen().sizePixels();
    // Centred on the whole screen, not on the owner window.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

}  // namespace menuloom

/*
 * Builds a message box on a grid: the style's icon on the left, a selectable plain-text label
 * beside it, and the buttons below across both columns. Each button stores its MsgResult in
 * result_ and accepts the dialog. ask() runs the dialog modally and returns result_; the value
 * result_ starts with is the answer for closing without a button.
 */
#include "message_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace platform {
namespace {

QStyle::StandardPixmap pixmapOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MsgIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case MsgIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MsgIcon::Critical: return QStyle::SP_MessageBoxCritical;
    // None or any other value maps to no standard pixmap; the constructor asks for one only when
    // the icon is not None.
    default: return QStyle::SP_CustomBase;
    }
}

}  // namespace

MessageDialog::MessageDialog(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* grid = new QGridLayout(this);
    // SetFixedSize makes the dialog exactly the layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    if (icon != MsgIcon::None) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("messageIcon"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(pixmapOf(icon), nullptr, this).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(picture, 0, 0);
    }
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("messageText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setText(text);
    // Wrap only a text that the screen cannot show line for line.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Room is nine tenths of the screen's available width less 120: a 1920-wide screen gives 1608.
    // Without a screen it is 800.
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 - 120 : 800;
    if (text_->sizeHint().width() > room) {
        text_->setWordWrap(true);
        text_->setFixedWidth(room);
    }
    grid->addWidget(text_, 0, 1);

    auto* box = new QDialogButtonBox(this);
    auto add = [&](QDialogButtonBox::StandardButton which, MsgResult answer) {
        QPushButton* b = box->addButton(which);
        static const char* const names[] = {"OK", "Cancel", "Yes", "No"};
        // Indexed by the answer's numeric value, so the four names must keep the order of
        // MsgResult's values.
        b->setObjectName(QString::fromLatin1(names[static_cast<int>(answer)]));
        connect(b, &QPushButton::clicked, this, [this, answer] {
            result_ = answer;
            accept();
        });
        return b;
    };
    switch (buttons) {
    // With an OK button alone, closing answers Ok.
    case MsgButtons::Ok: add(QDialogButtonBox::Ok, MsgResult::Ok)->setDefault(true); result_ = MsgResult::Ok; break;
    case MsgButtons::OkCancel:
        add(QDialogButtonBox::Ok, MsgResult::Ok)->setDefault(true);
        add(QDialogButtonBox::Cancel, MsgResult::Cancel);
        break;
    case MsgButtons::YesNo:
        add(QDialogButtonBox::Yes, MsgResult::Yes)->setDefault(true);
        add(QDialogButtonBox::No, MsgResult::No);
        // Closing a Yes/No box answers No; boxes with a Cancel button keep the member's default,
        // Cancel.
        result_ = MsgResult::No;
        break;
    case MsgButtons::YesNoCancel:
        add(QDialogButtonBox::Yes, MsgResult::Yes)->setDefault(true);
        add(QDialogButtonBox::No, MsgResult::No);
        add(QDialogButtonBox::Cancel, MsgResult::Cancel);
        break;
    }
    box->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    grid->addWidget(box, 1, 0, 1, 2);
}

MsgResult MessageDialog::ask() {
    // The return of exec() is not used. Escape or the title bar rejects the dialog without
    // touching result_, so the preset answer stands.
    exec();
    return result_;
}

}  // namespace platform

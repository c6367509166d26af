/*
 * Draws the editor's splash window: titles, version, notice, icon and sketch at fixed pixel
 * positions over a painted background, centred on the screen. The same window becomes the About
 * box: showAsAbout stops the timer, makes the window an application-modal dialog, swaps the short
 * notice for the long one and shows Exit. isAbout tests whether Exit is shown, and armTimer does
 * not start the auto-close timer then. Because the window is deleted on close, closing it by timer
 * or by Exit destroys it.
 */
#include "frm_splash.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "menufile/menu_file.h"
#include "platform/screen.h"
#include "splash_art.h"

namespace menuloom {

namespace {

const QString kNotice = QStringLiteral(
    "Copyright \u00a9 The Brisvan developers.\nAll rights reserved.");
const QString kFullNotice = QStringLiteral(
    "Warning: this program is protected by copyright law and international treaties. Copying or "
    "distributing it, or any part of it, without permission may lead to civil and criminal "
    "penalties and will be prosecuted to the fullest extent the law allows.");

// A label whose text, painted, sits as it would in a box fitted to it at the label's corner:
// its own box can be set without measuring the text.
class TitleLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The text is drawn in a rectangle of the label's size hint at its top-left corner, not in its
    // full geometry, so a larger box never moves the text.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        style()->drawItemText(&painter, QRect(QPoint(0, 0), sizeHint()), int(alignment()) | Qt::TextForceLeftToRight,
                              palette(), isEnabled(), text(), foregroundRole());
    }
};

// Passing made styles a ready-made subclass, such as TitleLabel. Plain-text format keeps the
// notice text from being read as rich text.
QLabel* label(QWidget* parent, const QString& text, const QFont& font, QColor colour, QLabel* made = nullptr) {
    QLabel* l = made ? made : new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

// The SansSerif hint gives a fallback where Arial is not installed.
QFont arial(double points, bool bold, bool italic) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kEditorSplashSize);
    const QColor white = Qt::white;

    // The two titles take a box to spare rather than their text's measure, so that no font is
    // looked up before the splash first paints.
    Label1[2] = label(this, QStringLiteral("Dozudar"), arial(9.75, true, false), white, new TitleLabel(this));
    Label1[2]->setGeometry(102, 28, 120, 24);
    Label1[0] = label(this, QStringLiteral("Brisvan"), arial(24, false, true), white, new TitleLabel(this));
    Label1[0]->setGeometry(72, 32, 180, 48);
    Label1[1] = label(this, QStringLiteral("Menu Editor"), arial(9.75, true, true), white);
    Label1[1]->setAlignment(Qt::AlignRight);
    Label1[1]->setGeometry(192, 52, 91, 17);
    // The box starts 8 pixels above the window, so its top is clipped by the window edge.
    auto* three = label(this, QStringLiteral("3"), arial(62.25, true, false), QColor(25, 178, 255));
    three->setGeometry(328, -8, 49, 89);
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(drawEditorIcon()));
    icon->setGeometry(24, 31, 32, 32);
    constexpr menufile::ProgramVersion version = menufile::kEditorVersion;
    Label3[0] = label(this, QStringLiteral("VERSION: %1.%2").arg(version.majorVersion).arg(version.minorVersion),
                      arial(6.75, false, false), white);
    Label3[0]->setGeometry(232, 88, 65, 13);
    Label3[1] = label(this, QStringLiteral("REVISION: %1").arg(version.revision), arial(6.75, false, false), white);
    Label3[1]->setGeometry(320, 88, 65, 13);
    QFont small(QStringLiteral("Small Fonts"));
    small.setStyleHint(QFont::SansSerif);
    small.setPointSizeF(6.75);
    lblNotice = label(this, kNotice, small, white);
    lblNotice->setGeometry(8, 164, 265, 41);
    lblFullNotice = label(this, kFullNotice, small, white);
    lblFullNotice->setWordWrap(true);
    lblFullNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFullNotice->setGeometry(24, 104, 361, 57);
    // The long notice stays hidden until showAsAbout swaps it in.
    lblFullNotice->hide();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(QPixmap::fromImage(drawMenuSketch()));
    picture->setGeometry(288, 160, 97, 45);
    Command1 = new QPushButton(QStringLiteral("E&xit"), this);
    Command1->setGeometry(24, 184, 89, 21);
    // Whether Exit is hidden is also the flag that isAbout reads.
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);

    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    const QSize screen = platform::screen().sizePixels();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void frmSplash::armTimer(int milliseconds) {
    if (!isAbout()) Timer1.start(milliseconds);
}

void frmSplash::showAsAbout() {
    Timer1.stop();
    const bool shown = isVisible();
    if (shown) hide();  // flags change only on a hidden window
    // Changing window flags hides the window, so show() below is always needed.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    lblNotice->hide();
    lblFullNotice->show();
    Command1->show();
    show();
    raise();
    activateWindow();
}

// isHidden reflects an explicit hide() even before the window is first shown, so the test also
// holds on a splash that has not appeared yet.
bool frmSplash::isAbout() const { return !Command1->isHidden(); }

void frmSplash::Timer1_Timer() { close(); }

void frmSplash::Command1_Click() { close(); }

// Fills the background, then draws two one-pixel lines offset by one pixel: black at y 84 and
// light blue at y 85. This gives a two-tone rule just above the version labels at y 88.
void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kEditorSplashColour));
    p.setPen(Qt::black);
    p.drawLine(24, 84, 384, 84);
    p.setPen(QColor(64, 217, 255));
    p.drawLine(25, 85, 385, 85);
}

}  // namespace menuloom

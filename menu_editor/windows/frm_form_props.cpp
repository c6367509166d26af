/*
 * Edits a menu's form properties on a MenuTransfer record: caption, caption animation, background
 * bitmap, transparent colour, default text, screen position and animation rate. The constructor
 * builds the widgets, fills the bitmap list from the editor folder, and loads the boxes from
 * menuEntriesFrom(record_). It keeps a copy of the record in opening_ for the checks at OK. An
 * event filter watches the combo box, its drop-down list, the colour swatch and the rate box. It
 * checks the background and the rate when focus leaves them, and opens the transparency popup on a
 * click. OK gathers the boxes into MenuEntries, lets menuOk check and correct them, shows the
 * corrections, and writes the record only when they pass.
 */
#include "frm_form_props.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_support.h"
#include "frm_clr_trans.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/ui.h"

namespace menuloom {

namespace {

// The drawing of a monitor behind the eleven position options.
class MonitorDrawing final : public QWidget {
public:
    using QWidget::QWidget;
    // The teal screen area; the eleven radio buttons are placed at fractions of this rectangle.
    static constexpr QRect screenRect{12, 8, 216, 136};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 192));
        // Case, screen, neck and foot, all inside the widget's fixed 240 by 176 size; the foot's
        // bottom edge is at 174.
        p.drawRoundedRect(QRect(2, 0, 236, 156), 6, 6);
        p.setBrush(QColor(0, 128, 128));
        p.drawRect(screenRect);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRect(90, 156, 60, 10));
        p.drawRect(QRect(60, 166, 120, 8));
    }
};

// Where each option stands on the drawn screen, as fractions of its width and height.
constexpr QPointF kOptionPlaces[11] = {
    {0.5, 0.5},   {0.08, 0.1},  {0.92, 0.1},  {0.08, 0.9},  {0.92, 0.9}, {0.29, 0.3},
    {0.71, 0.3},  {0.29, 0.7},  {0.71, 0.7},  {0.43, 0.3},  {0.57, 0.3},
};

}  // namespace

frmFormProps::frmFormProps(MenuTransfer& record, const QString& editorFolder, QWidget* parent)
    : QDialog(parent), record_(record), folder_(editorFolder), transColor_(record.TransColor) {
    setObjectName(QStringLiteral("frmFormProps"));
    setWindowTitle(QStringLiteral("Form Properties"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* captionLabel = new QLabel(QStringLiteral("Menu Caption (this appears in the task bar)"));
    Text1 = new QLineEdit;
    tagHelp(captionLabel, 50, Text1, Text1);
    tagHelp(Text1, 50);
    Check1 = new QCheckBox(QStringLiteral("Animate Caption"));
    tagHelp(Check1, 51);
    auto* backLabel = new QLabel(QStringLiteral("Bitmap to use as the background"));
    Combo1 = new QComboBox;
    tagHelp(backLabel, 52, backLabel, Combo1);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The filter on the combo box sees its focus leaving; the filter on its view sees the list
    // opening.
    Combo1->installEventFilter(this);
    Combo1->view()->installEventFilter(this);  // its list dropping down
    Command2 = new QPushButton(QStringLiteral("&Refresh"));
    tagHelpWithoutAnchor(Command2, 49);
    auto* transLabel = new QLabel(QStringLiteral("Transparent Color"));
    Label2 = new QLabel;
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setFixedSize(40, 20);
    Label2->setAutoFillBackground(true);
    tagHelpWithoutAnchor(Label2, 53);
    Label2->installEventFilter(this);
    auto* transNote = new QLabel(QStringLiteral("Areas of your background bitmap that are the color specified above "
                                                "will be removed. This allows you to customize the shape of your "
                                                "menu into anything you like."));
    transNote->setWordWrap(true);
    tagHelp(transNote, 53);
    tagHelp(transLabel, 53, transNote, transNote);
    auto* textLabel = new QLabel(QStringLiteral("Default Text (if any)"));
    Text2 = new platform::TextBox;
    tagHelp(textLabel, 54, Text2, Text2);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setMaximumHeight(80);
    tagHelp(Text2, 54);

    StageF = new QGroupBox(QStringLiteral("Menu - Location"));
    tagHelp(StageF, 55);
    auto* stage = new QVBoxLayout(StageF);
    auto* question = new QLabel(QStringLiteral("Where would you like the menu to appear?"));
    tagHelp(question, 55, StageF, StageF);
    stage->addWidget(question);
    auto* monitor = new MonitorDrawing;
    monitor->setFixedSize(240, 176);
    const QStringList names = screenPositionNames();
    // The index k is the stored display position, the same value that entries() reads back and
    // that names[k] labels.
    for (int k = 0; k < 11; ++k) {
        Option1[k] = new QRadioButton(monitor);
        Option1[k]->setToolTip(names[k]);
        const QSize hint = Option1[k]->sizeHint();
        const QRect s = MonitorDrawing::screenRect;
        const QPointF f = kOptionPlaces[k];
        // Each button is centred on its place. For example, option 1 at (0.08, 0.1) with a 16 by
        // 16 hint gives x = 12 + 0.08*216 - 8 = 21.28, truncated to 21, and y = 8 + 0.1*136 - 8 =
        // 13.6, truncated to 13.
        Option1[k]->setGeometry(int(s.left() + f.x() * s.width() - hint.width() / 2.0),
                                int(s.top() + f.y() * s.height() - hint.height() / 2.0), hint.width(), hint.height());
        connect(Option1[k], &QRadioButton::clicked, this, [this, k] { PosiLabel->setText(screenPositionNames()[k]); });
    }
    stage->addWidget(monitor, 0, Qt::AlignHCenter);
    PosiLabel = new QLabel;
    PosiLabel->setAlignment(Qt::AlignCenter);
    PosiLabel->setAutoFillBackground(true);
    QPalette posi = PosiLabel->palette();
    posi.setColor(QPalette::Window, QColor(128, 128, 128));
    posi.setColor(QPalette::WindowText, QColor(255, 255, 0));
    PosiLabel->setPalette(posi);
    stage->addWidget(PosiLabel);

    auto* rateLabel = new QLabel(QStringLiteral("Animation Rate"));
    Text7 = new QLineEdit;
    Text7->setMaximumWidth(60);
    Text7->installEventFilter(this);
    tagHelp(rateLabel, 56, rateLabel, Text7);
    tagHelp(Text7, 56, rateLabel, Text7);
    auto* rateNote = new QLabel(QStringLiteral("(Delay between frames in milliseconds)"));
    tagHelp(rateNote, 56, rateLabel, Text7);

    Command6 = new QPushButton(QStringLiteral("&Help"));
    connect(Command6, &QPushButton::clicked, this, [this] {
        if (services.helpContents) services.helpContents();
    });
    Command1[0] = new QPushButton(QStringLiteral("&OK"));
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"));
    Command1[0]->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(captionLabel);
    left->addWidget(Text1);
    left->addWidget(Check1);
    left->addWidget(backLabel);
    auto* backRow = new QHBoxLayout;
    backRow->addWidget(Combo1, 1);
    backRow->addWidget(Command2);
    left->addLayout(backRow);
    auto* transRow = new QHBoxLayout;
    transRow->addWidget(transLabel);
    transRow->addWidget(Label2);
    transRow->addStretch();
    left->addLayout(transRow);
    left->addWidget(transNote);
    left->addWidget(textLabel);
    left->addWidget(Text2);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(Text7);
    rateRow->addWidget(rateNote);
    rateRow->addStretch();
    left->addLayout(rateRow);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(StageF);
    layoutDialog(this, top, {Command6}, Command1[0], Command1[1]);

    connect(Command1[0], &QPushButton::clicked, this, [this] { okClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    // Refresh re-reads the folder through the same FillBitmapList used at opening.
    connect(Command2, &QPushButton::clicked, this, [this] { FillBitmapList(); });

    // Opening.
    FillBitmapList();
    platform::pumpEvents();
    colorSwatch();
    const MenuEntries e = menuEntriesFrom(record_);
    Text1->setText(e.caption);
    // boxText prepares the stored default text for the box; entries() converts it back with
    // storedText.
    Text2->setPlainText(boxText(e.defText));
    Combo1->setEditText(e.backImage);
    // A menu without background takes the first bitmap at once, even when cancelled.
    if (Combo1->currentText().isEmpty() && Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        record_.BackImage = Combo1->currentText();
    }
    // displayPos must be 0 to 10 here, because it indexes the eleven options and their names
    // directly.
    Option1[e.displayPos]->setChecked(true);
    PosiLabel->setText(screenPositionNames()[e.displayPos]);
    Text7->setText(e.rateText);
    Check1->setChecked(e.captionAni);
    // opening_ is copied after the first-bitmap write above, so menuOk compares against a record
    // that already includes it.
    opening_ = record_;
}

void frmFormProps::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // placeDialog runs on every show, after the base class has handled the event.
    placeDialog(this, 1.25);
}

void frmFormProps::FillBitmapList() {
    // Only *.bmp files in the editor folder are offered.
    refillKeepingText(Combo1, filesIn(folder_, {QStringLiteral("*.bmp")}));
}

void frmFormProps::colorSwatch() {
    // The swatch shows transparencySwatch's answer for transColor_, with the application-workspace
    // colour as its second input; the result is split back into red, green and blue for the
    // palette.
    const QColor workspace = platform::screen().systemColor(platform::SystemColor::AppWorkspace);
    const menufile::ColorValue c =
        transparencySwatch(transColor_, menufile::colorValue(workspace.red(), workspace.green(), workspace.blue()));
    QPalette pal = Label2->palette();
    pal.setColor(QPalette::Window, QColor(menufile::redOf(c), menufile::greenOf(c), menufile::blueOf(c)));
    Label2->setPalette(pal);
}

MenuEntries frmFormProps::entries() const {
    MenuEntries e;
    e.caption = Text1->text();
    e.captionAni = Check1->isChecked();
    e.backImage = Combo1->currentText();
    e.defText = storedText(Text2->toPlainText());
    e.transColor = transColor_;
    // Radio buttons sharing the monitor widget are exclusive, so at most one sets displayPos; if
    // none is checked, it keeps MenuEntries' default.
    for (int k = 0; k < 11; ++k)
        if (Option1[k]->isChecked()) e.displayPos = k;
    e.rateText = Text7->text();
    return e;
}

void frmFormProps::backgroundLeft() {
    // For a name that is not accepted, the user is told, the list is re-read, and the box is reset
    // to the first bitmap, or emptied when the folder has none.
    if (backgroundAccepted(folder_, Combo1->currentText())) return;
    UiPrompts(this).tell({Notice::Icon::Exclamation, cannotFindFileMessage(Combo1->currentText())});
    FillBitmapList();
    Combo1->setEditText(Combo1->count() > 0 ? Combo1->itemText(0) : QString());
}

void frmFormProps::Label2_Click() {
    if (services.resetStatus) services.resetStatus();
    const QColor bar = Label2->palette().color(QPalette::Window);
    // The popup opens at the swatch's bottom-left corner in screen coordinates and gets both the
    // current transparent colour and the colour the swatch shows.
    const TransparencyOpening opening{transColor_, menufile::colorValue(bar.red(), bar.green(), bar.blue()),
                                      Label2->mapToGlobal(QPoint(0, Label2->height()))};
    // The popup closes as soon as anything else is clicked, so the dialog waits for it as a whole.
    showTransparencyChooser(this, opening, [this](const TransparencyChoice& c) {
        if (services.transparencyClosed) services.transparencyClosed(c);
        // Only transColor_ and the swatch change here; the record takes the new colour at OK,
        // through entries().
        transColor_ = c.chosenTransColor;
        colorSwatch();
    });
}

bool frmFormProps::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1->view() && event->type() == QEvent::Show && services.resetStatus) services.resetStatus();
    // A click counts only when the release falls inside the swatch, so a press dragged off it
    // opens nothing.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        Label2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        Label2_Click();
    if (event->type() == QEvent::FocusOut) {
        // The background and rate checks run only for focus reasons that userMovedFocus accepts.
        const bool moved = userMovedFocus(static_cast<QFocusEvent*>(event)->reason());
        if (moved && watched == Combo1) backgroundLeft();
        if (moved && watched == Text7) {
            QString rate = Text7->text();
            // fixRateText rewrites the text in place; when it returns true, the corrected text
            // goes back into the box with a beep.
            if (fixRateText(rate)) {
                platform::ui().beep();
                Text7->setText(rate);
            }
        }
    }
    // Events are only observed here and always passed on to the base class.
    return QDialog::eventFilter(watched, event);
}

void frmFormProps::okClicked() {
    // OK confirmed with Enter has left no box: the background's check runs here.
    if (!backgroundAccepted(folder_, Combo1->currentText())) {
        // A rejected background stops OK, so the dialog stays open with the box reset.
        backgroundLeft();
        return;
    }
    MenuEntries e = entries();
    UiPrompts prompts(this);
    // menuOk may rewrite e, so the default text and background boxes are refilled from e whether
    // or not it passes.
    const bool ok = menuOk(e, opening_, prompts);
    Text2->setPlainText(boxText(e.defText));
    Combo1->setEditText(e.backImage);
    // A corrected rate gets a beep, in the same way as the check when the rate box loses focus.
    if (e.rateText != Text7->text()) {
        platform::ui().beep();
        Text7->setText(e.rateText);
    }
    if (!ok) return;
    // The record is written only here, on a successful OK; apart from the first-bitmap write in
    // the constructor, Cancel leaves it unchanged.
    writeMenuEntries(e, record_);
    accept();
}

}  // namespace menuloom

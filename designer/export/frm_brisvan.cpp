/*
 * Builds the menu export dialog from twips positions and, when Begin is pressed, reads its
 * controls into MenuExportOptions. A step box click runs clickStepBox on a snapshot of all twelve
 * boxes and writes the whole result back. The colour bars repaint a swatch, and a hidden list
 * carries the player files found in the kit. Begin calls the export callback synchronously with
 * running_ set, which blocks Cancel, Escape, the close box and a second Begin. Meanwhile the
 * export can drive the dialog through showNames, disableCommands and highlightStep.
 */
#include "frm_brisvan.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "designer/program_info.h"
#include "designer/export/export_step_rules.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/ui.h"

namespace imageout {
namespace {

QLabel* label(QWidget* parent, const QString& text, int left, int top) {
    auto* l = new QLabel(text, parent);
    // Plain text, so a caption containing markup characters is shown as typed; the label is then
    // sized to its text.
    l->setTextFormat(Qt::PlainText);
    l->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
    l->adjustSize();
    return l;
}

// The designed sizes hold their captions only in the designed font: a control grows to its text.
void holdCaption(QWidget* w) {
    const QSize hint = w->sizeHint();
    // Only ever grows: each side becomes the larger of the designed size and the size hint.
    w->resize(std::max(w->width(), hint.width()), std::max(w->height(), hint.height()));
}

// A group grows to hold its children with the designed margin at the right; how much it grew.
int widenToChildren(QGroupBox* group) {
    int right = 0;
    for (const QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) right = std::max(right, child->geometry().right() + 1);
    const int wanted = right + platform::twipsToPixels(120);
    // If the right edge is 250 and the 120-twip margin converts to 8 pixels, wanted is 258. A
    // group 253 wide then grows by 5, and a wider group does not shrink.
    const int grown = std::max(0, wanted - group->width());
    group->resize(group->width() + grown, group->height());
    return grown;
}

}  // namespace

frmBrisvan::frmBrisvan(QWidget* parent, uint32_t displaySwatch, const QString& kitFolder, BeginExport begin)
    : QDialog(parent), kitFolder_(kitFolder), begin_(std::move(begin)) {
    setObjectName(QStringLiteral("frmBrisvan"));
    setWindowTitle(QStringLiteral("Export to Dozudar Brisvan menu..."));
    // The custom hint leaves only the title and the close button on the frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // This is the designed size; it is widened further down once the groups have grown to their
    // captions.
    setFixedSize(platform::twipsToPixels(7215), platform::twipsToPixels(5895));

    auto* process = new QGroupBox(QStringLiteral("Export Process"), this);
    process->setGeometry(platform::twipsRect(120, 120, 3795, 5115));
    label(process, QStringLiteral("Export Elements/ Steps:"), 120, 300);
    const QStringList captions = exportStepCaptions();
    for (int k = 0; k < kExportStepCount; ++k) {
        auto* box = new QCheckBox(captions[k], process);
        box->setObjectName(QStringLiteral("Check1_%1").arg(k));
        // Box k sits 360 twips below box k-1. Its caption comes from exportStepCaptions in index
        // order, which must match the step constants.
        box->setGeometry(platform::twipsRect(120, 600 + 360 * k, 3495, 255));
        box->setChecked(true);
        // clicked fires only on user action and not on setChecked, so applySteps in Check1_Click
        // does not run the rules again.
        connect(box, &QCheckBox::clicked, this, [this, k] { Check1_Click(k); });
        Check1[static_cast<std::size_t>(k)] = box;
    }

    auto* details = new QGroupBox(QStringLiteral("Menu Details"), this);
    details->setGeometry(platform::twipsRect(4020, 120, 3135, 5115));
    label(details, QStringLiteral("Export components to:"), 120, 300);
    // The default export folder is "Brisvan1" in the home folder, with a trailing slash.
    Text2 = new QLineEdit(platform::withTrailingSlash(QDir::homePath() + QStringLiteral("/Brisvan1")), details);
    Text2->setGeometry(platform::twipsRect(120, 540, 2895, 285));
    label(details, QStringLiteral("Menu filename:"), 120, 1020);
    Text1 = new QLineEdit(QStringLiteral("brisvan"), details);
    Text1->setGeometry(platform::twipsRect(120, 1260, 2295, 285));
    label(details, QStringLiteral(".mnu"), 2460, 1260);
    label(details, QStringLiteral("Menu caption:"), 120, 1680);
    Text4 = new QLineEdit(QStringLiteral("Dozudar Brisvan Menu"), details);
    Text4->setGeometry(platform::twipsRect(120, 1920, 2895, 285));
    label(details, QStringLiteral("Default menu text:"), 120, 2340);
    Text3 = new platform::TextBox(QStringLiteral("Welcome to my menu!"), details);
    Text3->setGeometry(platform::twipsRect(120, 2580, 2895, 855));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label(details, QStringLiteral("Text color:"), 120, 3540);
    const QColor marks[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        auto* mark = new QLabel(details);
        mark->setGeometry(platform::twipsRect(120, 3780 + 240 * i, 255, 255));
        mark->setFrameShape(QFrame::Box);
        mark->setStyleSheet(QStringLiteral("background-color: %1").arg(marks[i].name()));
        auto* bar = new QScrollBar(Qt::Horizontal, details);
        bar->setObjectName(QStringLiteral("HScroll1_%1").arg(i));
        bar->setGeometry(platform::twipsRect(360, 3780 + 240 * i, 1935, 255));
        // One bar per colour component, each 0 to 255; the arrows move by 4 and a page by 16.
        bar->setRange(0, 255);
        bar->setSingleStep(4);
        bar->setPageStep(16);
        // valueChanged also fires for the setValue calls during loading, which keeps the swatch
        // current.
        connect(bar, &QScrollBar::valueChanged, this, &frmBrisvan::HScroll1_Change);
        HScroll1[static_cast<std::size_t>(i)] = bar;
    }
    Label4 = new QLabel(details);
    Label4->setGeometry(platform::twipsRect(2400, 3780, 615, 735));
    Label4->setFrameShape(QFrame::Box);
    Label4->setAutoFillBackground(true);
    Label4->setStyleSheet(QStringLiteral("background-color: #000000"));
    Check2 = new QCheckBox(QStringLiteral("Menu uses transparency"), details);
    Check2->setGeometry(platform::twipsRect(120, 4680, 2775, 255));

    // The groups grow to their captions, the details and the buttons at the right move along.
    for (QCheckBox* box : Check1) holdCaption(box);
    holdCaption(Check2);
    const int processGrown = widenToChildren(process);
    // The details group moves right by however much the process group grew before it widens
    // itself. The dialog then widens by the sum of both.
    details->move(details->x() + processGrown, details->y());
    const int grown = processGrown + widenToChildren(details);
    setFixedSize(width() + grown, height());

    Command2 = new QPushButton(QStringLiteral("&Help"), this);
    Command2->setGeometry(platform::twipsRect(180, 5400, 1275, 375));
    Command2->setEnabled(false);  // the designer has no help viewer yet
    Command1[0] = new QPushButton(QStringLiteral("&Begin"), this);
    // Begin and Cancel move with the total growth, while Help stays at the left.
    Command1[0]->setGeometry(platform::twipsRect(4440, 5400, 1275, 375).translated(grown, 0));
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1[1]->setGeometry(platform::twipsRect(5820, 5400, 1275, 375).translated(grown, 0));
    for (QPushButton* button : {Command2, Command1[0], Command1[1]}) holdCaption(button);
    for (int i = 0; i < 2; ++i) {
        // With autoDefault off, neither button becomes the dialog's automatic default, so Enter in
        // a text box does not start or cancel the export.
        Command1[static_cast<std::size_t>(i)]->setAutoDefault(false);
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    List1 = new QListWidget(this);
    List1->hide();
    // The list starts with every expected player entry; checkKit later drops any entry that is not
    // in the kit folder.
    List1->addItems(playerFiles());

    // The filter selects the caption and the default text when they gain focus.
    Text3->installEventFilter(this);
    Text4->installEventFilter(this);

    // Load: centred, the text colour from the Display skin colour.
    const QSize screen = platform::screen().sizePixels();
    // Centred on the screen, not on the parent window.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    const std::array<int, 3> rgb = defaultTextColor(displaySwatch);
    platform::pumpEvents();
    for (int i = 0; i < 3; ++i) HScroll1[static_cast<std::size_t>(i)]->setValue(rgb[static_cast<std::size_t>(i)]);
    // Called explicitly because setValue emits nothing when a value does not change. A black
    // swatch gives {0, 0, 0}, so no bar moves off 0.
    HScroll1_Change();
    checkKit();
}

void frmBrisvan::checkKit() {
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i) entries << List1->item(i)->text();
    const QStringList present = presentPlayerFiles(kitFolder_, entries);
    // When every entry exists, the list is left untouched and no message appears.
    if (present.size() == entries.size()) return;
    List1->clear();
    List1->addItems(present);
    platform::ui().message(this, kKitFilesMissingMessage, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                           tintforge::kProgramTitle);
    // Only when no entry is left is the copy box disabled; its check mark stays as it is.
    if (present.isEmpty()) Check1[kCopyPlayerFiles]->setEnabled(false);
}

ExportSteps frmBrisvan::steps() const {
    ExportSteps s;
    for (int k = 0; k < kExportStepCount; ++k)
        s[static_cast<std::size_t>(k)] = {Check1[static_cast<std::size_t>(k)]->isChecked(),
                                          Check1[static_cast<std::size_t>(k)]->isEnabled()};
    return s;
}

void frmBrisvan::applySteps(const ExportSteps& s) {
    for (int k = 0; k < kExportStepCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        Check1[i]->setChecked(s[i].checked);
        Check1[i]->setEnabled(s[i].enabled);
    }
}

MenuExportOptions frmBrisvan::options() const {
    MenuExportOptions o;
    o.nameText = Text1->text();
    o.folderText = Text2->text();
    o.caption = Text4->text();
    // The text box gives bare line feeds, which are turned into CR LF; "a\nb" becomes "a\r\nb".
    o.defaultText = Text3->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    o.red = HScroll1[0]->value();
    o.green = HScroll1[1]->value();
    o.blue = HScroll1[2]->value();
    o.transparency = Check2->isChecked();
    o.steps = steps();
    for (int i = 0; i < List1->count(); ++i) o.playerFiles << List1->item(i)->text();
    o.kitFolder = kitFolder_;
    return o;
}

void frmBrisvan::Check1_Click(int index) {
    ExportSteps s = steps();
    // The rules run on a copy and the whole result is applied before the message box. The focus is
    // set only after the message box closes, so it lands on the box.
    const StepClickEffect effect = clickStepBox(s, index);
    applySteps(s);
    if (effect.showMessage)
        platform::ui().message(this, kStepNeededMessage, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                               tintforge::kProgramTitle);
    if (effect.focus >= 0) Check1[static_cast<std::size_t>(effect.focus)]->setFocus();
}

void frmBrisvan::HScroll1_Change() {
    const QColor c(HScroll1[0]->value(), HScroll1[1]->value(), HScroll1[2]->value());
    Label4->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

void frmBrisvan::Command1_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    // A Begin click that arrives while the callback is still running is ignored.
    if (running_) return;
    running_ = true;
    // With no callback, the dialog closes as if the export had finished.
    const ExportEnd end = begin_ ? begin_(options()) : ExportEnd::Finished;
    running_ = false;
    // StayOpen keeps the dialog, with its settings, up for another try.
    if (end == ExportEnd::StayOpen) return;
    accept();
}

void frmBrisvan::reject() {
    // While a run is going, Escape, the close box and Cancel all end here and do nothing.
    if (!running_) QDialog::reject();
}

void frmBrisvan::showNames(const QString& name, const QString& folder) {
    Text1->setText(name);
    Text2->setText(folder);
}

void frmBrisvan::disableCommands() {
    Command1[0]->setEnabled(false);
    Command1[1]->setEnabled(false);
}

void frmBrisvan::highlightStep(int k, bool on) {
    // A negative k selects the transparency box.
    QCheckBox* box = k < 0 ? Check2 : Check1[static_cast<std::size_t>(k)];
    box->setAutoFillBackground(on);
    // The palette is taken from the parent group, so switching the highlight off restores the
    // group's colours. Switching it on copies the Active highlight colours, so the highlight looks
    // the same in an inactive window.
    QPalette p = box->parentWidget()->palette();
    if (on) {
        p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::HighlightedText));
    }
    box->setPalette(p);
}

bool frmBrisvan::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard coming back, from the box's own context menu or with the window made active
    // again, finds the text as it left it.
    const auto comesBack = [event] {
        // comesBack is evaluated only after the type check, so this cast is only ever made on
        // focus-in events.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
    };
    if (event->type() == QEvent::FocusIn && !comesBack()) {
        // After the click that gave the focus has placed its cursor.
        if (watched == Text4) QTimer::singleShot(0, Text4, [this] { Text4->selectAll(); });
        if (watched == Text3) QTimer::singleShot(0, Text3, [this] { Text3->selectAll(); });
    }
    // The event is never consumed here and still reaches the watched box.
    return QDialog::eventFilter(watched, event);
}

}  // namespace imageout

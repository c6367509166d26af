// What's This: every control, palette and menu item of the main window carries its topic.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWhatsThis>
#include <QApplication>
#include <QHelpEvent>

#include "designer/shell/frm_main.h"
#include "designer/shell/whats_this.h"
#include "designer/program_info.h"
#include "platform/help.h"

namespace tintforge {
namespace {

// Removes every '&' mnemonic marker and trims, so "&File " becomes "File".
QString plainCaption(QString text) {
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Items of a kind that the menus list by the dozen, by the prefix of their names.
QString groupTopic(const QString& name, const QString& caption) {
    const QString c = plainCaption(caption);
    // A topic is only built from a known caption; an empty one gives no group topic.
    if (c.isEmpty()) return {};  // captions that the load gives
    if (name.startsWith(QLatin1String("mnuTexStyle")))
        return QStringLiteral("Texture style \u201C%1\u201D: Render > Texture generates this style.").arg(c);
    // mnuViewAll is tested before mnuView, whose shorter prefix would match it too; moving these
    // lines changes which topic such items get.
    if (name.startsWith(QLatin1String("mnuViewAll"))) return {};
    if (name.startsWith(QLatin1String("mnuView"))) return QStringLiteral("Collapses or expands the %1 palette.").arg(c);
    if (name.startsWith(QLatin1String("mnuFileMRU"))) return QStringLiteral("Opens the template %1 again.").arg(c);
    if (name.startsWith(QLatin1String("mnuEffectsMRU")) || name.startsWith(QLatin1String("mnuEffect")))
        return QStringLiteral("Loads the effects settings %1.").arg(c);
    if (name.startsWith(QLatin1String("mnuLevs")))
        return QStringLiteral("Keeps %1 earlier pictures of each layer for Undo, from the next start on.").arg(c);
    if (name.startsWith(QLatin1String("mnuAccents"))) return QStringLiteral("%1: a finishing filter for the rendered skin.").arg(c);
    if (name.startsWith(QLatin1String("mnuPps"))) return QStringLiteral("Photo Render, %1: renders from a photograph in the Texture layer.").arg(c);
    return {};
}

// Text of buttons and labels only; any other widget has no caption here.
QString widgetCaption(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

void topicForAction(QAction* a) {
    // Separators and actions that already carry a topic are left untouched.
    if (a->isSeparator() || !a->whatsThis().isEmpty()) return;
    const QString name = a->objectName();
    // Tried in order: the named topic, then the group topic, then a description from caption and
    // tooltip, the tooltip dropped when it only repeats the plain caption.
    QString topic = whatsThisTopic(name);
    if (topic.isEmpty()) topic = groupTopic(name, a->text());
    if (topic.isEmpty()) topic = describedControl(a->text(), a->toolTip() == plainCaption(a->text()) ? QString() : a->toolTip());
    a->setWhatsThis(topic);
}

// Shows each topic with a link into the help; a click on the link opens the help there.
class HelpLinks final : public QObject {
public:
    HelpLinks(frmMain& main) : QObject(&main), main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        // Installed on the whole application, the filter handles only the main window, its
        // descendants and any menu, which pops up as a window of its own.
        if (!w || (w != &main_ && !main_.isAncestorOf(w) && !qobject_cast<QMenu*>(w))) return false;
        if (event->type() == QEvent::WhatsThisClicked) {
            const QString href = static_cast<QWhatsThisClickedEvent*>(event)->href();
            // A leading '#' is stripped from the link before it is passed to the help as the place
            // to open.
            platform::help().show(&main_, main_.helpFile, platform::HelpCommand::Contents, kProgramTitle,
                                  href.startsWith(QLatin1Char('#')) ? href.mid(1) : href);
            return true;
        }
        if (event->type() != QEvent::WhatsThis) return false;
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        QString topic;
        QString name;
        // In a menu the action under the point supplies topic and name; a point between items
        // returns false.
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            QAction* a = menu->actionAt(at);
            if (!a) return false;
            topic = a->whatsThis();
            name = a->objectName();
        } else {
            topic = w->whatsThis();
            name = w->objectName();
        }
        // An empty topic returns false, so the event gets its default handling.
        if (topic.isEmpty()) return false;
        QWhatsThis::showText(w->mapToGlobal(at), linkedTopic(topic, helpSection(name)), w);
        return true;
    }

private:
    frmMain& main_;
};

void topicsForMenu(QMenu* menu) {
    // The menu's own topic is set only when it has none; submenus get their topics before the item
    // that opens them.
    if (menu->whatsThis().isEmpty())
        menu->setWhatsThis(QStringLiteral("The %1 menu: click one of its items to learn what it does.")
                               .arg(plainCaption(menu->title())));
    for (QAction* a : menu->actions()) {
        if (a->menu()) topicsForMenu(a->menu());
        topicForAction(a);
    }
}

}  // namespace

void frmMain::assignWhatsThis() {
    // Parented to the main window, so the application-wide filter is deleted with it.
    qApp->installEventFilter(new HelpLinks(*this));
    if (whatsThis().isEmpty()) setWhatsThis(mainWindowTopic());
    for (QAction* top : menuBar()->actions())
        if (top->menu()) topicsForMenu(top->menu());
    tbToolBar->setWhatsThis(QStringLiteral("The standard toolbar: files, effects, editing and rendering."));
    tbDrawing->setWhatsThis(QStringLiteral("The drawing toolbar: tools, shapes and caption formatting for templates."));
    mdi->setWhatsThis(QStringLiteral("The skin documents and browsers open in this area."));
    // CoBlock, PalTitle and PalBtn are indexed alike; a palette's block and its title share one
    // topic.
    for (std::size_t i = 0; i < CoBlock.size(); ++i) {
        const QString title = PalTitle[i]->text().trimmed();
        const QString tip = PalTitle[i]->toolTip();
        CoBlock[i]->setWhatsThis(QStringLiteral("The %1 palette%2. Click the round button or double-click the title "
                                                "to collapse or expand it.")
                                     .arg(title, tip.isEmpty() ? QString() : QStringLiteral(": ") + tip));
        PalTitle[i]->setWhatsThis(CoBlock[i]->whatsThis());
        PalBtn[i]->setWhatsThis(QStringLiteral("Collapses the %1 palette to its title, or expands it again.").arg(title));
    }
    // Topics set above are kept, since widgets that already have one are skipped; unnamed widgets
    // and Qt's internal "qt_" children get none.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !w->whatsThis().isEmpty()) continue;
        QString topic = whatsThisTopic(name);
        // Colour swatches without a named topic share a general description, with their tooltip
        // added.
        if (topic.isEmpty() && name.startsWith(QLatin1String("lblColor")))
            topic = describedControl(QStringLiteral("Colour swatch"), w->toolTip());
        if (topic.isEmpty()) topic = describedControl(widgetCaption(w), w->toolTip());
        if (!topic.isEmpty()) w->setWhatsThis(topic);
    }
}

}  // namespace tintforge

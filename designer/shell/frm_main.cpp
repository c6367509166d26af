#include "frm_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "designer/documents/frm_document.h"
#include "designer/render/ui/wait_render_view.h"
#include "designer/program_info.h"
#include "designer/shell/palettes/zoom_view.h"
#include "platform/events.h"
#include "platform/screen.h"

namespace tintforge {
namespace {

// A press in a child window that is not current makes it current, and sets the tools for it,
// before the press acts. The toolkit does so through the focus the press moves, but only in an
// active window: without a window manager the designer is made active again only after the press
// that asks for it.
class PressMakesCurrent final : public QObject {
public:
    explicit PressMakesCurrent(QMdiArea& area) : QObject(&area), area_(area) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A disabled window (behind a busy dialog) takes no press.
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isEnabled())
            return false;
        for (auto* w = static_cast<QWidget*>(watched); w && !w->isWindow(); w = w->parentWidget()) {
            auto* sub = qobject_cast<QMdiSubWindow*>(w);
            if (!sub || sub->mdiArea() != &area_) continue;
            if (sub != area_.currentSubWindow()) area_.setActiveSubWindow(sub);
            break;
        }
        return false;
    }

private:
    QMdiArea& area_;
};

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kProgramTitle);
    mdi = new QMdiArea(this);
    mdi->setObjectName(QStringLiteral("mdi"));
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->viewport()->installEventFilter(this);
    setCentralWidget(mdi);
    connect(mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // A press that made the window current acts once the window is current, before its release.
        const platform::InputHoldingPump waits;
        if (auto* doc = sub ? qobject_cast<frmDocument*>(sub->widget()) : nullptr)
            doc->Form_Activate();
        else if (sub)
            AssertDrawTools();  // a browser: the document tools go off
    });
    new PressMakesCurrent(*mdi);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    buildMenus();
    buildToolbarControls();
    buildStatusBar();
    buildPaletteBar();
    assignWhatsThis();
    routeUndoKeys();
}

frmMain::~frmMain() {
    // Hidden first, while the window is whole: the focus leaves its documents, whose canvases end
    // an open press through this window's routines.
    hide();
    // The focus leaves the window's controls while the toolkit takes them down: the handler that
    // follows the focus is for the whole window.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The workspace tells of its windows going as it goes, after this window's own part.
    disconnect(mdi, nullptr, this, nullptr);
    mdi->viewport()->removeEventFilter(this);
}

void frmMain::buildStatusBar() {
    sbStatusBarPanel1 = new QLabel(this);
    sbStatusBarPanel1->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    sbStatusBarPanel1->setTextFormat(Qt::PlainText);
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    statusBar()->addWidget(sbStatusBarPanel1, 1);
}

void frmMain::setCoordText(const QString& text) {
    if (txtCoord) txtCoord->setText(text);
}

void frmMain::setStatusText(const QString& text) { sbStatusBarPanel1->setText(text); }

QSize frmMain::clientSizePixels() const {
    const QSize viewport = mdi->viewport()->size();
    // Before the window is shown its area has no size yet: use the screen's.
    if (viewport.width() < 100 || viewport.height() < 100) return platform::screen().sizePixels();
    return viewport;
}

frmDocument* frmMain::activeDocument() const {
    // The current child stays current while another program has the focus.
    QMdiSubWindow* sub = mdi->currentSubWindow();
    return sub ? qobject_cast<frmDocument*>(sub->widget()) : nullptr;
}

QWidget* frmMain::activeChild() const {
    QMdiSubWindow* sub = mdi->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

QMdiSubWindow* frmMain::addChildWindow(QWidget* child, Qt::WindowFlags flags) {
    QMdiSubWindow* sub = mdi->addSubWindow(child, flags);
    // The toolkit gives the window's Close the desktop's close keys, Ctrl+W among them, which
    // a menu item of the main window has.
    if (QMenu* menu = sub->systemMenu())
        for (QAction* a : menu->actions())
            if (a->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close))
                a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    return sub;
}

void frmMain::activateDocument(frmDocument* document) {
    if (!document) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(document->parentWidget())) mdi->setActiveSubWindow(sub);
}

void frmMain::zoomFollowed(int pane, float x, float y) { zoomView->follow(pane, x, y); }

void frmMain::documentClosed() {
    if (!documents().isEmpty()) return;
    if (zoomView) zoomView->clear();
    setCoordText(QString());
}

void frmMain::pauseZoomView(bool paused) {
    if (zoomView) zoomView->pause(paused);
}

bool frmMain::endShapeCreation() {
    if (!state.CreatingShape) return false;
    state.CreatingShape = false;
    return true;
}

void frmMain::requestZoomRefresh() {
    if (zoomView) zoomView->requestRefresh();
}

QList<frmDocument*> frmMain::documents() const {
    QList<frmDocument*> out;
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* doc = qobject_cast<frmDocument*>(sub->widget())) out << doc;
    return out;
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void frmMain::MDIForm_Resize() {
    if (!txtCoord) return;
    const QSize outer = frameGeometry().size();
    txtCoord->setText(QString::number(static_cast<float>(outer.width()), 'g', 7) + QStringLiteral(" x ") +
                      QString::number(static_cast<float>(outer.height()), 'g', 7));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdi->viewport() && event->type() == QEvent::MouseButtonPress) MDIForm_Click();
    if (watched == txtCoord && event->type() == QEvent::MouseButtonPress)
        return txtCoord_MouseDown(static_cast<QMouseEvent*>(event)->modifiers());
    if (event->type() == QEvent::FocusIn)
        for (std::size_t k = 0; k < Slider17.size(); ++k)
            if (watched == Slider17[k]) Slider17_GotFocus(static_cast<int>(k));
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::MDIForm_Click() {
    frmDocument* doc = activeDocument();
    if (doc) doc->SelectNone();
}

}  // namespace tintforge

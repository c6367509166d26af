#pragma once
// A designer whose document shows three drawn objects, with the mouse and keys on its canvas as
// the window system delivers them.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_file.h"
#include "designer_fixture.h"

class CanvasWindow : public DesignerFixture {
protected:
    // A default template with three objects: 1 "One" at (40, 10), 2 "Two" at (100, 50), 3 at (5, 5).
    tintforge::frmMain& startWithObjects() {
        documents::TemplateDocument t;
        const struct {
            int left, top, width, height;
            const char* caption;
        } objects[] = {{40, 10, 20, 10, "One"}, {100, 50, 30, 20, "Two"}, {5, 5, 10, 10, "Three"}};
        for (const auto& o : objects) {
            const int k = t.NewObject();
            t.object(k).lblText.caption = QString::fromLatin1(o.caption);
            t.placeObject(k, o.left, o.left + o.width, o.top, o.top + o.height);
        }
        folder.write("default.tpl", documents::templateFileBytes(t, {4, 160, 200, 1}));
        tintforge::frmMain& w = start();
        doc = w.activeDocument();
        canvas = doc->findChild<QWidget*>(QStringLiteral("Picture1"));
        return w;
    }
    // The main window shown and active, its document's canvas holding the keyboard: shortcuts,
    // menus and focus changes then reach the canvas as on a desktop.
    tintforge::frmMain& startShownWithObjects() {
        tintforge::frmMain& w = startWithObjects();
        w.show();
        w.activateWindow();
        w.activateDocument(doc);
        QApplication::processEvents();
        canvas->setFocus(Qt::OtherFocusReason);
        return w;
    }
    void select(std::vector<int> entries, int current) {
        doc->canvas.selList = std::move(entries);
        doc->model.ObjIndex = current;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false) {
        QKeyEvent e(QEvent::KeyPress, key, mods, QString(), autoRepeat);
        QApplication::sendEvent(canvas, &e);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false) {
        QKeyEvent e(QEvent::KeyRelease, key, mods, QString(), autoRepeat);
        QApplication::sendEvent(canvas, &e);
    }
    // The left button pressed, moved with it held, and let go on the canvas.
    void mouseDown(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::mousePress(canvas, Qt::LeftButton, mods, at); }
    void dragTo(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton, mods);
        QApplication::sendEvent(canvas, &move);
    }
    void mouseUp(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::mouseRelease(canvas, Qt::LeftButton, mods, at); }
    double left(int k) const { return doc->model.object(k).imgObject.left; }
    // A left click with the pointer tool at a canvas position.
    void click(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::mouseClick(canvas, Qt::LeftButton, mods, at); }
    bool handlesShown() const { return !doc->canvas.overlay().handles.empty(); }

    tintforge::frmDocument* doc = nullptr;
    QWidget* canvas = nullptr;
};

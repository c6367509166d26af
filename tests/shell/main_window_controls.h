/*
 * Finds the main window's widgets and actions by object name with findChild and throws
 * std::runtime_error when a name is absent, so a renamed control stops a test with a readable
 * error. control does the lookup; element and elements build names for numbered control arrays.
 * Two macros turn a name into a one-line accessor whose function name equals the object name.
 * Arrays whose names carry an underscore before the index, and panels whose object name differs
 * from the accessor, are written out by hand.
 */
#pragma once
// The designer main window's controls as the tests reach them: by the object names the window
// gives them, never through its members. A control that is missing fails the test.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <stdexcept>
#include <string>
#include <vector>

#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/swatch_panel.h"

namespace mainui {

template <class T>
T* control(const QObject& window, const QString& name) {
    // findChild searches all descendants recursively, so controls nested in toolbars, menus or
    // palettes are found too.
    T* found = window.findChild<T*>(name);
    // Throwing instead of returning null turns a missing name into a test error that names the
    // control, rather than a null dereference later.
    if (!found) throw std::runtime_error("the main window has no control named " + name.toStdString());
    return found;
}

// Element k of a control array, named "Name" followed by k (or by "_" and k).
template <class T>
T* element(const QObject& window, const char* name, int k, bool underscore = false) {
    // Example: name Slider17, k 1 and underscore true give Slider17_1; with underscore false the
    // result is Slider171.
    return control<T>(window, QString::fromLatin1(name) + (underscore ? QStringLiteral("_") : QString()) + QString::number(k));
}

// The whole array, elements 0 to count - 1.
template <class T>
std::vector<T*> elements(const QObject& window, const char* name, int count) {
    std::vector<T*> all;
    // Any missing element throws from element, so a partial array is never returned.
    for (int k = 0; k < count; ++k) all.push_back(element<T>(window, name, k));
    return all;
}

// #name stringifies the argument, so the accessor's name and the looked-up object name are always
// the same text.
#define MAINUI_CONTROL(Type, name) \
    inline Type* name(const tintforge::frmMain& w) { return control<Type>(w, QStringLiteral(#name)); }
// These array accessors never insert the underscore; the names that need one use the hand-written
// functions below.
#define MAINUI_ARRAY(Type, name) \
    inline Type* name(const tintforge::frmMain& w, int k) { return element<Type>(w, #name, k); }

MAINUI_CONTROL(QMdiArea, mdi)
MAINUI_CONTROL(QLabel, sbStatusBarPanel1)
MAINUI_CONTROL(QLineEdit, txtCoord)
MAINUI_CONTROL(QToolBar, tbToolBar)
MAINUI_CONTROL(QToolBar, tbDrawing)
MAINUI_CONTROL(QComboBox, Combo1)
MAINUI_CONTROL(QComboBox, Combo2)
MAINUI_CONTROL(QTimer, Timer1)
MAINUI_CONTROL(QMenu, SkinBtnMenu)
MAINUI_CONTROL(QSlider, Slider16)
MAINUI_CONTROL(QLabel, Label20)
MAINUI_CONTROL(QSlider, Slider18)
MAINUI_CONTROL(QLabel, Label33)
MAINUI_CONTROL(QLineEdit, Text2)
MAINUI_CONTROL(QLabel, imgZoom)
MAINUI_CONTROL(QAction, mnuEditUndo)
MAINUI_CONTROL(QAction, mnuRedo)
MAINUI_CONTROL(QAction, mnuFileExit)
MAINUI_CONTROL(QAction, mnuLast30)
MAINUI_CONTROL(QAction, mnuAutoTex)
MAINUI_CONTROL(QAction, mnuTogFontSmt)
MAINUI_ARRAY(QWidget, CoBlock)
MAINUI_ARRAY(QLabel, lblColor)
MAINUI_ARRAY(QAction, mnuView)
MAINUI_ARRAY(QAction, mnuTexStyle)
MAINUI_ARRAY(QAction, mnuUseButtons)
MAINUI_ARRAY(QAction, mnuFileMRU)
MAINUI_ARRAY(QAction, mnuEffectsMRU)
MAINUI_ARRAY(QAction, mnuLevs)

#undef MAINUI_CONTROL
#undef MAINUI_ARRAY

inline QSlider* Slider17(const tintforge::frmMain& w, int k) { return element<QSlider>(w, "Slider17", k, true); }
// Like Slider17, the Label29 elements carry an underscore before the index: Label29_0, Label29_1
// and so on.
inline QLabel* Label29(const tintforge::frmMain& w, int k) { return element<QLabel>(w, "Label29", k, true); }
// The palette bar's object name is ConBar, not its accessor's name, so the lookup is written out.
inline tintforge::PaletteBar* paletteBar(const tintforge::frmMain& w) { return control<tintforge::PaletteBar>(w, QStringLiteral("ConBar")); }
inline tintforge::EffectPanel* effectPanel(const tintforge::frmMain& w) { return control<tintforge::EffectPanel>(w, QStringLiteral("EffectPanel")); }
inline tintforge::SwatchPanel* swatchPanel(const tintforge::frmMain& w) { return control<tintforge::SwatchPanel>(w, QStringLiteral("SwatchPanel")); }

// The Effects-folder entries of the Effects menu, mnuEffect(0) onwards.
inline std::vector<QAction*> mnuEffect(const tintforge::frmMain& w) {
    // Names are tried from index 0 upward until the first missing one. The count is not fixed, a
    // gap ends the list, and a missing name does not throw.
    std::vector<QAction*> entries;
    while (auto* entry = w.findChild<QAction*>(QStringLiteral("mnuEffect%1").arg(entries.size()))) entries.push_back(entry);
    return entries;
}

}  // namespace mainui

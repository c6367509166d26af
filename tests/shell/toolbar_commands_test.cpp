/*
 * Drives the main window through DesignerFixture and checks that its toolbars, menus and palettes
 * are wired up: every enabled item has a listener, render commands change the document's Output
 * layer (layer 3), a texture import tiles into layer 2, and the drawing tools follow the active
 * document. File dialogs are answered from the fixture's scripted answers, and each dialog or
 * message the window raises is recorded for checking. Most render checks first fill layer 3 with
 * one flat colour, so a command passes only if it draws into that layer.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/render/render_pipeline.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/pixel_kit.h"
#include "support/qt_messages.h"

using namespace tintforge;

namespace {

// What a control or menu item is connected to: a control nothing listens to does nothing.
// The count is asked through QObject's own member, reached as a derived class may name it.
struct Listeners : QObject {
    // receivers is protected in QObject; naming it through this derived class passes the access
    // check, and the pointer it yields is still a QObject member, so it can be called on any
    // object. The signal must be passed in the SIGNAL macro's form.
    static int of(const QObject* o, const char* signal) {
        int (QObject::*const receiversOf)(const char*) const = &Listeners::receivers;
        return (o->*receiversOf)(signal);
    }
};

// Every item under a menu, submenus' items included, separators and submenu headings left out.
void collectItems(const QMenu* menu, QList<QAction*>& out) {
    // Recurses into submenus so that nested items are checked like top-level ones; a submenu
    // heading only opens its menu.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            collectItems(a->menu(), out);
            continue;
        }
        out << a;
    }
}

// Starts from the menu bar's own actions; top-level entries that have no menu are skipped.
QList<QAction*> menuItems(const frmMain& w) {
    QList<QAction*> out;
    for (QAction* top : w.menuBar()->actions())
        if (top->menu()) collectItems(top->menu(), out);
    return out;
}

QToolButton* button(const frmMain& w, const char* key) { return w.toolButton(QString::fromLatin1(key)); }

}  // namespace

using ToolbarCommands = DesignerFixture;

TEST_F(ToolbarCommands, ButtonsShowTheirPicturesAndTips) {
    frmMain& w = start();
    struct Row {
        const char* key;
        const char* tip;
    };
    // Each key names a toolbar button; every one of them must be icon-only, with its tip carrying
    // the text.
    const Row rows[] = {{"FileNew", "New Skin"},           {"TemplateBrowse", "Open Template Browser"},
                        {"Go", "Repeat Last Render"},      {"SkinBtn", "Render Buttons: Up Position"},
                        {"BrisvanMenu", "Export to Dozudar Brisvan"}, {"Pointer", "Select Objects"},
                        {"DrawBorder", "Draw Border"},     {"ReTemplate", "Restore Template from File"}};
    for (const Row& r : rows) {
        QToolButton* b = button(w, r.key);
        ASSERT_TRUE(b) << r.key;
        EXPECT_EQ(b->toolTip(), r.tip);
        EXPECT_FALSE(b->icon().isNull()) << r.key << " shows a picture";
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << r.key;
    }
    int named = 0;
    // Toolbar parts that Qt creates itself carry names starting with qt_ and are not counted; the
    // two bars together must hold 46 named buttons.
    for (QToolBar* bar : {mainui::tbToolBar(w), mainui::tbDrawing(w)})
        for (QToolButton* b : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            named += !b->objectName().startsWith("qt_");
    EXPECT_EQ(named, 23 + 23);
}

TEST_F(ToolbarCommands, EveryEnabledMenuItemAndButtonDoesSomething) {
    frmMain& w = start();
    for (QAction* a : menuItems(w)) {
        // Disabled, hidden and captionless items are left out, since nothing can trigger them.
        if (!a->isEnabled() || !a->isVisible() || a->text().isEmpty()) continue;
        EXPECT_GT(Listeners::of(a, SIGNAL(triggered(bool))), 0) << a->text().toStdString();
    }
    for (QToolBar* bar : {mainui::tbToolBar(w), mainui::tbDrawing(w)})
        for (QToolButton* b : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (b->objectName().startsWith("qt_") || !b->isEnabled()) continue;
            // A button whose press only pops up its list needs no clicked listener and is skipped
            // whole, its list included.
            if (b->popupMode() == QToolButton::InstantPopup && b->menu()) continue;  // opens its list
            EXPECT_GT(Listeners::of(b, SIGNAL(clicked(bool))), 0) << b->objectName().toStdString();
            // For a split button the list entries are checked as well: each enabled entry must
            // have a triggered listener.
            if (QMenu* list = b->menu())
                for (QAction* entry : list->actions())
                    if (!entry->isSeparator() && entry->isEnabled()) {
                        EXPECT_GT(Listeners::of(entry, SIGNAL(triggered(bool))), 0) << entry->text().toStdString();
                    }
        }
}

TEST_F(ToolbarCommands, ViewMenuListsTheThreeBrowsersEnabled) {
    frmMain& w = start();
    for (const char* name : {"mnuEFXBrowse", "mnuTexBrowse", "mnuBrowse"}) {
        auto* a = w.findChild<QAction*>(name);
        ASSERT_TRUE(a) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    EXPECT_EQ(w.findChild<QAction*>("mnuEFXBrowse")->text(), "&Effects Browser");
    EXPECT_EQ(w.findChild<QAction*>("mnuTexBrowse")->text(), "Te&xture Browser");
    EXPECT_EQ(w.findChild<QAction*>("mnuBrowse")->text(), "Template &Browser");
    // The three browser buttons on the toolbar must be enabled as well.
    for (const char* key : {"TemplateBrowse", "EFXBrowse", "TexBrowse"}) EXPECT_TRUE(button(w, key)->isEnabled()) << key;
}

TEST_F(ToolbarCommands, RenderButtonsRendersSkinButtonsUpAndActive) {
    frmMain& w = start();
    QMenu* buttons = w.findChild<QMenu*>("mnuButtonsMenu");
    ASSERT_TRUE(buttons);
    QStringList captions;
    for (QAction* a : buttons->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Use &Skin Buttons", "Use D&ome Buttons", "Use &Gel Buttons", "&Up Buttons",
                                     "&Active Buttons", "&Down Buttons", "&Blank Buttons"}));
    frmDocument* doc = w.activeDocument();
    const QImage before = doc->Picture1(3);
    w.findChild<QAction*>("mnuButtons0")->trigger();
    EXPECT_NE(doc->Picture1(3), before) << "the buttons are rendered into the Output layer";
    EXPECT_EQ(doc->selectedTab(), 3);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);
    EXPECT_EQ(w.state.LastRenderSub, 0);
    EXPECT_TRUE(w.isEnabled());
    // Every state of every kind is offered, and each renders into the Output layer.
    for (int kind : {0, 1, 2}) {
        // Each kind turns SkinBtn into a split button; drop-down entries 5 to 8 are checked next
        // to menu states 0 to 3. Before each render, layer 3 is reset to white so that only a
        // command that draws can pass.
        w.mnuUseButtons_Click(kind);
        EXPECT_EQ(button(w, "SkinBtn")->popupMode(), QToolButton::MenuButtonPopup) << kind;
        for (int i = 0; i < 4; ++i) {
            QAction* item = w.findChild<QAction*>(QStringLiteral("mnuButtons%1").arg(i));
            EXPECT_TRUE(item->isEnabled()) << kind << "/" << i;
            EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("SkinBtnEntry%1").arg(i + 5))->isEnabled()) << kind << "/" << i;
            doc->setLayerPicture(3, testkit::solidImage(doc->Picture1(3).size(), Qt::white));
            const QImage white = doc->Picture1(3);
            item->trigger();
            EXPECT_NE(doc->Picture1(3), white) << kind << "/" << i;
        }
    }
}

// Form Area, Display, Flat Area and Text, in the Render menu and the SkinAll drop-down, render
// their region; the template tools are there for every document.
TEST_F(ToolbarCommands, OnePassCommandsRenderAndTheTemplateToolsAreOffered) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    // Maps a Render menu index to its SkinAll drop-down entry: index 2 is entry 3, and 5, 6, 7 are
    // entries 4, 5, 6; only these four slots are read.
    const int entry[] = {0, 0, 3, 0, 0, 4, 5, 6};
    for (int index : {2, 5, 6, 7}) {
        QAction* item = w.findChild<QAction*>(QStringLiteral("mnuRender%1").arg(index));
        EXPECT_TRUE(item->isEnabled()) << index;
        EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("SkinAllEntry%1").arg(entry[index]))->isEnabled()) << index;
        // Layer 3 is filled with one flat colour first, so the check fails unless the command
        // draws into it.
        doc->setLayerPicture(3, testkit::solidImage(doc->Picture1(3).size(), QColor(1, 2, 3)));
        const QImage blank = doc->Picture1(3);
        item->trigger();
        EXPECT_NE(doc->Picture1(3), blank) << index;
    }
    for (const char* item : {"mnuTextDown", "mnuKeyConvert", "mnuPatnCheck"})
        EXPECT_TRUE(w.findChild<QAction*>(item)->isEnabled()) << item;
    // The captions of the menu that holds an item, separators as "-".
    const auto menuAround = [&w](const char* item) {
        QStringList captions;
        for (QObject* o : w.findChild<QAction*>(item)->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                for (QAction* a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    };
    const QStringList tools = menuAround("mnuAutoTextDown");
    const qsizetype at = tools.indexOf("Auto Text &Down");
    ASSERT_GE(at, 0);
    // The comparison starts at Auto Text Down, so entries above it are not compared.
    EXPECT_EQ(tools.mid(at, 4), (QStringList{"Auto Text &Down", "&Transpose Text Down Now", "-", "Render &Tools"}));
    EXPECT_EQ(menuAround("mnuKeyConvert"),
              (QStringList{"Set Colors to &Midtone", "C&onvert Key Colors...", "&Pattern Check", "&Copy Texture Color"}));
}

TEST_F(ToolbarCommands, SkinBtnAndRepeatRenderTheButtons) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    QImage before = doc->Picture1(3);
    // Picking the Active Buttons entry renders at once and leaves the button showing that choice,
    // both as its drop-down entry and in its tip.
    w.tbSkinButtonMenuClick("SkinBtn", 6, "Active Buttons");
    EXPECT_EQ(w.dropDownEntry("SkinBtn"), 1);
    EXPECT_EQ(button(w, "SkinBtn")->toolTip(), "Render: Active Buttons");
    EXPECT_NE(doc->Picture1(3), before);
    // Opening Render > Buttons records 3: the repeat renders the last buttons state again.
    w.mnuRender_Click(3);
    ASSERT_TRUE(button(w, "Go")->isEnabled());
    doc->setLayerPicture(3, testkit::solidImage(doc->Picture1(3).size(), Qt::white));
    before = doc->Picture1(3);
    w.tbToolBar_ButtonClick("Go");
    EXPECT_NE(doc->Picture1(3), before);
    // Every buttons state can be repeated.
    w.state.LastRenderSub = 3;
    w.mnuRender_Click(3);
    EXPECT_TRUE(button(w, "Go")->isEnabled());
    w.mnuRender_Click(4);
    EXPECT_FALSE(button(w, "Go")->isEnabled()) << "opening Accents records a repeat that does nothing";
    w.mnuRender_Click(2);
    EXPECT_TRUE(button(w, "Go")->isEnabled());
}

TEST_F(ToolbarCommands, ImportTextureTilesThePictureAndSwitchesAutoTextureOff) {
    // Each pixel gets its own colour from x and y (x*4 and y*4 stay below 256), so a sampled pixel
    // shows which tile position it came from.
    QImage tile(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) tile.setPixel(x, y, qRgb(x * 4, y * 4, 90));
    const QString path = folder.file("tile.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, tile));
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    mainui::mnuAutoTex(w)->setChecked(true);
    // The next file dialog the window opens is answered with this path.
    scripted.ui.fileAnswers = {path};
    mainui::effectPanel(w)->Command9->click();
    const QImage texture = doc->Picture1(2);
    // The texture repeats the tile every 64 pixels: 70 mod 64 = 6 and 130 mod 64 = 2, so those
    // texture pixels must equal tile pixels (6,6) and (3,2).
    EXPECT_EQ(texture.pixel(70, 70), tile.pixel(6, 6));
    EXPECT_EQ(texture.pixel(3, 130), tile.pixel(3, 2));
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 2);
    EXPECT_FALSE(mainui::mnuAutoTex(w)->isChecked());
    // Two calls are recorded: the file dialog, then the message saying Auto-Texture was switched
    // off.
    ASSERT_EQ(scripted.ui.calls.size(), 2u);
    EXPECT_EQ(scripted.ui.calls[0].request.title, "Import Texture");
    EXPECT_EQ(scripted.ui.calls[1].text,
              "Auto-Texture has been switched off to prevent\nthe texture being over written when you render.");
    EXPECT_EQ(w.state.TextureImportFile, path);
    // Again with Auto Texture off: no message; Cancel tiles nothing but keeps the undo entry.
    scripted.ui.calls.clear();
    w.findChild<QAction*>("mnuImportTex")->trigger();
    EXPECT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(doc->Picture1(2), texture);
    EXPECT_EQ(doc->undoStacks.imgUndo[1].layer, 2);
}

TEST_F(ToolbarCommands, PhotoControlDescriptionsRelabelThePalettes) {
    frmMain& w = start();
    // Each trigger flips the checked state and switches the caption of Label1(4) between the two
    // palette labels.
    QAction* photo = w.findChild<QAction*>("mnuShowPhoto");
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->isEnabled());
    photo->trigger();
    EXPECT_TRUE(photo->isChecked());
    EXPECT_EQ(mainui::effectPanel(w)->labelNamed("Label1(4)")->text(), " Border Shade");
    photo->trigger();
    EXPECT_FALSE(photo->isChecked());
    EXPECT_EQ(mainui::effectPanel(w)->labelNamed("Label1(4)")->text(), " Texture Rendering");
}

TEST_F(ToolbarCommands, ToolsFollowTheActiveDocument) {
    const QString path = folder.file("photo.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, testkit::solidImage({50, 40}, QColor(10, 200, 30))));
    frmMain& w = start();
    frmDocument* drawn = w.activeDocument();
    drawn->model.prototype().lblText.fontName = "Courier New";
    drawn->model.prototype().lblText.fontSize = 18;
    drawn->model.prototype().lblText.fontBold = true;
    drawn->model.prototype().lblText.caption = "Prototype";
    drawn->model.prototype().lblText.margin = 11;
    // The font box is refilled with a known list so that the prototype's font can be found and
    // selected.
    mainui::Combo2(w)->clear();
    mainui::Combo2(w)->addItems({"Arial", "Courier New", "Times New Roman"});
    // The sync shows the prototype's font, size, caption, margin and bold setting in the tool
    // controls, and for this drawn template the Pointer tool is chosen.
    w.AssertDrawTools();
    EXPECT_EQ(mainui::Combo2(w)->currentText(), "Courier New");
    EXPECT_EQ(mainui::Combo1(w)->currentText(), "18");
    EXPECT_EQ(mainui::Text2(w)->text(), "Prototype");
    EXPECT_EQ(mainui::Slider18(w)->value(), 11);
    EXPECT_TRUE(button(w, "Bold")->isChecked());
    EXPECT_TRUE(button(w, "Pointer")->isChecked());
    EXPECT_TRUE(mainui::Combo1(w)->isEnabled());
    EXPECT_EQ(drawn->Loadin, 0) << "loading flag restored after the sync";

    scripted.ui.fileAnswers = {path};
    // Opening the bitmap adds a second document of template type 1, which gets the Sample Pixel
    // tool and no bold.
    w.mnuFileOpen_Click();
    frmDocument* picture = w.activeDocument();
    ASSERT_NE(picture, drawn);
    ASSERT_EQ(picture->model.TemplateType, 1);
    EXPECT_FALSE(button(w, "Bold")->isChecked());
    EXPECT_TRUE(button(w, "SamplePixel")->isChecked());
    EXPECT_FALSE(button(w, "Pointer")->isChecked());
    // The font boxes and the caption box keep what they showed, whatever the picture's own.
    mainui::Combo2(w)->setCurrentIndex(0);
    mainui::Text2(w)->setText("typed");
    w.AssertDrawTools();
    EXPECT_EQ(mainui::Combo2(w)->currentText(), "Arial");
    EXPECT_EQ(mainui::Text2(w)->text(), "typed");
    EXPECT_TRUE(mainui::Combo2(w)->isEnabled());

    drawn->model.prototype().lblText.fontName = "Times New Roman";
    // Activating the drawn document runs the sync again: its changed prototype font shows, and the
    // caption box returns to the prototype's text.
    w.activateDocument(drawn);
    EXPECT_EQ(mainui::Combo2(w)->currentText(), "Times New Roman");
    EXPECT_EQ(mainui::Text2(w)->text(), "Prototype");
    EXPECT_TRUE(button(w, "Bold")->isChecked());
    // Sample Pixel, the picture's tool, is disabled on a drawn Template layer: the pointer instead.
    EXPECT_TRUE(button(w, "Pointer")->isChecked());
    EXPECT_FALSE(button(w, "SamplePixel")->isChecked());
    EXPECT_EQ(w.state.DrawTool, 1);
}

TEST_F(ToolbarCommands, FontBoxesEditTheCurrentObject) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    ASSERT_GE(doc->model.ObjCnt(), 1);
    // Object 1 is made current, so edits in the boxes go to that object rather than to the
    // prototype.
    doc->model.ObjIndex = 1;
    mainui::Combo1(w)->setEditText("24");
    EXPECT_EQ(doc->model.object(1).lblText.fontSize, 24);
    // A size of 600 is rejected: the object gets 8 and the box is rewritten to show it.
    mainui::Combo1(w)->setEditText("600");
    EXPECT_EQ(doc->model.object(1).lblText.fontSize, 8) << "too large: 8";
    EXPECT_EQ(mainui::Combo1(w)->currentText(), "8");
    mainui::Text2(w)->setText("Play");
    EXPECT_EQ(doc->model.object(1).lblText.caption, "Play");
    EXPECT_EQ(doc->Dirty, -1);
    mainui::Slider18(w)->setValue(3);
    EXPECT_EQ(doc->model.object(1).lblText.margin, 3);
    // The margin slider writes the object's margin, and Label33 shows the number.
    EXPECT_EQ(mainui::Label33(w)->text(), "3");
}

TEST_F(ToolbarCommands, EveryControlAndMenuItemHasAWhatsThisTopic) {
    frmMain& w = start();
    for (QAction* a : menuItems(w)) {
        if (a->text().isEmpty()) continue;
        EXPECT_FALSE(a->whatsThis().isEmpty()) << a->objectName().toStdString() << " " << a->text().toStdString();
    }
    int controls = 0;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // Unnamed parts of Qt's own widgets (scroll bars of a scroll area) and the parts of a
        // document window show the topic of the widget that holds them.
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        bool inDocument = false;
        // The walk goes all the way up, so a widget at any depth inside a document window counts.
        for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) inDocument |= qobject_cast<frmDocument*>(p) != nullptr;
        if (inDocument) continue;
        // Buttons, sliders, combo boxes and text fields count as controls, and so do widgets whose
        // names start with lblColor, CoBlock or Label1_.
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSlider*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QPlainTextEdit*>(c) || name.startsWith("lblColor") ||
                             name.startsWith("CoBlock") || name.startsWith("Label1_");
        // A line edit or other part inside a combo box shares the box's topic and is not counted.
        if (!control || (c->parentWidget() && qobject_cast<QComboBox*>(c->parentWidget()))) continue;
        ++controls;
        EXPECT_FALSE(c->whatsThis().isEmpty()) << name.toStdString() << " " << c->metaObject()->className() << " in "
                                               << c->parentWidget()->objectName().toStdString();
    }
    // More than 150 controls must be checked, so the loop cannot pass by skipping everything.
    EXPECT_GT(controls, 150);
    EXPECT_EQ(button(w, "Go")->whatsThis(), "Repeat Last Render: runs the last render command again.");
    EXPECT_EQ(w.findChild<QWidget*>("Slider19(0)")->whatsThis(),
              "Reflection, on the Surface Shine palette: drag to set the value; the number beside the caption shows it.");
    EXPECT_FALSE(w.activeDocument()->whatsThis().isEmpty());
}


TEST_F(ToolbarCommands, CollapsingAndExpandingPalettesWarnsOfNothing) {
    frmMain& w = start();
    // The window is shown and events are processed after each step, so layouts actually run and
    // any warning they produce reaches the recorder.
    w.show();
    QApplication::processEvents();
    testkit::QtMessageRecorder qt;
    for (int i : {3, 1, 11, 9, 3, 16}) {
        w.PalBtn_Click(i);
        QApplication::processEvents();
    }
    mainui::paletteBar(w)->mnuViewAll_Click(1);
    QApplication::processEvents();
    mainui::paletteBar(w)->mnuViewAll_Click(0);
    QApplication::processEvents();
    mainui::paletteBar(w)->mnuOrientation_Click(1);
    QApplication::processEvents();
    mainui::paletteBar(w)->mnuOrientation_Click(2);
    QApplication::processEvents();
    EXPECT_TRUE(qt.warnings.isEmpty()) << qt.warnings.join("\n").toStdString();
}

TEST_F(ToolbarCommands, PaletteCaptionsFitTheirLabels) {
    frmMain& w = start();
    int checked = 0;
    for (QWidget* block : mainui::elements<QWidget>(w, "CoBlock", 20)) {
        const QList<QWidget*> children = block->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* c : children) {
            // Hidden widgets are skipped, since their text is never drawn.
            if (c->isHidden()) continue;
            QString text;
            int room = c->width();
            if (auto* label = qobject_cast<QLabel*>(c)) {
                text = label->text();
                // A value read-out on the same row, right of the caption: the caption stops short of
                // the widest value it shows.
                for (QWidget* other : children) {
                    auto* value = qobject_cast<QLabel*>(other);
                    if (!value || value == label || !(value->alignment() & Qt::AlignRight)) continue;
                    if (value->x() <= label->x() || value->y() != label->y()) continue;
                    // The value label's right edge minus the width of "000" marks where a
                    // three-digit value starts: a right edge of 200 with "000" 21 px wide gives
                    // 179, so a caption at x 100 has 179 − 100 − 2 = 77 px.
                    const int valueStart = value->geometry().right() - QFontMetrics(value->font()).horizontalAdvance("000");
                    room = std::min(room, valueStart - label->x() - 2);
                }
            } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                // Mnemonic & marks are removed, because they are not drawn.
                text = button->text().remove('&');
                const int advance = QFontMetrics(button->font()).horizontalAdvance(text);
                // sizeHint minus the text width leaves what the button spends on its indicator and
                // padding; the caption gets the rest of the button's width.
                room = c->width() - (button->sizeHint().width() - advance);
            }
            if (text.trimmed().isEmpty()) continue;
            const QFontMetrics fm(c->font());
            ++checked;
            EXPECT_LE(fm.horizontalAdvance(text), room) << text.toStdString();
            // The text may be one pixel taller than the widget.
            EXPECT_LE(fm.height(), c->height() + 1) << text.toStdString();
        }
    }
    EXPECT_GT(checked, 80);
}

TEST_F(ToolbarCommands, TheToolSyncShowsAMarginWithoutWritingItBack) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    ASSERT_GE(doc->model.ObjCnt(), 1);
    // Margins outside 0 to 32 must show clamped on the slider while Label33 shows the stored
    // value, and the stored margin, Dirty and the undo list must stay untouched, for the prototype
    // and for object 1 alike.
    const struct {
        int current;  // 0 the prototype
        int margin;
        int slider;  // the slider offers 0 to 32
    } cases[] = {
        {1, 40, 32}, {0, 40, 32}, {1, 12, 12}, {0, -3, 0}, {1, 99, 32}, {1, 32, 32}, {0, 0, 0}, {1, 7, 7},
    };
    for (const auto& c : cases) {
        doc->model.ObjIndex = c.current;
        doc->model.object(c.current).lblText.margin = c.margin;
        // Dirty is reset before each sync, so any write by the sync shows up as a change.
        doc->Dirty = 0;
        // The undo count is taken before the sync, so a sync that pushed an undo step would be
        // caught.
        const std::size_t undoSteps = static_cast<std::size_t>(doc->lstObjUndo.size());
        w.AssertDrawTools();
        const std::string label = std::to_string(c.current) + " " + std::to_string(c.margin);
        EXPECT_EQ(doc->model.object(c.current).lblText.margin, c.margin) << label;
        EXPECT_EQ(doc->Dirty, 0) << label;
        EXPECT_EQ(static_cast<std::size_t>(doc->lstObjUndo.size()), undoSteps) << label;
        EXPECT_EQ(mainui::Slider18(w)->value(), c.slider) << label;
        EXPECT_EQ(mainui::Label33(w)->text(), QString::number(c.margin)) << label;
    }
    // The user's own move still writes the margin.
    doc->model.ObjIndex = 1;
    mainui::Slider18(w)->setValue(5);
    EXPECT_EQ(doc->model.object(1).lblText.margin, 5);
    EXPECT_EQ(doc->Dirty, -1);
}

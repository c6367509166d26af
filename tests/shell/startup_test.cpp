/*
 * Checks the designer's start-up through DesignerFixture::start(), which builds frmMain in the
 * fixture's scratch program folder and returns it. Each test then reads the window's RunState, its
 * documents, menus and palette controls through the mainui accessors. The cases cover the values
 * RunState holds before and after the load, folder creation, the palette order table, tooltips,
 * the font box, files named on the command line, the splash timer that opens the tip and guide,
 * resizing, document numbering and the shipped effects. Splash tests fire Timer1_Timer by hand,
 * then call processEvents so queued window opens and deletions take effect before the checks.
 */
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cctype>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_file.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer/shell/frm_splash.h"
#include "designer_fixture.h"
#include "main_window_controls.h"

using namespace tintforge;

TEST(RunStateStart, ValuesBeforeTheLoad) {
    const RunState s;
    EXPECT_EQ(s.ShowTips, 1);
    EXPECT_EQ(s.DrawTool, 1);
    EXPECT_EQ(s.NewShapeKind, 0);
    EXPECT_EQ(s.DoTexStyle, "Speckle");
    EXPECT_FALSE(s.FirstRun);
    EXPECT_EQ(s.LastRender, 0);
    // The static_assert pins field widths at build time: UndoLevels and TwipsPerPixel are two
    // bytes each and BMPDir is exactly a QString, so changing one of these types breaks the build,
    // not a run.
    static_assert(sizeof(s.UndoLevels) == 2 && sizeof(s.BMPDir) == sizeof(QString) && sizeof(s.TwipsPerPixel) == 2);
}

// A start with no command line opens exactly one untitled document, numbered 1, not dirty and not
// loading, and points EFXFile at default.efx in the program folder rather than the user's folders.
TEST_F(DesignerFixture, PlainStartOpensSkinOneAndGreets) {
    frmMain& w = start();
    const auto docs = w.documents();
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0]->Caption(), "Skin 1");
    EXPECT_EQ(docs[0]->documentNumber, 1);
    EXPECT_EQ(docs[0]->Dirty, 0);
    EXPECT_EQ(docs[0]->Loadin, 0);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Welcome - Tintforge Ver. 4.0");
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.state.EFXFile, folder.path() + "/default.efx");
}

TEST_F(DesignerFixture, LoadSetsItsValuesInOrder) {
    frmMain& w = start();
    const RunState& s = w.state;
    EXPECT_EQ(s.TwipsPerPixel, 15);
    // The three user folders lie under the program folder and end in a slash, so callers append a
    // file name directly.
    EXPECT_EQ(s.TPLDir, folder.path() + "/Templates/");
    EXPECT_EQ(s.BMPDir, folder.path() + "/Exports/");
    EXPECT_EQ(s.EFXDir, folder.path() + "/Effects/");
    EXPECT_TRUE(s.TempDir.endsWith('/'));
    EXPECT_TRUE(QFileInfo(s.TempDir).isDir());
    // The mask 0x0777 keeps the user, group and other bits and drops the owner bits that Qt sets
    // beside the user ones; requiring exactly the three user bits means group and others get no
    // access at all.
    EXPECT_EQ(QFile::permissions(s.TempDir) & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)
        << "a folder of this process only";
    EXPECT_NE(QDir(s.TempDir).absolutePath(), QDir::tempPath());
    // The Effects folder was just created and is empty, so every Effects menu entry must stay
    // hidden.
    for (const QAction* entry : mainui::mnuEffect(w)) EXPECT_FALSE(entry->isVisible()) << "an empty Effects folder lists nothing";
    // These two maxima, 1024 and 1280, match the height and width of the 1280 by 1024 screen that
    // the first-start test checks windows against.
    EXPECT_EQ(mainui::Slider17(w, 0)->maximum(), 1024);
    EXPECT_EQ(mainui::Slider17(w, 1)->maximum(), 1280);
    // The toolbars follow the first document: the size of the shipped template's prototype.
    EXPECT_EQ(mainui::Combo1(w)->currentText(), "12");
    // No settings file yet: a first start.
    EXPECT_TRUE(s.FirstRun);
    EXPECT_EQ(s.UndoLevels, 5);
    // The pending undo level starts equal to the active one, so nothing changes until the user
    // picks a new value.
    EXPECT_EQ(s.UndoLevelsNext, s.UndoLevels);
    EXPECT_EQ(s.JPEGQuality, 90);
    // Each palette remembers its expanded height; those the first start keeps collapsed show their header only.
    const int designed[20] = {225, 189, 109, 105, 97, 105, 129, 97, 121, 225, 137, 137, 189, 177, 137, 229, 166, 149, 209, 141};
    const int shown[20] = {18, 189, 109, 18, 18, 18, 129, 97, 18, 18, 18, 137, 18, 18, 18, 18, 166, 18, 18, 141};
    for (std::size_t palette = 0; palette < 20; ++palette) {
        // paletteBar takes an int index while CoBlock takes the size_t, hence the cast here only.
        EXPECT_EQ(mainui::paletteBar(w)->expandedHeight(static_cast<int>(palette)), designed[palette]) << palette;
        EXPECT_EQ(mainui::paletteBar(w)->paletteExpanded(static_cast<int>(palette)), designed[palette] == shown[palette]) << palette;
        EXPECT_EQ(mainui::CoBlock(w, palette)->height(), shown[palette]) << palette;
    }
}

// Templates is made beforehand and holds a file. Start must create the two missing folders and
// must not empty the present one, so the file's bytes survive.
TEST_F(DesignerFixture, ProgramFoldersAreMadeWhenMissingAndLeftAloneWhenPresent) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("Templates"));
    folder.write("Templates/mine.tpl", "kept");
    start();
    for (const char* sub : {"Templates", "Exports", "Effects"})
        EXPECT_TRUE(QFileInfo(folder.file(sub)).isDir()) << sub;
    EXPECT_EQ(testkit::TempFolder::read(folder.file("Templates/mine.tpl")), QByteArray("kept"));
}

// View menu entry i names the palette at position i, and paletteAtPosition and positionOfPalette
// invert each other. Position 0 holds palette 1, which the first start keeps expanded, so its
// entry is checked. Palette 0 sits at position 8 and is collapsed, so entry 8 is unchecked.
TEST_F(DesignerFixture, PaletteMenuAndTagsFollowTheOrderTable) {
    frmMain& w = start();
    EXPECT_EQ(mainui::mnuView(w, 0)->text(), "Skin Rendering");
    EXPECT_TRUE(mainui::mnuView(w, 0)->isChecked());
    EXPECT_EQ(mainui::paletteBar(w)->paletteAtPosition(0), 1);
    EXPECT_EQ(mainui::paletteBar(w)->positionOfPalette(1), 0);
    EXPECT_EQ(mainui::mnuView(w, 8)->text(), "Color Variance");
    EXPECT_FALSE(mainui::mnuView(w, 8)->isChecked());
    EXPECT_EQ(mainui::paletteBar(w)->positionOfPalette(0), 8);
    EXPECT_EQ(mainui::mnuView(w, 19)->text(), "Effects Notes");
    // The help context is kept as a dynamic property on the action, not as a field.
    EXPECT_EQ(mainui::mnuView(w, 19)->property("HelpContextID").toInt(), 114);
}

TEST_F(DesignerFixture, SwatchTooltipsNameTheirArea) {
    frmMain& w = start();
    EXPECT_EQ(mainui::lblColor(w, 0)->toolTip(), "Color of the area to turn into Form Area");
    EXPECT_EQ(mainui::lblColor(w, 5)->toolTip(), "Color of the area to turn into Glow-Text");
    EXPECT_EQ(mainui::lblColor(w, 7)->toolTip(), "Color of the area to render the Buttons in");
    // Swatch 11 carries a generic right-click hint instead of naming an area.
    EXPECT_EQ(mainui::lblColor(w, 11)->toolTip(), "Color, right-click to set.");
    EXPECT_EQ(mainui::imgZoom(w)->toolTip(), "Zoomed view of Skin/ Preview of Rendering");
}

// The font box lists the screen's fonts, sorted, and selects Arial, the font new shapes save;
// a screen without it still lists it.
TEST_F(DesignerFixture, FontBoxSelectsArialListedOrNot) {
    {
        // The fixture's default screen lists three fonts, Arial among them, and Arial sorts first.
        frmMain& w = start();
        EXPECT_EQ(mainui::Combo2(w)->currentText(), "Arial");
        EXPECT_EQ(mainui::Combo2(w)->itemText(0), "Arial");
        EXPECT_EQ(mainui::Combo2(w)->count(), 3);
    }
    // Restarting the fixture inside one test gives a fresh designer. The font list must be set
    // after SetUp and before start, because start reads it.
    TearDown();
    SetUp();
    fixedScreen.screen.fonts = {"Verdana", "Courier New", "Tahoma"};
    frmMain& w = start();
    EXPECT_EQ(mainui::Combo2(w)->currentText(), "Arial");
    // Arial is added to a screen list that lacks it, and the merged list is sorted again, so Arial
    // comes before Courier New.
    EXPECT_EQ(w.fontNames(), (QStringList{"Arial", "Courier New", "Tahoma", "Verdana"}));
}

// Selects which bytes contentBytes writes for a case. Missing writes no file at all.
enum class Content { Template, Bitmap, Gif, EffectsHeader, Missing };

struct OpenCase {
    const char* name;  // file in the program folder
    // When set, the path reaches start wrapped in double quotes.
    bool quoted;
    Content content;
    bool opensTemplate;   // the document shows the file
    bool becomesEffects;  // the file becomes the effects file
};
// GoogleTest calls this to print a parameter, so failure messages name the file instead of dumping
// raw bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// Template serialises a one-object document through the real writer. Bitmap and Gif both draw an 8
// x 6 red image, but Gif saves PNG bytes under a .gif name.
QByteArray contentBytes(Content c) {
    switch (c) {
    case Content::Template: {
        documents::TemplateDocument doc;
        doc.NewObject();
        doc.object(1).imgObject.left = 10;
        doc.object(1).imgObject.width = 40;
        doc.object(1).imgObject.height = 20;
        return documents::templateFileBytes(doc, {4, 120, 160, 1});
    }
    case Content::Bitmap:
    case Content::Gif: {
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, c == Content::Bitmap ? "BMP" : "PNG");
        return bytes;
    }
    // The same header is written as look.efx and as look.gif, and both rows expect an effects
    // file, so the bytes decide the outcome, not the extension.
    case Content::EffectsHeader: return "Tintforge Effects Setting File - 4.0.0\r\n";
    case Content::Missing: return {};
    }
    // Reached by no enumerator; it keeps compilers quiet about a missing return after the switch.
    return {};
}

class CommandLineStart : public DesignerFixture, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(CommandLineStart, EndsWithOneDocument) {
    const OpenCase& c = GetParam();
    // A Missing row only builds the path and never writes it, so start meets a file that does not
    // exist.
    const QString path = c.content == Content::Missing ? folder.file(c.name) : folder.write(c.name, contentBytes(c.content));
    // The quoted row's name holds a space, so start must strip the quotes before opening the file.
    frmMain& w = start(c.quoted ? '"' + path + '"' : path);
    ASSERT_EQ(w.documents().size(), 1);
    frmDocument* doc = w.documents()[0];
    if (c.opensTemplate) {
        EXPECT_EQ(doc->Caption(), QString("Skin - ") + c.name);
        // The document keeps the unquoted full path in its second file-name slot.
        EXPECT_EQ(doc->lblFileNames[1], path);
    } else {
        EXPECT_EQ(doc->Caption(), "Skin 1");
    }
    EXPECT_EQ(w.state.EFXFile, c.becomesEffects ? path : folder.path() + "/default.efx");
    // Only a file that could not be read is reported.
    const auto reported = std::count_if(startCalls.begin(), startCalls.end(), [&path](const auto& call) {
        return call.text == "Tintforge could not open the file:\n" + path;
    });
    EXPECT_EQ(reported, c.content == Content::Missing ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineStart,
                         ::testing::Values(OpenCase{"My Skin.TPL", true, Content::Template, true, false},
                                           OpenCase{"photo.bmp", false, Content::Bitmap, true, false},
                                           OpenCase{"picture.gif", false, Content::Gif, false, false},
                                           OpenCase{"look.efx", true, Content::EffectsHeader, false, true},
                                           OpenCase{"look.gif", false, Content::EffectsHeader, false, true},
                                           OpenCase{"missing.tpl", false, Content::Missing, false, false}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             // "My Skin.TPL" is named My_Skin_TPL
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores. The cast
                             // to unsigned char keeps std::isalnum defined for negative char
                             // values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// After start the splash's timer is running. Firing it by hand, then processing events, deletes
// the splash and opens the tip and the guide under the first-start defaults. With font smoothing
// unchecked, no smoothing call is made.
TEST_F(DesignerFixture, SplashTimerOpensTipAndGuideThenCloses) {
    frmMain& w = start();
    ASSERT_TRUE(designer.splash);
    EXPECT_TRUE(designer.splash->Timer1.isActive());
    designer.splash->Timer1_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(designer.splash);
    EXPECT_TRUE(w.findChild<QWidget*>("frmTip"));
    EXPECT_TRUE(w.findChild<QWidget*>("frmGetStart"));
    EXPECT_TRUE(w.fontSmoothCalls().isEmpty());
}

// At the first start the tip and the guide open together: neither hides the other, and both lie
// on the screen.
TEST_F(DesignerFixture, AtTheFirstStartTheGuideOpensBesideTheTip) {
    frmMain& w = start();
    ASSERT_TRUE(w.state.FirstRun);
    ASSERT_EQ(w.state.ShowTips, 1);
    designer.splash->Timer1_Timer();
    QApplication::processEvents();
    auto* tip = w.findChild<QWidget*>("frmTip");
    auto* guide = w.findChild<QWidget*>("frmGetStart");
    ASSERT_TRUE(tip && guide);
    ASSERT_TRUE(tip->isVisible() && guide->isVisible());
    // The stream prints both frame corners, so a failed overlap check shows where each window
    // landed.
    EXPECT_FALSE(tip->frameGeometry().intersects(guide->frameGeometry()))
        << tip->frameGeometry().x() << "," << tip->frameGeometry().y() << " and " << guide->frameGeometry().x() << ","
        << guide->frameGeometry().y();
    const QRect screen(0, 0, 1280, 1024);
    EXPECT_TRUE(screen.contains(tip->frameGeometry()));
    EXPECT_TRUE(screen.contains(guide->frameGeometry()));
}

// The splash is the first window: it is shown before the main window is built, and the main
// window's start-up work (tip, guide) still follows from the splash's timer.
TEST_F(DesignerFixture, SplashShowsBeforeTheMainWindowIsBuilt) {
    // The filter records only the first Show of the splash. At that moment it scans the top-level
    // widgets for an frmMain. It returns false so every event still reaches its target.
    struct SplashShown : QObject {
        bool shown = false;
        bool mainWindowBuilt = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmSplash") && !shown) {
                shown = true;
                for (QWidget* w : QApplication::topLevelWidgets()) mainWindowBuilt |= qobject_cast<frmMain*>(w) != nullptr;
            }
            return false;
        }
    } watch;
    // The filter is installed for the duration of start() only, so later events are not watched.
    qApp->installEventFilter(&watch);
    frmMain& w = start();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.shown);
    EXPECT_FALSE(watch.mainWindowBuilt);
    designer.splash->Timer1_Timer();
    QApplication::processEvents();
    EXPECT_TRUE(w.findChild<QWidget*>("frmTip"));
}

// The flags are changed after start but before the timer fires, which shows the timer reads them
// when it fires. Checking the smoothing menu makes the timer record a single smoothing call.
TEST_F(DesignerFixture, NoTipWhenSwitchedOffAndNoGuideAfterTheFirstStart) {
    frmMain& w = start();
    w.state.ShowTips = 0;
    w.state.FirstRun = false;
    mainui::mnuTogFontSmt(w)->setChecked(true);
    designer.splash->Timer1_Timer();
    QApplication::processEvents();
    EXPECT_FALSE(w.findChild<QWidget*>("frmTip"));
    EXPECT_FALSE(w.findChild<QWidget*>("frmGetStart"));
    EXPECT_EQ(w.fontSmoothCalls(), QList<int>{2});
}

TEST_F(DesignerFixture, ResizeShowsTheOuterSizeInPixels) {
    frmMain& w = start();
    // The window starts maximised, so it is made normal first or the resize would be ignored.
    w.showNormal();
    w.resize(900, 700);
    QApplication::processEvents();
    // Called directly so the label updates even if no resize event reaches the handler.
    w.MDIForm_Resize();
    // The offscreen platform frames a window with 2 pixels on every side.
    EXPECT_EQ(mainui::txtCoord(w)->text(), "904 x 704");
}

// Numbers count every document of the run and are never reused: after Skin 2 closes, the next new
// document is Skin 4, not Skin 2.
TEST_F(DesignerFixture, NewDocumentsAreNumberedForTheWholeRun) {
    frmMain& w = start();
    w.NewSkinDocument(true);
    w.NewSkinDocument(true);
    ASSERT_EQ(w.documents().size(), 3);
    w.documents()[1]->closeWindow();
    // Closing is deferred, so events are processed before the list is read again.
    QApplication::processEvents();
    w.NewSkinDocument(true);
    QStringList captions;
    for (auto* d : w.documents()) captions << d->Caption();
    EXPECT_EQ(captions, (QStringList{"Skin 1", "Skin 3", "Skin 4"}));
}

TEST_F(DesignerFixture, StartUpLoadsTheShippedEffectsIntoTheSwatches) {
    frmMain& w = start();
    // The shipped file's form area is grey 192 (line 20), its buttons blue (line 22), and its
    // base colour has red 96 (line 26: 9203808).
    EXPECT_EQ(mainui::swatchPanel(w)->colourFields().BACK_clr, 12632256);
    EXPECT_EQ(mainui::swatchPanel(w)->colourFields().BTN_clr, 16711680);
    // The third swatch holds the same value as the buttons' colour field.
    EXPECT_EQ(w.swatches()[2], 16711680u);
    EXPECT_EQ(mainui::swatchPanel(w)->colourFields().BseRed, 96.0f);
    EXPECT_EQ(w.windowTitle(), "Tintforge - Untitled Effects Settings");
    // Joining every recent-file entry gives an empty string only when all of them are empty.
    EXPECT_TRUE(w.MRUEffects.join("").isEmpty()) << "default.efx is never a recent file";
    // The template shows in the key colours the file gave.
    frmDocument* doc = w.activeDocument();
    EXPECT_EQ(doc->canvasView().pixel(5, 5), qRgb(192, 192, 192));
}

// Each help command opens its dialog once; a second click finds the open one, so each name occurs
// exactly once.
TEST_F(DesignerFixture, HelpOpensTheTipAndTheGuideOnceEach) {
    frmMain& w = start();
    w.mnuHelpTip_Click();
    w.mnuHelpTip_Click();
    w.mnuGetStart_Click();
    w.mnuGetStart_Click();
    EXPECT_EQ(w.findChildren<QDialog*>("frmTip").size(), 1);
    EXPECT_EQ(w.findChildren<QDialog*>("frmGetStart").size(), 1);
}

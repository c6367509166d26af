// Start-up: the main window's load in its fixed order, the command line and new documents.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSlider>
#include <QToolButton>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_object.h"
#include "designer/shell/command_line.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/palette_order.h"
#include "designer/program_info.h"
#include "designer/textures/effects_file.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/random_source.h"
#include "platform/screen.h"

namespace tintforge {

void frmMain::MDIForm_Load(const QString& commandText) {
    const QString folder = platform::programFolder();
    // Empty when the folder could not be made: object undo then records nothing.
    state.TempDir = platform::privateTempFolder();
    platform::randomSource().seedFromClock();
    lastEffectEntry_ = 0;
    paletteBar->recordExpandedHeights();

    paletteBar->applyPaletteOrder(paletteOrderRows());
    const auto items = paletteMenuItems(paletteBar->lstPalOrd);
    for (std::size_t i = 0; i < items.size() && i < mnuView.size(); ++i) {
        if (items[i].palette < 0) continue;
        mnuView[i]->setProperty("HelpContextID", 114);
        mnuView[i]->setText(items[i].caption);
        mnuView[i]->setChecked(items[i].checked);
    }

    QStringList fonts = platform::screen().fontFamilies();
    // The font every new shape names is listed even where the screen lacks it (its text is drawn
    // in a substitute): the box shows the name a template saves, and templates keep it.
    const QString newShapeFont = documents::designPrototype().lblText.fontName;
    if (!fonts.contains(newShapeFont)) fonts << newShapeFont;
    fonts.sort(Qt::CaseInsensitive);
    Combo2->clear();
    Combo2->addItems(fonts);
    const int arial = static_cast<int>(fonts.indexOf(QStringLiteral("Arial")));
    Combo2->setCurrentIndex(arial >= 0 ? arial : (fonts.isEmpty() ? -1 : 0));

    const QSize screenSize = platform::screen().sizePixels();
    Slider17[0]->setMaximum(screenSize.height());
    Slider17[1]->setMaximum(screenSize.width());
    ConBar->setFixedWidth(1);

    for (int i = 0; i <= 5; ++i)
        lblColor[i]->setToolTip(QStringLiteral("Color of the area to turn into ") + lblClrText[i]->text());
    for (int i = 6; i <= 9; ++i)
        lblColor[i]->setToolTip(QStringLiteral("Color of the area to render the ") + lblClrText[i]->text() +
                                QStringLiteral(" in"));
    imgZoom->setToolTip(picZoom->toolTip());

    state.NewShapeKind = 0;
    state.DoTexStyle = QStringLiteral("Speckle");

    // Restored placement just inside the screen; the window itself opens maximised.
    const int inset = std::max(1, 8 / std::max<int>(1, state.TwipsPerPixel));
    setGeometry(inset, inset, screenSize.width() - 2 * inset, screenSize.height() - 2 * inset);

    state.TPLDir = userFolder(QStringLiteral("Templates"));
    state.BMPDir = userFolder(QStringLiteral("Exports"));
    state.EFXDir = userFolder(QStringLiteral("Effects"));
    for (const QString& path : {state.TPLDir, state.BMPDir, state.EFXDir})
        if (!QFileInfo(path).isDir()) QDir().mkpath(path);
    state.DrawTool = 1;

    BuildToolbars();
    SkinPaletteHeaders();
    INI_Load();

    sbStatusBarPanel1->setText(QStringLiteral("Welcome - ") + kProgramTitle + QStringLiteral(" Ver. ") +
                               QString::number(kVersionMajor) + QLatin1Char('.') + QString::number(kVersionMinor));
    state.EFXFile = platform::joinPath(folder, QStringLiteral("default.efx"));
    EffectsFileLoad();
    ShowPaletteColors();
    PicPreview->move(picZoom->width(), PicPreview->y());
    ConBar->setAutoFillBackground(true);
    QPalette pal = ConBar->palette();
    pal.setColor(QPalette::Window, platform::screen().systemColor(platform::SystemColor::ButtonFace));
    ConBar->setPalette(pal);
    LoadEffectsMenu();
    assignWhatsThis();
    platform::pumpEvents();
    showMaximized();
    UTL_SizeConBar();
    runCommandLine(commandText);
    platform::pumpEvents();
}

void frmMain::runCommandLine(const QString& commandText) {
    const CommandLineAction action = parseCommandLine(commandText);
    switch (action.kind) {
    case CommandLineAction::NewDocument:
        NewSkinDocument(true);
        break;
    case CommandLineAction::OpenTemplate:
        FNC_FileOpen(0, action.name);
        // A file that could not be read opened no window: start with the default one.
        if (documents().isEmpty()) NewSkinDocument(true);
        break;
    case CommandLineAction::LoadEffects:
        // Only a file that reads as effects settings becomes the effects file; a picture or
        // anything else leaves the default in place.
        if (textures::isEffectsSettingsFile(action.name)) {
            state.EFXFile = action.name;
            EffectsFileLoad();
        }
        NewSkinDocument(true);
        break;
    }
}

}  // namespace tintforge

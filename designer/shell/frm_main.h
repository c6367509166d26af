#pragma once
// The designer's main window: the MDI parent of every document and browser window, owner of
// the run state, the menus, the toolbars and the tool-palette bar.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "designer/documents/document_host.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/run_state.h"
#include "designer/shell/window_arrange.h"
#include "designer/render/key_colors.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/textures/effects_file.h"
#include "designer/textures/tex_styles.h"
#include <memory>

class QAction;
class QImage;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QScrollBar;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;

namespace render::ui {
class RenderHost;
}

namespace tintforge {

class frmDocument;
struct DesignerSettings;
class ColourChooser;
class EffectPanel;
class SwatchPanel;

class frmMain : public QMainWindow, public DocumentHost, public PaletteBarHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    RunState state;

    // Start-up and shutdown.
    void MDIForm_Load(const QString& commandText);
    void MDIForm_Resize();
    void MDIForm_Click();
    void mnuFileExit_Click();
    // The tick of the splash window's start-up timer, after the main window has loaded.
    void startupTimerTick();
    // Help > "Tip of the &Day" and "&Getting Started".
    void mnuHelpTip_Click();
    void mnuGetStart_Click();

    // Documents.
    void NewSkinDocument(bool LoadDefault);
    // Opens a template or picture: Prompt 1 asks for the file, 0 opens `path` in a new window,
    // 2 and 3 read it into the active document (3: Reload).
    void FNC_FileOpen(int Prompt, QString path = QString());
    QList<frmDocument*> documents() const;

    // Settings, effects and palettes.
    void INI_Load();
    void INI_Save();
    void EffectsFileLoad();
    void ShowPaletteColors();
    void buildEffectsMenu();
    void mnuEffectsSet_Click();
    void mnuRevert_Click();
    void mnuSaveEffects_Click();
    void mnuFileSaveEffects_Click();
    void mnuEffectsMRU_Click(int Index);
    void SaveEffectsSettings(bool SaveAs);
    // Ticks the Effects-menu entry of the current effects file.
    void MarkCurrentEffect();
    void mnuEffect_Click(int Index);
    // "Tintforge could not find the file:" and the path.
    void reportMissingEffectsFile(const QString& path);
    std::vector<QAction*> mnuEffect;  // the Effects-folder entries; Tag of entry 0: the highest in use
    QAction* mnueffectbar2 = nullptr;
    QAction* mnuLast30 = nullptr;
    // The key and skin colour fields follow the swatches.
    void GetPaletteColors();
    void LoadEffectsMenu();
    void BuildToolbars();
    void SkinPaletteHeaders();
    void UTL_SizeConBar();
    void ScreenFontSmooth(int OnState);

    // DocumentHost
    int undoLevels() const override { return state.UndoLevels; }
    QString tempFolder() const override { return state.TempDir; }
    void setDrawTool(DocumentTool tool) override { state.DrawTool = static_cast<Integer>(tool); }
    bool endShapeCreation() override;
    void AssertDrawTools() override;
    void SaveImage() override;
    void setCoordText(const QString& text) override;
    QSize clientSizePixels() const override;
    frmDocument* activeDocument() const override;
    void activateDocument(frmDocument* document) override;
    void requestZoomRefresh() override;
    std::array<uint32_t, 24> swatches() const override;
    QStringList fontNames() const override;
    void setGridSpacingSlider(int spacing) override;
    bool writeTemplateFile(frmDocument& document, const QString& path, bool reportFailure) override;
    void zoomFollowed(int pane, float x, float y) override;
    void showDocumentSizes(int gridSpacing, QSize canvas) override;
    QTimer* Timer1 = nullptr;  // redraws the zoom view once when it fires
    void mnuWindowNewWindow_Click();
    // Window > Cascade, Tile Horizontal, Tile Vertical, Arrange Icons.
    void arrangeWindows(ArrangeMode mode);
    void setCanvasSizeSliders(int height, int width) override;

    // File commands.
    void mnuFileNew_Click();
    void mnuFileClose_Click();
    void mnuFileOpen_Click();
    void mnuFileMRU_Click(int Index);
    void mnuSaveImage_Click();
    void mnuFileSaveImage_Click();
    void mnuReTemplate_Click();
    void AddRecentTemplate(const QString& path);
    void SaveTemplateFile(const QString& TemplateFile, bool* ok = nullptr);
    void SaveTemplate(int ask);
    void SaveImageFile(int AskName);
    void mnuJPEGQual_Click();
    // Flattens the active drawn template into its Template picture (mode 1), or gives the
    // canvas as shown, grid included, for the zoom view (mode 2).
    QImage PrintScreen(int PrintMode);

    // Render commands.
    void mnuRender_Click(int Index);
    void mnuButtons_Click(int Index);
    void mnuEdgeMap_Click();
    void mnuTexStyle_Click(int Index);
    // NotAvailable when the style has no generator yet.
    textures::GenerateResult GenerateTexture(const raster::EffectSettings& settings);
    void repeatLastRender();
    // The main window active and the keyboard focus on the document, after a render.
    void focusDocument(frmDocument& doc);
    // Whether the command a repeat with these codes runs has its passes built.
    bool renderCommandBuilt(int lastRender, int lastRenderSub) const;
    // Render > Photo Render > "Photo Control Descriptions".
    void mnuShowPhoto_Click();
    // A click on a standard toolbar button itself, by its key.
    void tbToolBar_ButtonClick(const QString& key);
    // An entry chosen from a render drop-down of the standard toolbar (SkinAll, SkinBtn, SkinTex).
    void tbSkinButtonMenuClick(const QString& key, int item, const QString& text);
    QAction* mnuEdgeMap = nullptr;
    std::array<QAction*, 31> mnuTexStyle{};
    // The four working buffers and the frame every long pixel operation runs in.
    raster::RenderBuffers renderBuffers;
    raster::RenderJob& job();
    // The effect settings as the controls hold them now.
    raster::EffectSettings currentEffects() const;
    render::RenderColors renderColors() const;
    // The busy dialog and live preview of the render frame.
    raster::RenderView& renderView();
    void showBusyDialog();

    // Drawing palette sliders.
    void Slider17_Change(int Index);
    QSlider* Slider16 = nullptr;                // grid spacing
    QLabel* Label20 = nullptr;                  // its read-out
    std::array<QLabel*, 2> Label29{};           // canvas height and width read-outs

    // Controls other parts read by name.
    QMdiArea* mdi = nullptr;
    QLabel* sbStatusBarPanel1 = nullptr;
    QToolBar* tbToolBar = nullptr;
    QLineEdit* txtCoord = nullptr;
    QToolBar* tbDrawing = nullptr;
    QComboBox* Combo1 = nullptr;  // font size
    QComboBox* Combo2 = nullptr;  // font name
    QWidget* ConBar = nullptr;    // tool-palette bar
    PaletteBar* paletteBar = nullptr;
    EffectPanel* effectPanel = nullptr;
    SwatchPanel* swatchPanel = nullptr;
    // PaletteBarHost
    bool viewItemChecked(int position) const override;
    void setViewItemChecked(int position, bool checked) override;
    bool mainWindowMinimized() const override;
    bool mainWindowVisible() const override;
    int clientAreaHeightTwips() const override;
    void restoreMaximizedChild() override;
    void dockPaletteBar(int align) override;
    void checkOrientationItem(int Index) override;
    std::array<QWidget*, 20> CoBlock{};
    std::array<QWidget*, 20> PalBtn{};
    std::array<QLabel*, 20> PalTitle{};
    QStringList lstPalOrd;
    std::array<QAction*, 20> mnuView{};
    std::array<QLabel*, 24> lblColor{};
    std::array<QLabel*, 10> lblClrText{};
    std::array<QSlider*, 2> Slider17{};  // canvas height (0) and width (1)
    QString Slider17Tag;                 // "A" while a size change is applied
    QLabel* picZoom = nullptr;
    QLabel* imgZoom = nullptr;
    QLabel* PicPreview = nullptr;
    QMenu* mnuEffects = nullptr;
    QAction* mnuEffect0 = nullptr;
    QAction* mnuFileExit = nullptr;
    std::array<QAction*, 6> mnuFileMRU{};     // 1..5
    QAction* mnuFileBar5 = nullptr;
    std::array<QAction*, 6> mnuEffectsMRU{};  // 1..5
    QAction* mnuFileBar7 = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuViewToolBar = nullptr;
    QAction* mnuViewDrawing = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    std::array<QAction*, 3> mnuOrientation{};  // 1 Horizontal, 2 Vertical
    std::array<QAction*, 3> mnuUseButtons{};   // 0 skin, 1 dome, 2 gel
    QMenu* SkinBtnMenu = nullptr;              // drop-down of the SkinBtn toolbar button
    // The effect switches' menu items, in the order of raster::kEffectSwitches.
    std::array<QAction*, raster::kEffectSwitchCount> effectSwitches{};
    QAction* effectSwitch(bool raster::EffectSettings::* member) const {
        return effectSwitches.at(raster::effectSwitchIndex(member));
    }
    QAction* mnuTogFontSmt = nullptr;
    QAction* mnuScrFntSmt = nullptr;
    std::array<QAction*, 11> mnuLevs{};
    QScrollBar* HScroll1 = nullptr;  // zoom factor 2..20
    // Where the palette bar lies: 4 right edge, 2 bottom edge.
    int conBarAlign() const;
    void setConBarAlign(int align);

    // Menu commands.
    void mnuViewToolBar_Click();
    void mnuViewDrawing_Click();
    void mnuViewStatusBar_Click();
    void mnuUseButtons_Click(int Index);
    void mnuUseOpti_Click();
    void mnuTogFontSmt_Click();
    void mnuScrFntSmt_Click();
    void mnuLevs_Click(int Index);
    void PalBtn_Click(int Index);
    void Fnc_UndoMake(int OldImg);
    void mnuEditUndo_Click();
    void mnuRedo_Click();
    // Whether Undo (or Redo) would change the active document now.
    bool undoWouldAct(bool redo) const;
    void refreshRecentMenus();
    QStringList MRUFiles;
    QStringList MRUEffects;
    QString helpFile;
    // The splash window while start-up runs: the first-start question lowers it.
    QPointer<QWidget> splashWindow;

    // The toolbar button of a key, on either toolbar; null when none has it.
    QToolButton* toolButton(const QString& key) const;
    // A render drop-down's button shows the chosen entry's picture and names it in its tip.
    void setDropDownChoice(const QString& key, int entry, const QString& text);
    // Enables each command whose work is built and that the tool synchronisation allows.
    void applyCommandAvailability();
    // Whether the toolbar button or menu item of this name has its command built.
    bool commandBuilt(const QString& name) const;
    // Font boxes, caption box and margin slider: they edit the current object.
    void Combo1_Change();
    void Combo2_Click();
    void Text2_Change();
    void Slider18_Change();
    void Slider16_Change();
    QLineEdit* Text2 = nullptr;   // Shape Caption
    QSlider* Slider18 = nullptr;  // Text Margin
    QLabel* Label33 = nullptr;    // its read-out
    // Gives every control, palette and menu item without a What's This topic its topic.
    void assignWhatsThis();
    // Texture > Import Texture and the Texture Rendering palette's button.
    void mnuImportTex_Click();
    QAction* mnuShowPhoto = nullptr;

    // Counters the tests read: how often the settings were written and font smoothing switched.
    int settingsWriteCount() const { return settingsWrites_; }
    QList<int> fontSmoothCalls() const { return fontSmoothCalls_; }
    // The designer's own font-smoothing switch (text in pictures is never smoothed).
    bool fontSmoothingOn() const { return fontSmoothing_; }
    // Registers the template and effects file types with the desktop.
    void TintforgeAsst();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildFileMenu();
    void buildViewMenu();
    void buildToolsMenu();
    void applySettings(const DesignerSettings& settings);
    DesignerSettings currentSettings() const;
    void firstRunSetUp();
    void buildPaletteBar();
    void buildToolbarControls();
    void buildRenderMenu();
    void buildPhotoRenderMenu(QMenu* render);
    class RenderSteps;
    // Marks a render command running for its whole length; a close asked for meanwhile
    // stops the render and goes on once the last command running has ended.
    class RenderRunning;
    int rendersRunning_ = 0;
    bool closeAfterRender_ = false;
    std::unique_ptr<raster::RenderJob> job_;
    // Declared before the view, which calls it: destroyed after it.
    std::unique_ptr<render::ui::RenderHost> renderHost_;
    std::unique_ptr<raster::RenderView> renderView_;
    QMenu* buttonsMenu_ = nullptr;
    qint64 renderStart_ = 0;
    void buildStatusBar();
    void runCommandLine(const QString& commandText);
    bool confirmDocumentsClose();
    void MDIForm_Unload();

    void EnableDocumentTools(bool on);
    bool drawToolsBusy_ = false;
    // Enabled states the tool synchronisation asks for, by control name; absent means enabled.
    std::map<QString, bool> syncEnabled_;

    int settingsWrites_ = 0;
    QList<int> fontSmoothCalls_;
    bool fontSmoothing_ = true;
    bool unloaded_ = false;
};

}  // namespace tintforge

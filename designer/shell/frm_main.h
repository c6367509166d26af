#pragma once
// The designer's main window: the MDI parent of every document and browser window, owner of
// the run state, the menus, the toolbars and the tool-palette bar.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

#include "designer/hosts/browser_host.h"
#include "designer/hosts/document_host.h"
#include "designer/hosts/palette_bar_host.h"
#include "designer/shell/main_controls.h"
#include "designer/shell/run_state.h"
#include "designer/shell/window_arrange.h"
#include "designer/render/key_colors.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/textures/effects_file.h"
#include "designer/textures/tex_styles.h"
#include "designer/textures/texture_layer.h"
#include <memory>
#include <optional>

#include "platform/folders.h"

class QAction;
class QImage;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace render::ui {
class RenderHost;
}

namespace documents {
struct ClipSituation;
}

namespace tintforge {

class frmDocument;
class ThumbnailBrowser;
struct DesignerSettings;
enum class PasteMode;

// The controls are a private base, as a form's generated controls are: the window's own
// routines read them by name, nothing else can.
class frmMain : public QMainWindow, public DocumentHost, public PaletteBarHost, private MainControls {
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
    // A document window has closed: with none left, the zoom view and the read-out show nothing.
    void documentClosed();

    // Where the settings file and the Templates, Exports and Effects folders are kept: the
    // program folder of a portable copy, else the user's configuration and data folders.
    const platform::UserFolders& userFolders();
    QString userFolder(const QString& sub);  // one of those folders, ending in '/'

    // Settings, effects and palettes.
    void INI_Load();
    void INI_Save();
    void EffectsFileLoad();
    // What an effects file holds, as the designer holds it now: what a file read over it leaves
    // where the file says nothing.
    textures::EffectsFileData effectsInPlace() const;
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
    void setDrawTool(DocumentTool tool) override { state.DrawTool = static_cast<platform::Integer>(tool); }
    bool endShapeCreation() override;
    void AssertDrawTools() override;
    void SaveImage() override;
    void setCoordText(const QString& text) override;
    // Status bar panel 1.
    void setStatusText(const QString& text);
    QSize clientSizePixels() const override;
    // The active child window when it is a document; null when there is none or it is a browser.
    frmDocument* activeDocument() const override;
    // The active child window, document or browser; null when there is none.
    QWidget* activeChild() const;
    void activateDocument(frmDocument* document) override;
    bool stopRenderBeforeClose(frmDocument& document) override;
    void requestZoomRefresh() override;
    std::array<uint32_t, 24> swatches() const override;
    QStringList fontNames() const override;
    void setGridSpacingSlider(int spacing) override;
    bool writeTemplateFile(frmDocument& document, const QString& path, bool reportFailure) override;
    void zoomFollowed(int pane, float x, float y) override;
    void pauseZoomView(bool paused) override;
    void showDocumentSizes(int gridSpacing, QSize canvas) override;
    void mnuWindowNewWindow_Click();
    // Window > Cascade, Tile Horizontal, Tile Vertical, Arrange Icons.
    void arrangeWindows(ArrangeMode mode);
    void setCanvasSizeSliders(int height, int width) override;
    // Canvas keys and layer tabs (frm_main_canvas_keys.cpp).
    QString captionBoxTag() const override { return text2Tag_; }
    void setCaptionBoxTag(const QString& tag) override { text2Tag_ = tag; }
    int fontSizeEntry() const override;
    int fontSizeEntries() const override;
    void selectFontSizeEntry(int entry) override;
    void startCaption(QChar first) override;
    void setNewShapeKind(int kind) override { state.NewShapeKind = kind; }
    void canvasSizeFromGrip(int Index, int value) override;
    int canvasTool() const override { return state.DrawTool; }
    void setCanvasTool(int tool) override { state.DrawTool = tool; }
    bool creatingShape() const override { return state.CreatingShape; }
    void setCreatingShape(bool on) override { state.CreatingShape = on; }
    int newShapeKind() const override { return state.NewShapeKind; }
    int newFillStyle() const override { return state.NewFillStyle; }
    int newBorderStyle() const override { return state.NewBorderStyle; }
    int gridSpacing() const override;
    int currentSwatch() const override;
    void sampleIntoSwatch(int swatch, uint32_t bgr) override;
    // The drawing toolbar: a click on a tool, shape or border button, and a border style chosen
    // from the border button's list (1 "No Border" to 6 "Dash-Dot-Dot").
    void tbDrawing_ButtonClick(const QString& key);
    void tbDrawing_ButtonMenuClick(int entry);

    // File commands.
    void mnuFileNew_Click();
    void mnuFileClose_Click();
    void mnuFileOpen_Click();
    void mnuFileMRU_Click(int Index);
    void mnuSaveImage_Click();
    void mnuFileSaveImage_Click();
    void mnuFilePrint_Click();
    void mnuReTemplate_Click();
    void AddRecentTemplate(const QString& path);
    void SaveTemplateFile(const QString& TemplateFile, bool* ok = nullptr);
    void SaveTemplate(int ask);
    void SaveImageFile(int AskName);
    void mnuJPEGQual_Click();
    // Tools > "Export to Dozudar &Brisvan...".
    void mnuBrisvan_Click();
    // Tools > Tintforge Options > "&Export Button Images...".
    void FNC_ExportButtons();
    // Flattens the active drawn template into its Template picture (mode 1), or gives the
    // canvas as shown, grid included, for the zoom view (mode 2).
    // With buttonCaptionsOnly the flattened template holds only the captions a down or blank
    // button render keeps.
    QImage PrintScreen(int PrintMode, bool buttonCaptionsOnly = false);
    // The same on the given document, current or not.
    QImage PrintScreen(frmDocument& doc, int PrintMode, bool buttonCaptionsOnly = false);

    // Render commands.
    void mnuRender_Click(int Index);
    void mnuButtons_Click(int Index);
    void mnuAccents_Click(int Index);
    // Photo Render: mnuPpsRender (0 Complete Skin, 2 Form Area, 3 the Buttons heading, 4 Display,
    // 5 Flat Area) and its Buttons submenu mnuPpsButtons (0 Normal Position, 1 Mouse Down, 2 Blank Flats).
    void mnuPpsRender_Click(int Index);
    void mnuPpsButtons_Click(int Index);
    void mnuEdgeMap_Click();
    // Tools > "&Transpose Text Down Now" and the drawing toolbar's TextDown.
    void mnuTextDown_Click();
    // Tools > Render Tools > "C&onvert Key Colors..." and "&Pattern Check".
    void mnuKeyConvert_Click();
    void mnuPatnCheck_Click();
    // True while a render or template tool works on a document: no other may start.
    bool renderRunning() const { return rendersRunning_ > 0; }
    void mnuTexStyle_Click(int Index);
    // The generator of the style named `style` (DoTexStyle when none is given); Post Modern draws
    // around the objects of `objectsOf`, the document rendered (none for a browser's pictures).
    textures::GenerateResult GenerateTexture(const raster::EffectSettings& settings, const raster::LayerSet& layers,
                                             const QString* style = nullptr, const frmDocument* objectsOf = nullptr);
    void repeatLastRender();
    // The main window active and the document current; the keyboard focus on it, or after a
    // render on the control that had it when the render started.
    void focusDocument(frmDocument& doc);
    // Whether these repeat codes name a render command Repeat Last Render can run.
    bool lastRenderRepeatable(int lastRender, int lastRenderSub) const;
    // A click on a standard toolbar button itself, by its key.
    void tbToolBar_ButtonClick(const QString& key);
    // An entry chosen from a render drop-down of the standard toolbar (SkinAll, SkinBtn, SkinTex).
    void tbSkinButtonMenuClick(const QString& key, int item, const QString& text);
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
    // A size slider takes the focus: with snapping on, its keys step by the grid spacing.
    void Slider17_GotFocus(int Index);
    // Slider17's change handler for the value v, which may lie beyond the slider's range.
    void applyCanvasSide(int Index, int v);

    // PaletteBarHost
    bool viewItemChecked(int position) const override;
    void setViewItemChecked(int position, bool checked) override;
    bool mainWindowMinimized() const override;
    bool mainWindowVisible() const override;
    int clientAreaHeightTwips() const override;
    void restoreMaximizedChild() override;
    void dockPaletteBar(int align) override;
    void checkOrientationItem(int Index) override;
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
    // Edit > "Paste &Special...": the dialog, and the paste its OK asks for; false when there is
    // no document or no picture on the clipboard (nothing changes then).
    void mnuEditPasteSpecial_Click();
    bool pasteSpecial(PasteMode mode);
    // Edit > Cut, Copy, Paste (frm_main_clipboard.cpp): the caption box's text in typing mode,
    // else the selected objects of a drawn template, else the shown layer's picture.
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void Text2_KeyDown(int KeyCode, int Shift);
    // The copied objects' lines (lstClip), shared by all documents.
    QStringList lstClip;
    // File > "Propert&ies".
    void mnuFileProperties_Click();
    // A picture put onto the Texture layer: a checked "&Auto Texture" is unchecked, with a word.
    void switchOffAutoTexture();
    void mnuEditUndo_Click();
    void mnuRedo_Click();
    // Ctrl+Z and the context menu's Undo and Redo in the main window's text boxes are Edit > Undo
    // and Redo, not the box's own.
    void routeUndoKeys();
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
    // The entry a render drop-down's button runs (its Tag); 0 when none was chosen.
    int dropDownEntry(const QString& key) const;
    // A render drop-down's button shows the chosen entry's picture and names it in its tip.
    void setDropDownChoice(const QString& key, int entry, const QString& text);
    // Enables each command that the tool synchronisation allows.
    void applyCommandAvailability();
    // Whether the toolbar button or menu item of this name has what its command needs, the
    // tool synchronisation aside.
    bool commandAvailable(const QString& name) const;
    // Font boxes, caption box and margin slider: they edit the current object.
    void Combo1_Change();
    void Combo2_Click();
    void Text2_Change();
    void Slider18_Change();
    void Slider16_Change();
    // Gives every control, palette and menu item without a What's This topic its topic.
    void assignWhatsThis();
    // Texture > Import Texture and the Texture Rendering palette's button.
    void mnuImportTex_Click();
    // The Texture menu's layer commands, and Render Tools > "&Copy Texture Color".
    void addTextureLayerCommands(QMenu* texture);
    void mnuTexInvert_Click();
    void mnuWhite_Click();
    void mnuClearTex_Click();
    void mnuColorCopy_Click();
    // Empties the active document's Texture layer to its background colour; beeps without one.
    void ClearTexture();
    // Copy Texture Color: the Output layer takes the texture's colours, keeping its brightness.
    void CopyTextureColor();
    // Asks, then loads a bitmap as the pattern Pattern Decoupage scatters.
    void ImportTexturePattern();
    // TexPat: that pattern; the built-in one until the user imports another.
    raster::PixelBuffer TexPat = textures::builtInPattern();

    // The browsers (frm_main_browsers.cpp): View's toggles, the toolbar keys, and the Texture
    // Browser's thumbnail render on the browser's work pictures.
    void browserMenuClick(const QString& windowName);
    void browserButtonClick(const QString& windowName);
    ThumbnailBrowser* browser(const QString& windowName) const;
    TexturePreviewResult DoPreviewTex(const raster::LayerSet& work, const QString& cacheFile);
    // The Effects Browser (frm_main_effects_browser.cpp): its folders, DoPreview and the opening
    // of an effect.
    QStringList effectsFolders();
    EffectPreviewResult DoPreview(const raster::LayerSet& work, const QString& cacheFile, const QString& effectsFile);
    void openEffectsFile(const QString& folder, const QString& file);
    platform::Integer& BrowseLoad() { return browseLoad_; }

    // Counters the tests read: how often the settings were written and font smoothing switched.
    int settingsWriteCount() const { return settingsWrites_; }
    QList<int> fontSmoothCalls() const { return fontSmoothCalls_; }
    // The designer's own font-smoothing switch (text in pictures is never smoothed).
    bool fontSmoothingOn() const { return fontSmoothing_; }
    // Registers the template and effects file types with the desktop.
    void TintforgeAsst();
    // The hidden command box (frm_main_command_box.cpp): a Shift+click unlocks txtCoord; its
    // words switch settings without a menu item.
    bool txtCoord_MouseDown(Qt::KeyboardModifiers shift);
    void txtCoord_Change();
    bool saveAsOriginal() const { return saveAsOriginal_; }
    // Help > Contents, Search For Help On, and the web pages (frm_main_help.cpp): 0 the product
    // page, 1 the online tutorial, 2 the feedback page.
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void openWebPage(int page);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Adds a child window to the workspace; its own Close keeps Ctrl+F4 alone.
    QMdiSubWindow* addChildWindow(QWidget* child, Qt::WindowFlags flags = {});
    std::optional<platform::UserFolders> userFolders_;
    class BrowserLink;
    std::shared_ptr<BrowserLink> browserLink_;  // made on first use
    std::map<QString, QPointer<ThumbnailBrowser>> browsers_;
    void connectBrowserCommands();
    void browserClosed(const QString& windowName);
    void buildMenus();
    // Clipboard commands (frm_main_clipboard.cpp).
    void addClipboardCommands(QMenu* edit, QAction* before);
    void watchCaptionBox();
    bool captionTyping() const;
    void trackActiveControl(QWidget* now);
    documents::ClipSituation clipSituation() const;
    QImage shownLayerPicture(frmDocument& doc);
    void pasteObjects(frmDocument& doc);
    void pastePicture(frmDocument& doc, const QImage& picture);
    QPointer<QWidget> activeControl_;  // the main window's last focused control outside the documents
    class ToolbarCommands;
    void buildFileMenu();
    void buildViewMenu();
    void buildToolsMenu();
    void addExportCommands(QMenu* tools);
    void applySettings(const DesignerSettings& settings);
    DesignerSettings currentSettings() const;
    void firstRunSetUp();
    void buildPaletteBar();
    void buildToolbarControls();
    void buildRenderMenu();
    void buildPhotoRenderMenu(QMenu* render);
    class RenderSteps;
    class EffectPreviewSteps;
    class MainRenderHost;
    // Marks a render command running for its whole length, and the document it works on; a
    // close of the designer or of that document asked for meanwhile stops the render and goes on
    // once the last command running has ended, which the status line and read-out then show.
    class RenderRunning;
    int rendersRunning_ = 0;
    bool closeAfterRender_ = false;
    QPointer<frmDocument> renderDocument_;
    QPointer<frmDocument> closeAfterRenderDocument_;
    QPointer<QWidget> keysBeforeRender_;  // the control with the keyboard when the render started
    // The document a render works on; the active one when none does (a browser's pictures).
    frmDocument* renderedDocument() const;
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
    // The document tools' wanted state, without applying it yet.
    void setDocumentToolsWanted(bool on);
    bool drawToolsBusy_ = false;
    bool captionSync_ = false;  // the caption box shows the current object's caption: no edit
    QString text2Tag_ = QStringLiteral("U");  // the caption box's Tag (Text2)
    bool applyingCanvasSize_ = false;
    platform::Long documentCounter_ = 0;  // number of the last document NewSkinDocument opened
    platform::Integer browseLoad_ = 0;    // 1 while a browser loads an effects file
    bool saveAsOriginal_ = false;         // Save Effects writes over default.efx itself
    std::map<QString, int> dropDownEntry_;  // by toolbar key
    int lastEffectEntry_ = -1;              // the highest Effects-folder entry in use (mnuEffect0's Tag)  // a canvas size slider's change is being applied (Slider17 Tag "A")
    // Enabled states the tool synchronisation asks for, by control name; absent means enabled.
    std::map<QString, bool> syncEnabled_;

    int settingsWrites_ = 0;
    QList<int> fontSmoothCalls_;
    bool fontSmoothing_ = true;
    bool unloaded_ = false;
};

}  // namespace tintforge

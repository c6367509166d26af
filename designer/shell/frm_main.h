#pragma once
// The designer's main window: the MDI parent of every document and browser window, owner of
// the run state, the menus, the toolbars and the tool-palette bar.
#include <QMainWindow>
#include <QStringList>
#include <array>

#include "designer/documents/document_host.h"
#include "designer/shell/run_state.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;

namespace tintforge {

class frmDocument;

class frmMain : public QMainWindow, public DocumentHost {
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

    // Documents.
    void NewSkinDocument(bool LoadDefault);
    void LoadTemplate();
    void FNC_FileOpen(int Prompt);
    QList<frmDocument*> documents() const;

    // Settings, effects and palettes.
    void INI_Load();
    void INI_Save();
    void EffectsFileLoad();
    void ShowPaletteColors();
    void LoadEffectsMenu();
    void BuildToolbars();
    void SkinPaletteHeaders();
    void UTL_SizeConBar();
    void ScreenFontSmooth(int OnState);

    // DocumentHost
    RunState& runState() override { return state; }
    void AssertDrawTools() override;
    void SaveImage() override;
    void setCoordText(const QString& text) override;
    QSize clientSizePixels() const override;
    frmDocument* activeDocument() const override;
    void activateDocument(frmDocument* document) override;
    void requestZoomRefresh() override;

    // Controls other parts read by name.
    QMdiArea* mdi = nullptr;
    QLabel* sbStatusBarPanel1 = nullptr;
    QToolBar* tbToolBar = nullptr;
    QLineEdit* txtCoord = nullptr;
    QToolBar* tbDrawing = nullptr;
    QComboBox* Combo1 = nullptr;  // font size
    QComboBox* Combo2 = nullptr;  // font name
    QWidget* ConBar = nullptr;    // tool-palette bar
    std::array<QWidget*, 20> CoBlock{};
    std::array<QToolButton*, 20> PalBtn{};
    std::array<QLabel*, 20> PalTitle{};
    QStringList lstPalOrd;
    std::array<QAction*, 20> mnuView{};
    std::array<QLabel*, 24> lblColor{};
    std::array<QLabel*, 10> lblClrText{};
    std::array<QSlider*, 2> Slider17{};  // canvas height (0) and width (1)
    QLabel* picZoom = nullptr;
    QLabel* imgZoom = nullptr;
    QLabel* PicPreview = nullptr;
    QMenu* mnuEffects = nullptr;
    QAction* mnuEffect0 = nullptr;
    QAction* mnuTogFontSmt = nullptr;
    QAction* mnuFileExit = nullptr;
    QStringList MRUFiles;
    QStringList MRUEffects;
    QString helpFile;

    // Counters the tests read: how often the settings were written and font smoothing switched.
    int settingsWriteCount() const { return settingsWrites_; }
    QList<int> fontSmoothCalls() const { return fontSmoothCalls_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildPaletteBar();
    void buildToolbarControls();
    void buildStatusBar();
    void runCommandLine(const QString& commandText);
    bool confirmDocumentsClose();
    void MDIForm_Unload();

    int settingsWrites_ = 0;
    QList<int> fontSmoothCalls_;
    bool unloaded_ = false;
};

}  // namespace tintforge

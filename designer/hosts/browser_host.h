#pragma once
// What a thumbnail browser asks of the main window that holds it.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "designer/raster/layers.h"
#include "platform/basic_types.h"

class QWidget;

namespace tintforge {

// The browser switches of the settings file.
enum class BrowserSwitch { SkinShowDesc, SkinHideOnLoad, TplShowDesc, TplHideOnLoad };

// What a texture thumbnail render ended with.
struct TexturePreviewResult {
    bool ran = false;  // false: no render (another was running, or no such style)
    QString writeError;
};

// What an effect thumbnail render ended with.
struct EffectPreviewResult {
    bool ran = false;        // false: no render (another was running)
    bool cancelled = false;  // a pass was stopped: nothing was written back or saved
    QString writeError;
};

class BrowserHost {
public:
    virtual ~BrowserHost() = default;
    virtual QWidget* hostWindow() = 0;
    virtual void AssertDrawTools() = 0;
    // The folder of the thumbnail cache, ending in '/'.
    virtual QString previewsFolder() = 0;
    virtual platform::Integer& browserSwitch(BrowserSwitch which) = 0;
    // BrowseLoad: 1 while a browser renders a thumbnail.
    virtual platform::Integer& BrowseLoad() = 0;
    // A browser window closed: its toolbar key is released and its menu item unchecked.
    virtual void browserClosed(const QString& windowName) = 0;
    // True while a render works on the work pictures or a document.
    virtual bool renderRunning() const = 0;

    // The Texture Browser.
    virtual platform::Integer& TexIndex() = 0;
    // The texture styles' captions in menu order, and the last one carrying the check mark (-1: none).
    virtual QStringList texStyleCaptions() const = 0;
    virtual int checkedTexStyle() const = 0;
    virtual void mnuTexStyle_Click(int Index) = 0;
    // Generates style TexIndex with its preset density on the work pictures (the browser is the
    // active child window) and saves the texture to cacheFile.
    virtual TexturePreviewResult DoPreviewTex(const raster::LayerSet& work, const QString& cacheFile) = 0;

    // The Effects Browser.
    // The folders whose effects files it lists, the user's before the shipped one.
    virtual QStringList effectsFolders() = 0;
    virtual QString EFXFile() const = 0;
    // Renders the effects file `effectsFile` on the work pictures (the browser is the active child
    // window) and saves the output to cacheFile. The effect is read for the render alone: the
    // designer keeps the user's settings, colours and effects file.
    virtual EffectPreviewResult DoPreview(const raster::LayerSet& work, const QString& cacheFile,
                                          const QString& effectsFile) = 0;
    // Loads an effects file as the Open Effects command does (BrowseLoad is 0); a file that is
    // gone is reported.
    virtual void openEffectsFile(const QString& folder, const QString& file) = 0;
    // The Template Browser.
    // The templates folder, ending in '/'.
    virtual QString templatesFolder() = 0;
    // The 24 swatch colours as 00BBGGRR values.
    virtual std::array<uint32_t, 24> swatches() const = 0;
    // The hourglass pointer on the main window, or the normal one.
    virtual void setHourglass(bool on) = 0;
    // Opens a template or picture file in a new document; TPLDir becomes `folder` first.
    virtual void openTemplateFile(const QString& folder, const QString& path) = 0;
};

}  // namespace tintforge

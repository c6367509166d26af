/*
 * Gives help text for controls by name. whatsThisTopic looks the name up in a fixed table of
 * toolbar keys, palette controls and menu items, and falls back to a sentence built from the
 * effect slider specs. helpSection picks the section a help link points to by the longest matching
 * name prefix, and linkedTopic wraps a topic and a section into HTML with a "More in Help" link.
 * describedControl joins a control's caption and tip into one sentence. The table is built once,
 * on first use.
 */
#include "whats_this.h"

#include <QHash>

#include "designer/raster/effect_settings.h"

namespace tintforge {
namespace {

// Built on the first call and shared after that; each toolbar key, control name or menu item name
// maps to a one-sentence topic, and a name missing here goes on to sliderTopic.
const QHash<QString, QString>& topics() {
    static const QHash<QString, QString> t{
        // Standard toolbar.
        {"FileNew", "New Skin: opens a new skin document with the default template."},
        {"OpenTemplate", "Open Template: opens a template or a picture in a new skin document."},
        {"TemplateBrowse", "Open Template Browser: shows the templates of the Templates folder as thumbnails."},
        {"SaveImage", "Save Image/ Template: saves the template, or the picture of the layer shown."},
        {"OpenEffects", "Open Effects Settings: loads a file of effect settings into the palettes."},
        {"SaveEffects", "Save Effects Settings: saves the palettes' settings under the current effects file name."},
        {"Print", "Print: prints the active skin document."},
        {"Cut", "Cut: moves the selected objects, caption text or picture to the clipboard."},
        {"Copy", "Copy: copies the selected objects, caption text or picture to the clipboard."},
        {"Paste", "Paste: inserts what the clipboard holds."},
        {"Undo", "Undo: takes back the last change of the objects or of the layer shown."},
        {"Redo", "Redo: makes the change that Undo took back again."},
        {"Go", "Repeat Last Render: runs the last render command again."},
        {"SkinAll",
         "Render: renders the skin part named in the tool tip. The arrow lists Complete Skin, Form Area, Display, "
         "Flat Area and Text; the part chosen there becomes the button's."},
        {"SkinBtn",
         "Render Buttons: renders the buttons in the state named in the tool tip. The arrow chooses the kind of "
         "button (skin, dome or gel) and the state."},
        {"SkinTex", "Render Texture: generates the texture, or weathers it; the arrow chooses which."},
        {"ColrCopy", "Copy Texture Color: gives the rendered skin the colours of the texture, keeping its shading."},
        {"RSmooth", "Smooth Edges (Plus Text): smooths the corners of the rendered skin and its text."},
        {"SnapToGrid", "Snap to Grid: objects drawn, moved and sized keep to the grid."},
        {"ShowGrid", "Show Grid: shows the grid lines over the template."},
        {"EFXBrowse", "Show Effects Browser: shows the effects files as thumbnails."},
        {"TexBrowse", "Show Texture Browser: shows the texture styles as thumbnails."},
        {"BrisvanMenu", "Export to Dozudar Brisvan: exports the skin as a menu for the menu player."},
        {"txtCoord", "Status box: sizes, positions, render progress and render times."},
        // Drawing toolbar.
        {"Pointer", "Select Objects: click an object to select it, drag to move it."},
        {"SamplePixel", "Sample Pixel: click the picture to take the colour of a pixel."},
        {"DrawBox", "Draw New Shape: drag on the template to draw a new object of the shape chosen."},
        {"DrawLine", "Draw Line: drag on a picture layer to draw a line."},
        {"DrawPixel", "Draw Pixel: paint pixels on a picture layer."},
        {"KillShape", "Delete Object: deletes the selected objects."},
        {"DrawRect", "Rectangle: the shape of the object, or of new objects."},
        {"DrawRndd", "Rounded Rectangle: the shape of the object, or of new objects."},
        {"DrawCirc", "Ellipse: the shape of the object, or of new objects."},
        {"DrawBorder", "Draw Border: switches the object's border on or off; the arrow chooses its line style."},
        {"DrawFill", "Fill Area: fills the object with its colour, or leaves it empty."},
        {"Combo2", "Font name of the selected object's caption."},
        {"Combo1", "Font Size of the selected object's caption, in points; type a size or choose one."},
        {"Bold", "Bold: the caption's letters bold."},
        {"Italic", "Italic: the caption's letters slanted."},
        {"Underline", "Underline: the caption underlined."},
        {"TextLeft", "Align Left: the caption's lines start at the left margin."},
        {"TextCenter", "Center: the caption's lines are centred."},
        {"TextRight", "Align Right: the caption's lines end at the right margin."},
        {"BringToFront", "Bring to Front: the selected object goes above all others."},
        {"SendToBack", "Send to Back: the selected object goes below all others."},
        {"BringForward", "Bring Forward: the selected object goes one step up."},
        {"SendBackward", "Send Backward: the selected object goes one step down."},
        {"TextDown", "Transpose Text Down: moves the text of a picture template one pixel right and down."},
        {"ReTemplate", "Restore Template from File: reads the template again from its file."},
        // Palette controls.
        {"Text2", "Shape Caption: the text of the selected object. With none selected, the text new objects get."},
        {"Slider18", "Text Margin: the space in pixels between the object's edge and its caption."},
        {"Slider16", "Grid Spacing: the distance in pixels between grid lines."},
        {"Slider17_0", "Form Height: the height of the template in pixels."},
        {"Slider17_1", "Form Width: the width of the template in pixels."},
        {"Command9", "Import Texture: tiles a picture of your choice over the Texture layer."},
        {"Text1", "Effects Notes: a note saved with the effects settings."},
        {"Text3", "Angle: the direction the light comes from, in degrees."},
        {"Label38", "Glow Color: click to choose the colour of the button glow."},
        {"picZoom", "Zoomed view of Skin/ Preview of Rendering: follows the mouse over the skin, and shows the "
                    "render as it runs."},
        {"imgZoom", "Zoomed view of Skin/ Preview of Rendering: follows the mouse over the skin, and shows the "
                    "render as it runs."},
        {"HScroll1", "Zoom factor of the zoomed view."},
        {"ConBar", "Tool Palettes, double-click to change orientation."},
        {"conDrag", "Drag to make the tool palettes higher or lower."},
        // Menu items.
        {"mnuFileNew", "Opens a new skin document with the default template."},
        {"mnuFileClose", "Closes the active window."},
        {"mnuFileOpen", "Opens a template or a picture in a new skin document."},
        {"mnuSaveImage", "Saves the template, or the picture of the layer shown."},
        {"mnuFileSaveImage", "Saves the template or the layer's picture under a new name."},
        {"mnuReTemplate", "Reads the template again from its file."},
        {"mnuFileProperties", "Shows where the template and the effects file lie, and their sizes."},
        {"mnuFilePrint", "Prints the active skin document."},
        {"mnuFileExit", "Ends Tintforge."},
        {"mnuEditUndo", "Takes back the last change of the objects or of the layer shown."},
        {"mnuRedo", "Makes the change that Undo took back again."},
        {"mnuViewAll0", "Expands every tool palette."},
        {"mnuViewAll1", "Collapses every tool palette."},
        {"mnuOrientation1", "Docks the tool palettes along the bottom of the window."},
        {"mnuOrientation2", "Docks the tool palettes along the right of the window."},
        {"mnuEFXBrowse", "Shows or hides the Effects Browser."},
        {"mnuTexBrowse", "Shows or hides the Texture Browser."},
        {"mnuBrowse", "Shows the Template Browser."},
        {"mnuViewToolBar", "Shows or hides the standard toolbar."},
        {"mnuViewDrawing", "Shows or hides the drawing toolbar."},
        {"mnuViewStatusBar", "Shows or hides the status bar."},
        {"mnuRender0", "Renders the whole skin: texture, form area, display, flat areas, buttons and text."},
        {"mnuRender2", "Renders the form area of the skin."},
        {"mnuRender5", "Renders the display areas."},
        {"mnuRender6", "Renders the flat areas."},
        {"mnuRender7", "Renders the text."},
        {"mnuRender9", "Generates the texture in the style ticked in the Texture menu."},
        {"mnuRender10", "Weathers the texture."},
        {"mnuUseButtons0", "Buttons are rendered as part of the skin surface."},
        {"mnuUseButtons1", "Buttons are rendered as domes."},
        {"mnuUseButtons2", "Buttons are rendered as gel buttons."},
        {"mnuButtons0", "Renders the buttons in their up state."},
        {"mnuButtons1", "Renders the buttons in their active (lit) state."},
        {"mnuButtons2", "Renders the buttons pressed down."},
        {"mnuButtons3", "Renders the buttons as blank flats."},
        {"mnuEdgeMap", "Shows the edge map that the render passes shade from."},
        {"mnuShowPhoto", "Renames the effect controls for the photo render passes."},
        {"mnuImportTex", "Tiles a picture of your choice over the Texture layer."},
        {"mnuAutoTone", "The skin's tone is adjusted automatically when it is rendered."},
        {"mnuAutoTex", "Complete Skin generates a new texture first."},
        {"mnuAutoWeather", "Complete Skin weathers the texture first."},
        {"mnuWeatherState", "Weathering darkens instead of lightening, and the reverse."},
        {"mnu3DText", "Text is rendered indented into the skin."},
        {"mnuAutoTextDown", "Down buttons show their text one pixel right and down."},
        {"mnuAutoClrs", "Sets the skin colours to mid tones."},
        {"mnuJPEGQual", "Chooses the quality of the JPEG pictures the designer saves."},
        {"mnuTogFontSmt", "Switches the desktop's font smoothing off while Tintforge runs."},
        {"mnuScrFntSmt", "Switches font smoothing off now."},
        {"mnuUseOpti", "Renders faster by skipping work that does not change the picture."},
        {"mnuWindowNewWindow", "Opens a new skin document with the default template."},
        {"mnuWindowCascade", "Arranges the windows overlapping."},
        {"mnuWindowTileHorizontal", "Arranges the windows one above the other."},
        {"mnuWindowTileVertical", "Arranges the windows side by side."},
        {"mnuWindowArrangeIcons", "Lines up the minimised windows."},
        {"mnuWhatsThis", "Click a control after this to learn what it does."},
        {"mnuHelpTip", "Shows the Tip of the Day."},
        {"mnuGetStart", "Shows the Getting Started guide."},
        {"mnuHelpAbout", "Shows the program's version."},
        {"mnuEffectsSet", "Loads a file of effect settings into the palettes."},
        {"mnuRevert", "Loads the current effects file again, dropping changes."},
        {"mnuSaveEffects", "Saves the palettes' settings under the current effects file name."},
        {"mnuFileSaveEffects", "Saves the palettes' settings under a new name."},
        {"mnuLast30", "Opens an effects file that the Effects menu does not list."},
    };
    return t;
}

// The topic of an effect slider from its caption and palette.
QString sliderTopic(const QString& name) {
    // The generic lambda accepts either slider table and scans it in order. The first spec whose
    // control name equals name gives a sentence from its caption and palette; with no match it
    // returns an empty string.
    auto find = [&](const auto& specs) -> QString {
        for (const raster::SliderSpec& s : specs)
            if (name == QLatin1String(s.control))
                return QStringLiteral("%1, on the%2 palette: drag to set the value; the number beside the caption shows it.")
                    .arg(QString::fromLatin1(s.caption), QString::fromLatin1(s.palette));
        return {};
    };
    // kSlider19Specs is searched only when kSliderSpecs gives nothing, so a control listed in both
    // takes its topic from kSliderSpecs; a name in neither gives an empty topic.
    const QString plain = find(raster::kSliderSpecs);
    return plain.isEmpty() ? find(raster::kSlider19Specs) : plain;
}

}  // namespace

// The fixed table is checked first, so a name it holds never reaches the slider specs.
QString whatsThisTopic(const QString& name) {
    const auto it = topics().find(name);
    if (it != topics().end()) return *it;
    return sliderTopic(name);
}

// For example, "mnuViewAll0" matches "mnu", "mnuView" and "mnuViewAll", and the longest gives
// palettes. "Text3" matches "Text" and "Text3" and gets angle, while "Text2" gets drawing.
// "SkinBtn" gets render from "Skin", and "ColrCopy" gets tools.
QString helpSection(const QString& name) {
    static const std::pair<const char*, const char*> prefixes[] = {
        {"mnuFile", "file"},     {"mnuEdit", "edit"},        {"mnuRedo", "edit"},       {"Cut", "edit"},
        {"Copy", "edit"},        {"Paste", "edit"},          {"Undo", "edit"},          {"Redo", "edit"},
        {"mnuViewAll", "palettes"}, {"mnuView", "view"},     {"mnuOrientation", "view"}, {"mnuEFXBrowse", "view"},
        {"mnuTexBrowse", "view"}, {"mnuBrowse", "view"},     {"mnuRender", "render"},   {"mnuAccents", "render"},
        {"mnuPps", "render"},    {"mnuButtons", "render"},   {"mnuUseButtons", "render"}, {"mnuEdgeMap", "render"},
        {"Skin", "render"},      {"Go", "render"},           {"RSmooth", "render"},     {"mnuTex", "texture"},
        {"mnuImportTex", "texture"}, {"mnuEffect", "effects"}, {"OpenEffects", "effects"}, {"SaveEffects", "effects"},
        {"mnuBrisvan", "export"}, {"BrisvanMenu", "export"}, {"mnuExport", "export"},   {"mnuWindow", "window"},
        {"mnuHelp", "window"},   {"mnuTutorial", "window"},  {"mnuViewWebBrowser", "window"}, {"mnufeedback", "window"},
        {"mnuWhatsThis", "start"}, {"mnuGetStart", "start"}, {"mnu", "tools"},          {"picZoom", "zoom"},
        {"imgZoom", "zoom"},     {"HScroll1", "zoom"},       {"PicPreview", "zoom"},    {"Text3", "angle"},
        {"Image1", "angle"},     {"txtCoord", "toolbars"},   {"FileNew", "file"},       {"OpenTemplate", "file"},
        {"SaveImage", "file"},   {"Print", "file"},          {"TemplateBrowse", "view"}, {"EFXBrowse", "view"},
        {"TexBrowse", "view"},   {"Draw", "drawing"},        {"Pointer", "drawing"},    {"SamplePixel", "layers"},
        {"Combo", "drawing"},    {"Bold", "drawing"},        {"Italic", "drawing"},     {"Underline", "drawing"},
        {"Text", "drawing"},     {"Bring", "drawing"},       {"Send", "drawing"},       {"KillShape", "drawing"},
        {"SnapToGrid", "drawing"}, {"ShowGrid", "drawing"},  {"Slider16", "drawing"},   {"Slider17", "drawing"},
        {"Slider18", "drawing"}, {"ColrCopy", "tools"},      {"ReTemplate", "file"},
    };
    // The longest prefix that matches decides.
    QString best = QStringLiteral("palettes");
    // A name that matches no prefix, the empty name included, keeps palettes.
    int bestLength = 0;
    for (const auto& [prefix, section] : prefixes) {
        const QLatin1String p(prefix);
        // startsWith is case-sensitive, so "mnufeedback" matches only that lower-case spelling;
        // "mnuFeedback" would fall to "mnu" and get tools.
        if (name.startsWith(p) && p.size() > bestLength) {
            best = QString::fromLatin1(section);
            bestLength = int(p.size());
        }
    }
    return best;
}

// Only the topic is HTML-escaped, and the section goes into the href as given, e.g. topic "A & B"
// with section "file" gives <p>A &amp; B</p><p><a href="#file">More in Help</a></p>.
QString linkedTopic(const QString& topic, const QString& section) {
    return QStringLiteral("<p>") + topic.toHtmlEscaped() + QStringLiteral("</p><p><a href=\"#") + section +
           QStringLiteral("\">More in Help</a></p>");
}

// Every '&' (Qt's mnemonic marker) is removed, and caption and tip are trimmed. If both are empty
// the result is empty; with only a tip it is the tip plus a full stop. If the tip is empty or
// equals the caption, it is the caption plus a full stop; otherwise it is "caption: tip.". For
// example, "&Print" with "Print" gives "Print.", and "&Save" with "Save Image" gives "Save: Save
// Image.".
QString describedControl(const QString& caption, const QString& tip) {
    QString c = caption;
    c.remove(QLatin1Char('&'));
    c = c.trimmed();
    const QString t = tip.trimmed();
    if (c.isEmpty()) return t.isEmpty() ? QString() : t + QLatin1Char('.');
    if (t.isEmpty() || t == c) return c + QLatin1Char('.');
    return c + QStringLiteral(": ") + t + QLatin1Char('.');
}

// Two fixed topics that take no name: this one for the main window, the next for a skin document
// window.
QString mainWindowTopic() {
    return QStringLiteral(
        "Tintforge designs skins: draw a template of key-coloured areas, then render it with the effects set on "
        "the tool palettes.");
}

QString documentWindowTopic() {
    return QStringLiteral(
        "A skin document: the Template layer holds the drawn template or picture, the Texture layer the texture, "
        "the Output layer the rendered skin. The tabs choose the layer shown.");
}

}  // namespace tintforge

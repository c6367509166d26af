#pragma once
// The order in which the Render menu's commands run their passes, and the repeat rule, over
// callbacks: the window supplies the steps, these functions fix the sequence.
#include <QString>
#include <optional>

#include "designer/render/render_pass.h"

namespace render {

inline const QString kRenderingPleaseWait = QStringLiteral("Rendering, please wait...");

// The steps a render command needs from the main window and the passes. KillIt is read
// through killIt() after each pass.
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;

    // Switches of the settings the command read when it started.
    virtual bool autoTexture() const = 0;  // "&Auto Texture"
    virtual bool autoWeather() const = 0;  // "A&uto Weather"
    virtual int buttonKind() const = 0;    // UseBtnType: 0 skin, 1 dome, 2 gel
    virtual bool killIt() const = 0;
    // After a texture that found KillIt set: true when only the texture was stopped and the
    // command goes on (KillIt cleared), false when the command ends.
    virtual bool endTextureStop() = 0;

    // Frame steps.
    virtual void pushUndo(int layerIndex) = 0;  // Fnc_UndoMake: 2 Texture, 3 Output
    virtual void selectLayerTab(int layerIndex) = 0;
    virtual void showBusyDialog() = 0;  // frmWait, modeless, owned by the main window
    virtual void setBusyButtonCaption(const QString& text) = 0;
    virtual void setStatusText(const QString& text) = 0;  // status panel 1
    virtual void hideZoomImage() = 0;
    virtual void showPreview() = 0;
    virtual void pumpEvents() = 0;
    virtual void startClock() = 0;  // Start := now, for the seconds read-out
    virtual void finishRender() = 0;
    virtual void cancelRender() = 0;  // CancelRender, for a stop that no pass has answered
    virtual void closeBusyDialog() = 0;
    virtual void showEdgeMap() = 0;  // the Output layer shows the map (showEdgeMapInOutput)

    // The edge map over the document's objects, into the buffers.
    virtual void buildEdgeMap() = 0;
    // A pass of the table (runPass) on the buffers, with the command's settings and edge map.
    virtual void runPass(Pass pass) = 0;

    // The texture of the chosen style and its weathering; weathering does nothing until built.
    virtual void generateTexture() {}
    virtual void weatherTexture() {}

    // The down sequence of Render > Buttons.
    virtual bool autoTextDown() const { return false; }    // "Auto Text &Down"
    virtual bool gelRendersText() const { return false; }  // Check4 "Render Text" of the gel panel
    // PicTemp := the Template layer as it is before the transposition.
    virtual void keepTemplate() {}
    // TransposeTextDown on the template buffer; a stop leaves KillIt set.
    virtual void transposeTextDown() {}
    // The template as kept by keepTemplate() comes back: DocTemp 1 := PicTemp, and the template
    // buffer holds it again.
    virtual void restoreTemplate() {}
};

enum class RenderOutcome {
    NotARender,        // a separator or submenu heading (1, 3, 4, 8): nothing ran
    Finished,          // undo pushed after the passes and FinishRender called
    Cancelled,         // a pass stopped; it has called CancelRender
    StoppedInEdgeMap,  // stopped while the edge map was built: the command ends at once
};

// The one pass of the Render menu commands that run one: 2 Form Area, 5 Display, 6 Flat Area,
// 7 Text.
std::optional<Pass> renderMenuPass(int index);

// The Render menu command from the undo push before the passes to FinishRender: undo image
// (Complete Skin), layer tab, busy dialog, edge map (index below 7), preview, the passes of
// `index` (0 Complete Skin, 2 Form Area, 5 Display, 6 Flat Area, 7 Text, 9 Texture,
// 10 Texture Weathering) and, when not stopped, the undo image after the passes and
// FinishRender. The caller has recorded the repeat codes, flattened and loaded the buffers;
// after it (unless StoppedInEdgeMap) it writes an image template back and shows the time.
RenderOutcome runRenderMenuPasses(int index, RenderPipeline& steps);

// RenderCompleteSkin: texture and weathering when switched on, then Form Area, Display,
// Flat Area and the buttons of the chosen kind with the text; stops after any pass that ends
// with KillIt set (a stop during the texture only ends the texture).
void renderCompleteSkin(RenderPipeline& steps);

// Render Edge Map from the undo push on: Output layer onto the undo stack, Output tab, busy
// dialog, preview, the map, busy dialog closed, the map shown in the Output layer (also when
// stopped: the partial map). The caller has flattened and loaded the buffers.
void runRenderEdgeMap(RenderPipeline& steps);

// Whether the down sequence draws the text after the down pass: "Auto Text &Down" on, and not
// gel buttons with "Render Text" checked (the gel pass draws the text itself).
bool downSequenceRunsText(int buttonKind, bool autoTextDown, bool gelRendersText);

// Render > Buttons for state `index` (0 Up, 1 Active, 2 Down, 3 Blank) of the steps' button kind
// (0 skin, 1 dome, 2 gel), from the undo push on: Output tab, Output layer onto the undo stack,
// busy dialog, edge map, preview, the pass of the kind and state (for the down state the down
// sequence: with "Auto Text &Down" the template kept, its text moved one pixel right and down,
// the down pass, the text, the template restored; a stop during the transposition runs no
// pass), FinishRender when not stopped. The caller has flattened the template and loaded the
// buffers. NotARender for a kind or state out of range.
RenderOutcome runButtonRenderPasses(int index, RenderPipeline& steps);

// The pass of Accents menu item `index` (0 to 11); none for the separators 3, 6 and 9.
std::optional<Pass> accentPass(int index);

// The Accents command from the Output tab on: Output tab, busy dialog, preview, the accent's pass
// and, when not stopped, the Output layer onto the undo stack and FinishRender. The caller has
// recorded the repeat code, refused a browser window, flattened and loaded the buffers.
// NotARender for a separator or an index out of range.
RenderOutcome runAccent(int index, RenderPipeline& steps);

// The one pass of the Photo Render items that run one: 2 Form Area, 4 Display, 5 Flat Area.
std::optional<Pass> photoRenderPass(int index);

// A Photo Render item (0 Complete Skin, 2 Form Area, 4 Display, 5 Flat Area) from the undo push
// before the passes on: the Texture layer onto the undo stack (Complete Skin), Output tab, busy
// dialog, preview, the passes and, when not stopped, the Output layer onto the undo stack and
// FinishRender. The caller has recorded the repeat codes, flattened and loaded the buffers.
RenderOutcome runPhotoRender(int index, RenderPipeline& steps);

// PhotoRenderCompleteSkin: form area, display, flat areas, up buttons (stopping after any pass
// that ends with KillIt set), then the text.
void photoRenderCompleteSkin(RenderPipeline& steps);

// Photo Render > Buttons item `index` (0 Normal Position, 1 Mouse Down, 2 Blank Flats) from the
// Output tab on: Output tab, the Output layer onto the undo stack before the pass, busy dialog,
// preview, the pass (Mouse Down with "Auto Text &Down": the template kept, its text moved one
// pixel right and down, the down pass and the text, the template restored; a stop during the
// transposition runs no pass), FinishRender when not stopped.
RenderOutcome runPhotoButtons(int index, RenderPipeline& steps);

// Repeat Last Render: which command the toolbar's repeat button runs.
enum class RepeatTarget {
    RenderMenu,    // the Render menu command, mnuRender (index)
    Buttons,       // Render > Buttons, mnuButtons (index)
    PhotoRender,   // Photo Render, mnuPpsRender (index)
    PhotoButtons,  // Photo Render > Buttons, mnuPpsButtons (index)
    Accents,       // Accents, mnuAccents (index)
};
struct RepeatCommand {
    RepeatTarget target;
    int index;
    bool operator==(const RepeatCommand&) const = default;
};
RepeatCommand repeatLastRender(int lastRender, int lastRenderSub);

}  // namespace render

// Render > Buttons' down and blank states, Tools > "&Transpose Text Down Now" and the Render
// Tools that repair picture templates, on the designer's own documents.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_painter.h"
#include "designer/render/key_tools.h"
#include "designer/render/render_pipeline.h"
#include "designer/render/text_transpose.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "platform/events.h"
#include "platform/text_file.h"
#include "support/pixel_kit.h"

using namespace tintforge;

namespace {

// Runs an action at every event pass while the frame's stage caption is the one given.
class PumpDuringStage final : public platform::EventPump {
public:
    PumpDuringStage(frmMain& w, QString stage, std::function<void()> action)
        : w_(w), stage_(std::move(stage)), action_(std::move(action)), previous_(platform::installEventPump(this)) {}
    ~PumpDuringStage() override { platform::installEventPump(previous_); }
    void pump() override {
        QApplication::processEvents();
        if (w_.job().stage() != stage_ || !action_) return;
        ++fired;
        action_();
    }
    int fired = 0;

private:
    frmMain& w_;
    QString stage_;
    std::function<void()> action_;
    platform::EventPump* previous_;
};

// Runs an action at every event pass.
class PumpHook final : public platform::EventPump {
public:
    explicit PumpHook(std::function<void()> action)
        : action_(std::move(action)), previous_(platform::installEventPump(this)) {}
    ~PumpHook() override { platform::installEventPump(previous_); }
    void pump() override {
        QApplication::processEvents();
        action_();
    }

private:
    std::function<void()> action_;
    platform::EventPump* previous_;
};

QList<int> undoLayers(const frmDocument& doc) {
    QList<int> out;
    for (const UndoSlot& s : doc.undoStacks.imgUndo)
        if (s.layer != 0) out << s.layer;
    return out;
}

int countOf(const QImage& image, QRgb colour, const QRect& rect) {
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) == colour) ++n;
    return n;
}

class TemplateTools : public DesignerFixture {
protected:
    // The key colours as the designer holds them: '.' Form Area, 'F' Flat Area, 'B' Buttons,
    // 'D' Display, 'T' Text, 'G' Glow-Text; 'x' a stray colour of none of them.
    testkit::Legend legend(const frmMain& w) const {
        const auto s = w.swatches();
        const auto key = [&](int i) { return documents::rgbOfSwatch(s[std::size_t(i)]); };
        return {{'.', key(0)}, {'F', key(1)}, {'B', key(2)}, {'D', key(3)},
                {'T', key(4)}, {'G', key(5)}, {'x', qRgb(3, 5, 7)}};
    }
    // Opens a picture of key colours as an image template.
    frmDocument* openPicture(frmMain& w, const QStringList& rows, const QString& name = QStringLiteral("keys.bmp")) {
        const QString path = folder.file(name);
        EXPECT_TRUE(testkit::writeBitmap(path, testkit::imageFromGrid(rows, legend(w))));
        w.FNC_FileOpen(0, path);
        frmDocument* doc = w.activeDocument();
        EXPECT_TRUE(doc && doc->model.TemplateType == 1);
        return doc;
    }
    QString grid(const frmMain& w, const QImage& image) const { return testkit::gridOf(image, legend(w)); }

    // A button 30 x 12 with a caption of text and glow pixels, and a title on the form area.
    static QStringList buttonRows() {
        QStringList rows;
        for (int y = 0; y < 16; ++y) rows << QString(40, QLatin1Char('.'));
        for (int y = 2; y < 14; ++y)
            for (int x = 4; x < 34; ++x) rows[y][x] = QLatin1Char('B');
        for (int x : {8, 9, 10, 14, 20, 21, 26}) rows[5][x] = QLatin1Char('T');
        for (int x : {8, 12, 13, 19, 27}) rows[8][x] = QLatin1Char('G');
        rows[1][20] = QLatin1Char('T');
        return rows;
    }
};

void uncheck(frmMain& w, const char* item) {
    QAction* a = w.findChild<QAction*>(item);
    ASSERT_TRUE(a) << item;
    a->setChecked(false);
}

}  // namespace

// A title label on the form area is left out of the template snapshot of a down or blank
// render; a button's caption stays. Up renders keep every caption.
TEST_F(TemplateTools, DownAndBlankRendersKeepOnlyButtonCaptionsInTheSnapshot) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    uncheck(w, "mnuAutoTex");
    int title = 0, caption = 0;
    for (int i = 1; i <= doc->model.ObjCnt(); ++i) {
        const documents::TemplateObject& o = doc->model.object(i);
        if (!o.isLive() || o.lblText.caption.isEmpty()) continue;
        if (o.shpFill.fillSlot == documents::kSlotButtons) caption = caption ? caption : i;
        else if (!documents::captionOfButtonRender(o)) title = title ? title : i;
    }
    ASSERT_GT(title, 0) << "the shipped template has a title";
    ASSERT_GT(caption, 0) << "and buttons with captions";
    const auto textPixels = [&](int i) {
        const documents::TemplateObject& o = doc->model.object(i);
        const QRect box(int(o.lblText.left), int(o.lblText.top), int(o.lblText.width) + 1, int(o.lblText.height) + 1);
        return countOf(doc->Picture1(1), o.textColor(w.swatches()), box);
    };
    uncheck(w, "mnuAutoTextDown");
    w.mnuButtons_Click(0);
    const int titleUp = textPixels(title), captionUp = textPixels(caption);
    ASSERT_GT(titleUp, 5);
    ASSERT_GT(captionUp, 5);
    for (int state : {2, 3}) {
        w.mnuButtons_Click(0);
        const QImage output = doc->Picture1(3);
        w.mnuButtons_Click(state);
        EXPECT_EQ(textPixels(title), 0) << state;
        EXPECT_EQ(textPixels(caption), captionUp) << state;
        EXPECT_NE(doc->Picture1(3), output) << state;
    }
    // The captions are still the document's: the next up render shows the title again.
    w.mnuButtons_Click(0);
    EXPECT_EQ(textPixels(title), titleUp);
}

// Down buttons with "Auto Text Down" render as a template whose text lies one pixel right
// and down, with the text drawn over them; the Template layer itself stays as it was.
TEST_F(TemplateTools, DownButtonsWithAutoTextDownRenderTheTextMovedDown) {
    frmMain& w = start();
    uncheck(w, "mnuAutoTex");
    QStringList moved = buttonRows();
    for (int y = 14; y >= 1; --y)
        for (int x = 38; x >= 1; --x)
            if (moved[y][x] == QLatin1Char('T') || moved[y][x] == QLatin1Char('G')) {
                moved[y + 1][x + 1] = moved[y][x];
                moved[y][x] = QLatin1Char('B');
            }
    frmDocument* byHand = openPicture(w, moved, QStringLiteral("moved.bmp"));
    uncheck(w, "mnuAutoTextDown");
    w.mnuButtons_Click(2);
    w.mnuRender_Click(7);  // the text over the down buttons
    const QImage expected = byHand->Picture1(3);

    frmDocument* doc = openPicture(w, buttonRows());
    const QImage templateBefore = doc->Picture1(1);
    w.findChild<QAction*>("mnuAutoTextDown")->setChecked(true);
    w.mnuButtons_Click(2);
    EXPECT_TRUE(testkit::imagesMatch(expected, doc->Picture1(3)));
    EXPECT_EQ(doc->Picture1(1), templateBefore);
    EXPECT_EQ(undoLayers(*doc), QList<int>({3}));
    EXPECT_TRUE(w.isEnabled());
}

// A stop while the text moves down renders nothing and writes nothing back; the Output layer's
// undo image was pushed before.
TEST_F(TemplateTools, AStopDuringTheTranspositionRunsNoPass) {
    frmMain& w = start();
    uncheck(w, "mnuAutoTex");
    frmDocument* doc = openPicture(w, buttonRows());
    const std::array<QImage, 4> before = doc->layers();
    {
        PumpDuringStage stop(w, render::kTransposingText, [&] { w.job().requestStop(); });
        w.mnuButtons_Click(2);
        ASSERT_GT(stop.fired, 0);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k), before[std::size_t(k)]) << k;
    EXPECT_EQ(undoLayers(*doc), QList<int>({3}));
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    EXPECT_TRUE(w.isEnabled());
}

// The Tools item and the drawing toolbar's button (which the tool synchronisation enables on a
// drawn template's Template layer only) explain and change nothing.
TEST_F(TemplateTools, TransposeTextDownNowOnADrawnTemplateOnlyExplains) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    const std::array<QImage, 4> before = doc->layers();
    w.findChild<QAction*>("mnuTextDown")->trigger();
    QToolButton* button = w.toolButton("TextDown");
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    ASSERT_EQ(scripted.ui.calls.size(), 2u);
    for (const platform::fakes::UiCall& call : scripted.ui.calls) {
        EXPECT_EQ(call.text,
                  "This feature is only usable on image templates,\nnative templates can still be adjusted down for\n"
                  "button down images by selecting \"Auto Text Down\"");
        EXPECT_EQ(call.buttons, platform::MsgButtons::Ok);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k), before[std::size_t(k)]) << k;
    EXPECT_TRUE(undoLayers(*doc).isEmpty());
}

// The Tools item moves the text of a picture template into its Template layer, with the old Template layer on the undo stack; the window ends enabled
// whatever it was before.
TEST_F(TemplateTools, TransposeTextDownNowMovesThePicturesText) {
    frmMain& w = start();
    frmDocument* doc = openPicture(w, {"......", ".BBBB.", ".BTGB.", ".BBBB.", "T....."});
    const QImage texture = doc->Picture1(2), output = doc->Picture1(3), templateBefore = doc->Picture1(1);
    QAction* item = w.findChild<QAction*>("mnuTextDown");
    ASSERT_TRUE(item && item->isEnabled());
    w.setEnabled(false);
    item->trigger();
    EXPECT_EQ(grid(w, doc->Picture1(1)), "......\n.BBBB.\n.BBBB.\n.BBTG.\nT.....");
    EXPECT_EQ(doc->Picture1(2), texture);
    EXPECT_EQ(doc->Picture1(3), output);
    ASSERT_EQ(undoLayers(*doc), QList<int>({1}));
    EXPECT_EQ(doc->undoStacks.imgUndo[0].picture, templateBefore);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Ready");

    w.mnuTextDown_Click();
    EXPECT_EQ(grid(w, doc->Picture1(1)), "......\n.BBBB.\n.BBBB.\n.BBBB.\nT...TG");
    EXPECT_EQ(undoLayers(*doc), QList<int>({1, 1}));
}

// A stop (the window closing) ends the transposition with nothing written and nothing pushed;
// no other render or tool starts while it runs.
TEST_F(TemplateTools, AStoppedTranspositionCommitsNothingAndNothingElseStartsMeanwhile) {
    frmMain& w = start();
    QStringList rows;
    for (int y = 0; y < 6; ++y) rows << QString(30, QLatin1Char('B'));
    for (int x = 0; x < 30; ++x) rows[1][x] = QLatin1Char('T');
    frmDocument* doc = openPicture(w, rows);
    const std::array<QImage, 4> before = doc->layers();
    QList<int> undoDuring;
    {
        PumpDuringStage stop(w, render::kTransposingText, [&] {
            w.mnuRender_Click(2);
            w.mnuButtons_Click(0);
            w.mnuTextDown_Click();
            w.mnuEdgeMap_Click();
            undoDuring = undoLayers(*doc);
            w.job().requestStop();
        });
        w.mnuTextDown_Click();
        ASSERT_GT(stop.fired, 0);
    }
    EXPECT_TRUE(undoDuring.isEmpty()) << "no render ran during the transposition";
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k), before[std::size_t(k)]) << k;
    EXPECT_TRUE(undoLayers(*doc).isEmpty());
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    EXPECT_TRUE(w.isEnabled());
}

namespace {

// An effects file whose lines 20 to 25 are the given lines, 89 lines in all.
QString effectsFile(testkit::TempFolder& folder, const QStringList& keyLines, int lineCount = 89,
                    const QString& name = QStringLiteral("old.efx")) {
    QStringList lines;
    for (int n = 1; n <= lineCount; ++n) lines << (n >= 20 && n <= 25 ? keyLines.value(n - 20) : QStringLiteral("0"));
    const QString path = folder.file(name);
    EXPECT_TRUE(platform::writeTextLines(path, lines).ok);
    return path;
}

int32_t number(QRgb c) { return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c); }

}  // namespace

TEST_F(TemplateTools, ConvertKeyColorsRepaintsTheOldKeysInTheCurrentOnes) {
    frmMain& w = start();
    const testkit::Legend keys = legend(w);
    // The picture was painted with Buttons where Form Area is meant and a stray colour where
    // Buttons are meant.
    frmDocument* doc = openPicture(w, {"BBBB", "BxxB", "BTGB"});
    QStringList keyLines;
    for (char k : {'B', 'F', 'x', 'D', 'T', 'G'}) keyLines << QString::number(number(keys.at(k)));
    const QString path = effectsFile(folder, keyLines);
    scripted.ui.fileAnswers = {path};
    w.findChild<QAction*>("mnuKeyConvert")->trigger();
    ASSERT_EQ(scripted.ui.calls.size(), 2u);
    EXPECT_EQ(scripted.ui.calls[0].text, "Please locate an effects file which defines this images template colors.");
    EXPECT_EQ(scripted.ui.calls[1].kind, platform::fakes::UiCall::OpenFile);
    EXPECT_EQ(scripted.ui.calls[1].request.title, "Open Effects File");
    EXPECT_EQ(scripted.ui.calls[1].request.filter, "Effects Settings (*.efx)|*.efx");
    EXPECT_EQ(grid(w, doc->Picture1(1)), "....\n.BB.\n.TG.");
    EXPECT_EQ(undoLayers(*doc), QList<int>({1}));
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
    EXPECT_TRUE(w.isEnabled());
}

// A cancelled dialog, or a file without six key colours on lines 20 to 25, changes nothing
// and leaves the window usable.
TEST_F(TemplateTools, ConvertKeyColorsWithoutAUsableFileChangesNothing) {
    frmMain& w = start();
    frmDocument* doc = openPicture(w, {"BBBB", "BTGB"});
    const std::array<QImage, 4> before = doc->layers();
    const QString status = mainui::sbStatusBarPanel1(w)->text();
    struct Case {
        const char* name;
        QString answer;
    };
    const Case cases[] = {
        {"cancelled", QString()},
        {"short", effectsFile(folder, {"1", "2", "3", "4", "5", "6"}, 24, "short.efx")},
        {"not numbers", effectsFile(folder, {"1", "2", "three", "4", "5", "6"}, 89, "words.efx")},
        {"missing", folder.file("none.efx")},
    };
    for (const Case& c : cases) {
        scripted.ui.calls.clear();
        scripted.ui.fileAnswers = {c.answer};
        w.mnuKeyConvert_Click();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k), before[std::size_t(k)]) << c.name << " " << k;
        EXPECT_TRUE(undoLayers(*doc).isEmpty()) << c.name;
        EXPECT_TRUE(w.isEnabled()) << c.name;
        EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), status) << c.name;
        if (c.answer.isEmpty()) {
            EXPECT_EQ(scripted.ui.beeps(), 1) << c.name;
        } else {
            ASSERT_EQ(scripted.ui.messages().size(), 2u) << c.name;
            EXPECT_TRUE(scripted.ui.messages()[1].text.contains(c.answer)) << c.name;
        }
        scripted.ui.calls.clear();
    }
}

TEST_F(TemplateTools, KeyToolsOnADrawnTemplateOnlyExplain) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    const std::array<QImage, 4> before = doc->layers();
    w.findChild<QAction*>("mnuKeyConvert")->trigger();
    w.findChild<QAction*>("mnuPatnCheck")->trigger();
    EXPECT_EQ(scripted.ui.messageTexts(),
              QStringList({"Key color conversion is only appropriate on templates imported as bitmaps into Tintforge",
                           "Template patterning is only an issue on templates created in another graphics package "
                           "and imported as bitmaps into Tintforge"}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(doc->Picture1(k), before[std::size_t(k)]) << k;
    EXPECT_TRUE(undoLayers(*doc).isEmpty());
}

// Stray pixels take the series' colours; the check blocks input while it lets events run and
// writes into the document it started on, whichever is active when it ends.
TEST_F(TemplateTools, PatternCheckPaintsStrayPixelsIntoItsOwnDocument) {
    frmMain& w = start();
    frmDocument* other = w.activeDocument();
    const QImage otherTemplate = other->Picture1(1);
    QStringList rows;
    for (int y = 0; y < 3; ++y) rows << QString(14, QLatin1Char('B'));
    rows[1][0] = QLatin1Char('x');
    rows[1][12] = QLatin1Char('x');
    frmDocument* doc = openPicture(w, rows);
    scripted.ui.messageAnswers = {platform::MsgResult::Ok};
    QList<bool> enabledDuring;
    {
        PumpHook hook([&] {
            if (mainui::sbStatusBarPanel1(w)->text() != QLatin1String("Pattern Checking... Please Wait")) return;
            enabledDuring << w.isEnabled();
            w.activateDocument(other);
        });
        w.findChild<QAction*>("mnuPatnCheck")->trigger();
    }
    ASSERT_FALSE(enabledDuring.isEmpty());
    EXPECT_FALSE(enabledDuring.contains(true)) << "input is blocked while the check runs";
    EXPECT_TRUE(w.isEnabled());
    ASSERT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(scripted.ui.calls[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_TRUE(scripted.ui.calls[0].text.startsWith("This function will highlight the differences in color"));
    const QImage checked = doc->Picture1(1);
    // Column 0: the stray pixel takes colour 0 and the point below the column colour 1; each of
    // the next 11 columns has one point below it, so the stray pixel of column 12 takes 13.
    EXPECT_EQ(number(checked.pixel(0, 1)), render::kPatternColors[0]);
    EXPECT_EQ(number(checked.pixel(12, 1)), render::kPatternColors[13]);
    EXPECT_EQ(checked.pixel(5, 1), legend(w).at('B'));
    EXPECT_EQ(undoLayers(*doc), QList<int>({1}));
    EXPECT_EQ(other->Picture1(1), otherTemplate);
    EXPECT_TRUE(undoLayers(*other).isEmpty());
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Operation Cancelled.");
}

TEST_F(TemplateTools, PatternCheckCancelledAtItsQuestionChangesNothing) {
    frmMain& w = start();
    frmDocument* doc = openPicture(w, {"BxB"});
    const QImage before = doc->Picture1(1);
    scripted.ui.messageAnswers = {platform::MsgResult::Cancel};
    w.mnuPatnCheck_Click();
    EXPECT_EQ(doc->Picture1(1), before);
    EXPECT_TRUE(undoLayers(*doc).isEmpty());
}

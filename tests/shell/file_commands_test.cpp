/*
 * Exercises the main window's file commands (open, save, save as, close, reload, the recent list
 * and flattening) through the DesignerFixture, which supplies a temporary folder and a scripted
 * user interface. Each test queues replies in scripted.ui.messageAnswers and
 * scripted.ui.fileAnswers before the command runs, then reads scripted.ui.calls to see which
 * dialogs, messages and beeps were shown. An empty fileAnswers queue acts as a cancelled file
 * dialog. The helpers above the tests build inputs byte by byte or pixel by pixel, so each
 * expected result can be compared exactly.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QSlider>
#include <gtest/gtest.h>

#include "designer/shell/palettes/swatch_panel.h"

#include "designer/documents/frm_document.h"
#include "designer_fixture.h"
#include "main_window_controls.h"
#include "support/pixel_kit.h"

using namespace tintforge;
using platform::MsgResult;

namespace {

// A template written by hand: grid 8, 480 high, 640 wide, no snapping, the prototype and two objects.
QByteArray handTemplate() {
    // The literal is split after the hex escape because adjacent literals end the escape, so the
    // following 5 stays a separate character instead of being read as part of the escape.
    return QByteArray("Tintforge Template Definition File. Version 4.0.0\r\n"
                      "08\r\n480\r\n640\r\n0\r\n"
                      "\"\"\"Verdana\"-0100+00000080002451106214100001\r\n"
                      "\"Men\xfc \x80" "5\"\"Verdana\"+0008+00080624004800108215241001\r\n"
                      "\"Start\"\"Arial\"+0016+00640160003241106224121001\r\n"
                      "\r\n");
}

// A picture whose every row and column differs, so a crop or shift shows.
QImage gradient(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4 | (y >> 8)) & 255));
    return img;
}

// A 2 by 1 GIF written by hand: a red and a blue pixel.
QByteArray handGif() {
    // The explicit length of 35 keeps the embedded zero bytes, since without it the constructor
    // would stop at the first zero byte.
    return QByteArray("GIF89a\x02\x00\x01\x00\x80\x00\x00"
                      "\xFF\x00\x00\x00\x00\xFF"
                      ",\x00\x00\x00\x00\x02\x00\x01\x00\x00"
                      "\x02\x02\x44\x0A\x00;",
                      35);
}

}  // namespace

class FileCommands : public DesignerFixture {
protected:
    // Opens the designer with the path wrapped in double quotes as its start argument, the same
    // way the tests pass a file to open at launch.
    frmMain& startWith(const QString& path) { return start('"' + path + '"'); }
};

TEST_F(FileCommands, ATemplateOpenedAndSavedComesBackByteIdentical) {
    const QString path = folder.write("poster.tpl", handTemplate());
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Caption(), "Skin - poster.tpl");
    EXPECT_EQ(doc->model.ObjCnt(), 2);
    EXPECT_EQ(doc->model.TemplateType, 0);
    EXPECT_EQ(doc->Dirty, 0);
    EXPECT_EQ(w.MRUFiles.value(0), path);
    EXPECT_EQ(mainui::Slider16(w)->value(), 8);
    EXPECT_EQ(mainui::Slider17(w, 1)->value(), 640);
    // Overwriting the file on disk means the byte comparison below can only pass if the save
    // really wrote the template out again.
    folder.write("poster.tpl", "replaced since");
    w.mnuSaveImage_Click();
    // Save on a document that already has a template name records no dialog call at all.
    EXPECT_TRUE(scripted.ui.calls.empty()) << "a named template saves without a dialog";
    EXPECT_EQ(testkit::TempFolder::read(path), handTemplate());
}

TEST_F(FileCommands, CloseQuestionYesSavesNoClosesCancelStays) {
    const QString path = folder.write("poster.tpl", handTemplate());
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    folder.write("poster.tpl", "replaced since");

    // Dirty set to -1 marks the document as unsaved, so closing it asks the question.
    doc->Dirty = -1;
    scripted.ui.messageAnswers = {MsgResult::Cancel};
    // Cancel keeps the window open and leaves the replaced file untouched.
    EXPECT_FALSE(doc->closeWindow());
    EXPECT_EQ(testkit::TempFolder::read(path), QByteArray("replaced since"));
    EXPECT_EQ(w.documents().size(), 1);

    scripted.ui.messageAnswers = {MsgResult::Yes};
    EXPECT_TRUE(doc->closeWindow());
    // Processing pending events lets the close finish before the document list is checked.
    QApplication::processEvents();
    EXPECT_EQ(testkit::TempFolder::read(path), handTemplate());
    EXPECT_TRUE(w.documents().isEmpty());

    w.NewSkinDocument(true);
    w.activeDocument()->Dirty = -1;
    scripted.ui.messageAnswers = {MsgResult::No};
    // No closes the new document without saving, and closeWindow still reports success.
    EXPECT_TRUE(w.activeDocument()->closeWindow());
}

TEST_F(FileCommands, SavingANeverSavedTemplateAsksForANameAndAddsTheExtension) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->Dirty = -1;
    // Yes, then the save dialog cancelled: the window stays, nothing changes.
    scripted.ui.messageAnswers = {MsgResult::Yes};
    // No file answer is queued, so the save dialog counts as cancelled and the close is refused.
    EXPECT_FALSE(doc->closeWindow());
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->Caption(), "Skin 1");
    ASSERT_EQ(scripted.ui.calls.back().kind, platform::fakes::UiCall::SaveFile);
    EXPECT_EQ(scripted.ui.calls.back().request.title, "Save Template");

    // The answer has no extension; the save adds .tpl, and the caption, file label, Dirty flag and
    // recent list all follow the full name.
    scripted.ui.fileAnswers = {folder.file("mine")};
    w.mnuSaveImage_Click();
    EXPECT_TRUE(QFile::exists(folder.file("mine.tpl")));
    EXPECT_EQ(doc->Caption(), "Skin - mine.tpl");
    EXPECT_EQ(doc->lblFileNames[1], folder.file("mine.tpl"));
    EXPECT_EQ(doc->Dirty, 0);
    EXPECT_EQ(w.MRUFiles.value(0), folder.file("mine.tpl"));
}

TEST_F(FileCommands, AFailedSaveIsReportedAndKeepsTheDocumentUnsaved) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->Dirty = -1;
    // A directory with the chosen name makes the write fail.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.tpl"));
    scripted.ui.fileAnswers = {folder.file("taken.tpl")};
    const QStringList recentBefore = w.MRUFiles;
    // Save As is the command here, so the failure goes through the dialog path, and the Dirty
    // flag, caption and recent list must all stay as they were.
    w.mnuFileSaveImage_Click();
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->Caption(), "Skin 1");
    EXPECT_EQ(w.MRUFiles, recentBefore);
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    // Only the start of the text is fixed, so anything the message adds after the path is not
    // checked.
    EXPECT_TRUE(scripted.ui.messages()[0].text.startsWith("Tintforge could not save the file:\n" + folder.file("taken.tpl")));
}

TEST_F(FileCommands, RecentTemplatesKeepOrderDropTheOldestAndCountCase) {
    frmMain& w = start();
    w.MRUFiles.clear();
    for (const char* p : {"/a/1.tpl", "/a/2.tpl", "/a/3.tpl"}) w.AddRecentTemplate(p);
    // Adding a path that is already listed leaves the order unchanged rather than moving it to the
    // front.
    w.AddRecentTemplate("/a/2.tpl");
    EXPECT_EQ(w.MRUFiles, (QStringList{"/a/3.tpl", "/a/2.tpl", "/a/1.tpl"}));
    // A path differing only in case is a separate entry, and the list holds five: after 4 and 5
    // are added, 1.tpl, the oldest, is dropped.
    w.AddRecentTemplate("/A/2.TPL");
    w.AddRecentTemplate("/a/4.tpl");
    w.AddRecentTemplate("/a/5.tpl");
    EXPECT_EQ(w.MRUFiles, (QStringList{"/a/5.tpl", "/a/4.tpl", "/A/2.TPL", "/a/3.tpl", "/a/2.tpl"}));
    // Menu entries show only the file name, with entry 1 the newest.
    EXPECT_EQ(mainui::mnuFileMRU(w, 1)->text(), "5.tpl");
    // isVisible is false for every action while the main window is hidden, so visibility is
    // checked only when the window is shown.
    EXPECT_TRUE(mainui::mnuFileMRU(w, 5)->isVisible() || !w.isVisible());
    EXPECT_EQ(mainui::mnuFileMRU(w, 5)->text(), "2.tpl");
}

TEST_F(FileCommands, AMissingRecentTemplateIsNamedAndStaysListed) {
    frmMain& w = start();
    w.MRUFiles = {folder.file("gone.tpl")};
    // Opening a missing recent file names it in a message, keeps it in the list and opens no
    // document beyond the one the start created.
    w.mnuFileMRU_Click(1);
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, "Tintforge could not find the file:\n" + folder.file("gone.tpl"));
    EXPECT_EQ(w.MRUFiles, QStringList{folder.file("gone.tpl")});
    EXPECT_EQ(w.documents().size(), 1);
}

TEST_F(FileCommands, APictureOpensAsAnImageTemplate) {
    const QString path = folder.file("photo.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, testkit::solidImage({50, 40}, QColor(10, 200, 30))));
    frmMain& w = start();
    scripted.ui.fileAnswers = {path};
    w.mnuFileOpen_Click();
    // Two documents: the empty one from start plus the opened picture.
    ASSERT_EQ(w.documents().size(), 2);
    frmDocument* doc = w.activeDocument();
    EXPECT_EQ(doc->Caption(), "Skin - photo.bmp");
    EXPECT_EQ(doc->model.TemplateType, 1);
    // A picture opens as template type 1, switches the draw tool to 2 and sets the grid spacing to
    // 4.
    EXPECT_EQ(w.state.DrawTool, 2);
    EXPECT_EQ(doc->model.GridSpac, 4);
    EXPECT_EQ(doc->Picture1(1).size(), QSize(50, 40));
    EXPECT_EQ(doc->Picture1(1).pixel(3, 3), QColor(10, 200, 30).rgb());
    // The open folder is remembered with a trailing slash.
    EXPECT_EQ(w.state.TPLDir, folder.path() + "/");
    ASSERT_EQ(scripted.ui.calls[0].request.title, "Open Template");
    EXPECT_TRUE(scripted.ui.calls[0].request.filter.endsWith("|CompuServe GIF (*.gif)|*.gif"));
}

TEST_F(FileCommands, AFailedOpenChangesNothing) {
    frmMain& w = start();
    const QStringList recent = w.MRUFiles;
    // A file named as a bitmap that holds text fails to load, gives one message and adds no recent
    // entry.
    folder.write("fake.bmp", "not a picture");
    scripted.ui.fileAnswers = {folder.file("fake.bmp")};
    w.mnuFileOpen_Click();
    EXPECT_EQ(w.documents().size(), 1);
    EXPECT_EQ(w.MRUFiles, recent);
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    // A template too large to read says so.
    QFile big(folder.file("big.tpl"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 64 << 20 is 67108864 bytes, so one more byte puts the file just past the size limit.
    ASSERT_TRUE(big.resize((64 << 20) + 1));
    big.close();
    // Clearing the recorded calls also empties messages(), so each later check counts only the
    // newest command's output.
    scripted.ui.calls.clear();
    scripted.ui.fileAnswers = {big.fileName()};
    w.mnuFileOpen_Click();
    EXPECT_EQ(w.documents().size(), 1);
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_TRUE(scripted.ui.messages()[0].text.contains("larger than 64 MB")) << scripted.ui.messages()[0].text.toStdString();
    // Cancel in the dialog: nothing at all.
    scripted.ui.calls.clear();
    // fileAnswers is empty by now, so the dialog counts as cancelled and nothing is shown.
    w.mnuFileOpen_Click();
    EXPECT_EQ(w.documents().size(), 1);
    EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(FileCommands, ReloadKeepsTheWindowItsOtherLayersAndItsUndo) {
    const QString path = folder.write("poster.tpl", handTemplate());
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    doc->setLayerPicture(3, testkit::solidImage(doc->canvasSize(), Qt::blue));
    // Pushes an undo entry for layer 3, which the reload must keep.
    w.Fnc_UndoMake(3);
    doc->model.deleteObject(1);
    // Reload restores the deleted object from the file while keeping the same window, the blue
    // layer 3 and the undo entry.
    w.mnuReTemplate_Click();
    EXPECT_EQ(w.activeDocument(), doc);
    EXPECT_EQ(w.documents().size(), 1);
    EXPECT_EQ(doc->model.ObjCnt(), 2);
    EXPECT_TRUE(doc->model.isLive(1));
    EXPECT_EQ(doc->Picture1(3).pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(doc->undoStacks.imgUndo[0].layer, 3);

    // An unreadable file keeps the drawing.
    QFile::remove(path);
    doc->model.deleteObject(2);
    w.mnuReTemplate_Click();
    EXPECT_FALSE(doc->model.isLive(2));
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

TEST_F(FileCommands, ReloadWithoutAFileBeeps) {
    frmMain& w = start();
    // Clearing the template name leaves reload nothing to read.
    w.activeDocument()->lblFileNames[1].clear();
    w.mnuReTemplate_Click();
    EXPECT_EQ(scripted.ui.beeps(), 1);
    // The beep is the only recorded call, so no dialog or message appears.
    EXPECT_EQ(scripted.ui.calls.size(), 1u);
}

TEST_F(FileCommands, FlatteningLeavesOnlyObjectColoursAndKeepsTheGrid) {
    const QString path = folder.write("poster.tpl", handTemplate());
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    const QColor keys[] = {QColor(255, 0, 255), QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 0),
                           QColor(255, 255, 255), QColor(0, 255, 255)};
    // The first six swatches get distinct key colours and the other eighteen all get 1, 2, 3, so
    // every colour in the flattened picture can be checked against a closed set.
    for (int k = 0; k < 6; ++k) mainui::swatchPanel(w)->setColour(k, tintforge::rgbValue(keys[k].red(), keys[k].green(), keys[k].blue()));
    for (int k = 6; k < 24; ++k) mainui::swatchPanel(w)->setColour(k, tintforge::rgbValue(1, 2, 3));
    doc->model.ShowGrid = 1;
    // A fine grid that is switched on would leave grid pixels in the picture if flattening drew
    // it.
    doc->model.GridBreed(8, {1280, 1024});
    doc->selectTab(3);
    // Flattening from tab 3 switches to tab 1, reports Done. and leaves the grid setting as it
    // was.
    const QImage flat = w.PrintScreen(1);
    EXPECT_EQ(doc->selectedTab(), 1);
    EXPECT_EQ(mainui::sbStatusBarPanel1(w)->text(), "Done.");
    EXPECT_EQ(doc->model.ShowGrid, 1);
    QSet<QRgb> allowed{QColor(Qt::black).rgb(), QColor(1, 2, 3).rgb()};
    for (const QColor& c : keys) allowed.insert(c.rgb());
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x) ASSERT_TRUE(allowed.contains(flat.pixel(x, y))) << x << "," << y;
    EXPECT_EQ(flat, doc->Picture1(1));
    // PrintScreen(2) gives the canvas as shown, which must differ from the flat picture because it
    // includes the grid.
    const QImage shown = w.PrintScreen(2);
    EXPECT_NE(shown, flat) << "the canvas as shown has its grid";
}

TEST_F(FileCommands, SaveAsOnATextureTabSavesThatLayersPicture) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    // Layer 2 gets a known colour so the saved bitmap can be compared with it.
    doc->setLayerPicture(2, testkit::solidImage(doc->canvasSize(), QColor(40, 80, 120)));
    doc->selectTab(2);
    doc->Dirty = -1;
    scripted.ui.fileAnswers = {folder.file("texture.bmp")};
    w.mnuFileSaveImage_Click();
    // A single call means Save As shows only the Save Bitmap dialog, with no question beforehand.
    ASSERT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(scripted.ui.calls[0].request.title, "Save Bitmap");
    EXPECT_EQ(scripted.ui.calls[0].request.folder, folder.path() + "/Exports/");
    const QImage back(folder.file("texture.bmp"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), doc->Picture1(2));
    EXPECT_EQ(doc->lblFileNames[2], folder.file("texture.bmp"));
    // Saving a texture layer records the name for layer 2 only; the caption and Dirty flag of the
    // template stay unchanged.
    EXPECT_EQ(doc->Caption(), "Skin 1");
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(w.state.BMPDir, folder.path() + "/");
}

TEST_F(FileCommands, AnImageTemplateSavedAsJpegBecomesTheDocumentsFile) {
    const QString path = folder.file("photo.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, testkit::solidImage({64, 48}, QColor(200, 100, 50))));
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    doc->Dirty = -1;
    scripted.ui.fileAnswers = {folder.file("photo.jpg")};
    w.mnuFileSaveImage_Click();
    const QImage back(folder.file("photo.jpg"));
    ASSERT_FALSE(back.isNull());
    // JPEG is lossy, so the red channel is allowed to drift by up to 6.
    EXPECT_NEAR(qRed(back.pixel(30, 20)), 200, 6);
    EXPECT_EQ(doc->Caption(), "Skin - photo.jpg");
    EXPECT_EQ(doc->Dirty, 0);
    EXPECT_EQ(w.MRUFiles.value(0), folder.file("photo.jpg"));
}

TEST_F(FileCommands, AFailedPictureSaveIsReportedAndChangesNothing) {
    const QString path = folder.file("photo.bmp");
    ASSERT_TRUE(testkit::writeBitmap(path, testkit::solidImage({64, 48}, QColor(200, 100, 50))));
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    doc->Dirty = -1;
    // A directory under the target name makes the picture save fail, so the file label, Dirty flag
    // and recent list stay as before.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.bmp"));
    const QStringList recent = w.MRUFiles;
    scripted.ui.fileAnswers = {folder.file("taken.bmp")};
    w.mnuFileSaveImage_Click();
    EXPECT_EQ(doc->Dirty, -1);
    EXPECT_EQ(doc->lblFileNames[1], path);
    EXPECT_EQ(w.MRUFiles, recent);
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

TEST_F(FileCommands, TheLastThreeLettersTellATemplateFromAPicture) {
    frmMain& w = start();
    const QString jpg = folder.file("photo.jpg");
    ASSERT_TRUE(testkit::solidImage({20, 10}, Qt::green).save(jpg, "JPG"));
    // The name has no dot but ends in tpl, so it still opens as a template.
    const QString noDot = folder.write("drawnxtpl", handTemplate());
    const QString upper = folder.write("LOUD.TPL", handTemplate());
    struct Case {
        QString path;
        int templateType;
    } cases[] = {{upper, 0}, {jpg, 1}, {noDot, 0}};
    for (const Case& c : cases) {
        scripted.ui.fileAnswers = {c.path};
        w.mnuFileOpen_Click();
        EXPECT_EQ(w.activeDocument()->model.TemplateType, c.templateType) << c.path.toStdString();
        EXPECT_EQ(w.activeDocument()->lblFileNames[1], c.path);
    }
    // Four documents: the one from start plus the three opened.
    EXPECT_EQ(w.documents().size(), 4);
}

TEST_F(FileCommands, APictureLargerThanTheWindowIsKeptWholeAndSavedWhole) {
    const QString path = folder.file("large.bmp");
    const QImage large = gradient({2400, 1800});
    ASSERT_TRUE(testkit::writeBitmap(path, large));
    frmMain& w = startWith(path);
    frmDocument* doc = w.activeDocument();
    ASSERT_TRUE(doc);
    // The canvas takes the picture's full size rather than the window's, and layers 2 and 3 are
    // sized to match.
    EXPECT_EQ(doc->canvasSize(), QSize(2400, 1800));
    EXPECT_EQ(doc->Picture1(1), large);
    EXPECT_EQ(doc->Picture1(2).size(), QSize(2400, 1800));
    EXPECT_EQ(doc->Picture1(3).size(), QSize(2400, 1800));
    EXPECT_EQ(mainui::txtCoord(w)->text(), "Skin: 2400 x 1800  (Width x Height)");
    EXPECT_EQ(mainui::Label29(w, 0)->text(), "1800");
    EXPECT_EQ(mainui::Label29(w, 1)->text(), "2400");
    // The window stays inside the main window's area.
    auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
    ASSERT_TRUE(sub);
    // Only the subwindow is limited to the viewport of the main window's area; the canvas inside
    // it keeps its full size.
    EXPECT_LE(sub->width(), mainui::mdi(w)->viewport()->width());
    EXPECT_LE(sub->height(), mainui::mdi(w)->viewport()->height());

    doc->Dirty = -1;
    w.mnuSaveImage_Click();
    // The document already has a file name, so Save writes without a dialog and the picture comes
    // back whole.
    EXPECT_TRUE(scripted.ui.calls.empty());
    const QImage back(path);
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), large);
    EXPECT_EQ(doc->Dirty, 0);
}

TEST_F(FileCommands, SaveAsAsksBeforeReplacingTheFileItsAddedExtensionNames) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    const QString existing = folder.write("mine.tpl", "keep me");
    // No: the dialog comes back; cancelling it leaves everything as it was.
    scripted.ui.fileAnswers = {folder.file("mine")};
    // The extension added to mine names an existing file, so a YesNo question comes first; No
    // brings the dialog back, and with no answers left that dialog is cancelled.
    scripted.ui.messageAnswers = {MsgResult::No};
    w.mnuFileSaveImage_Click();
    EXPECT_EQ(testkit::TempFolder::read(existing), QByteArray("keep me"));
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, existing + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(scripted.ui.messages()[0].buttons, platform::MsgButtons::YesNo);
    // Three calls: the save dialog, the question, then the save dialog again offering mine.tpl.
    ASSERT_EQ(scripted.ui.calls.size(), 3u);
    EXPECT_EQ(scripted.ui.calls[2].kind, platform::fakes::UiCall::SaveFile);
    EXPECT_EQ(scripted.ui.calls[2].request.fileName, "mine.tpl");
    EXPECT_EQ(doc->Caption(), "Skin 1");
    // Yes replaces it.
    scripted.ui.calls.clear();
    scripted.ui.fileAnswers = {folder.file("mine")};
    scripted.ui.messageAnswers = {MsgResult::Yes};
    w.mnuFileSaveImage_Click();
    // Yes overwrites the file and the document takes the name.
    EXPECT_NE(testkit::TempFolder::read(existing), QByteArray("keep me"));
    EXPECT_EQ(doc->Caption(), "Skin - mine.tpl");
    // A name the dialog itself confirmed is not asked about twice.
    scripted.ui.calls.clear();
    // Answering with the full existing name skips the question, because the dialog itself
    // confirmed that name.
    scripted.ui.fileAnswers = {existing};
    w.mnuFileSaveImage_Click();
    EXPECT_TRUE(scripted.ui.messages().empty());
}

TEST_F(FileCommands, AnImageTemplateIsSavedInTheFormatItsNameSays) {
    const QString png = folder.file("photo.png");
    const QImage picture = gradient({40, 30});
    ASSERT_TRUE(picture.save(png, "PNG"));
    frmMain& w = start();
    scripted.ui.fileAnswers = {png};
    w.mnuFileOpen_Click();
    frmDocument* doc = w.activeDocument();
    ASSERT_EQ(doc->Caption(), "Skin - photo.png");
    doc->Dirty = -1;
    scripted.ui.calls.clear();
    w.mnuSaveImage_Click();
    EXPECT_TRUE(scripted.ui.calls.empty());
    // The file starts with the PNG signature, so it was saved in the format its name gives.
    EXPECT_TRUE(testkit::TempFolder::read(png).startsWith("\x89PNG"));
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(doc->Dirty, 0);

    // A GIF cannot be written: Save asks for a bitmap name and leaves the GIF alone.
    const QString gif = folder.write("anim.gif", handGif());
    ASSERT_EQ(QImage(gif).size(), QSize(2, 1));
    scripted.ui.fileAnswers = {gif};
    w.mnuFileOpen_Click();
    doc = w.activeDocument();
    ASSERT_EQ(doc->Caption(), "Skin - anim.gif");
    doc->Dirty = -1;
    scripted.ui.calls.clear();
    // A GIF cannot be written, so Save shows the Save Bitmap dialog offering anim.bmp in the
    // picture's own folder; with no answer queued it is cancelled and nothing changes.
    w.mnuSaveImage_Click();
    ASSERT_EQ(scripted.ui.calls.size(), 1u);
    EXPECT_EQ(scripted.ui.calls[0].request.title, "Save Bitmap");
    EXPECT_EQ(scripted.ui.calls[0].request.fileName, "anim.bmp");
    EXPECT_EQ(scripted.ui.calls[0].request.folder, folder.path() + "/");
    EXPECT_EQ(testkit::TempFolder::read(gif), handGif());
    EXPECT_EQ(doc->Dirty, -1);
    // A name typed with an ending that cannot be written becomes a bitmap name.
    scripted.ui.fileAnswers = {gif};
    // Typing the GIF name again writes a bitmap, whose files start with BM, under anim.bmp, and
    // the document takes that name.
    w.mnuSaveImage_Click();
    EXPECT_EQ(testkit::TempFolder::read(gif), handGif());
    EXPECT_TRUE(testkit::TempFolder::read(folder.file("anim.bmp")).startsWith("BM"));
    EXPECT_EQ(doc->lblFileNames[1], folder.file("anim.bmp"));
    EXPECT_EQ(doc->Caption(), "Skin - anim.bmp");
    EXPECT_EQ(doc->Dirty, 0);
}

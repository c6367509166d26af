/*
 * Runs the menu export. It checks the name and folder and asks to go ahead. It then walks the
 * export steps in order: rendering and smoothing button states in the document, saving the
 * background and button images as bitmaps, writing the menu file, copying the player kit and
 * starting the editor. Export holds one run's state, and most of its actions on the document,
 * files and user go through ExportHost. Render and smooth steps record whether they pushed undo
 * entries, and each save step undoes exactly those. The free functions are the pure pieces: name
 * checks, folder normalising, object selection, transparency marking, cropping and bitmap
 * encoding.
 */
#include "menu_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "designer/export/bitmap_writer.h"
#include "designer/export/dib_section.h"
#include "designer/export/exported_menu_file.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"

namespace imageout {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// The characters refused in a menu name, besides control characters.
const QString kInvalidNameCharacters = QStringLiteral("\\/:*?\"<>|");

// One run of the export over its host.
class Export {
public:
    Export(const MenuExportOptions& o, ExportHost& h) : o_(o), host_(h) {}

    ExportEnd run();

private:
    bool runStep(int k);
    bool writeBackground();
    bool writeButtonImages(char state);
    bool writeMenuFile();
    bool copyPlayerFiles();
    bool copyKitFolder(const QString& from, const QString& to);
    void openEditor();
    void undo(int times);
    bool write(const QString& name, const QByteArray& bytes);
    bool fail(const QString& path, const QString& reason);
    void inform(const QString& text) { host_.message(text, MsgButtons::Ok, MsgIcon::Information); }

    const MenuExportOptions& o_;
    ExportHost& host_;
    QString name_, folder_, prefix_;
    std::vector<ExportObject> objects_;
    std::optional<QRect> display_;
    std::array<bool, kExportStepCount> pushed_{};  // the render of step k pushed an undo entry
    // Set when this run copied the editor program itself, so openEditor knows the file in the
    // folder is the kit's.
    bool editorCopied_ = false;
};

ExportEnd Export::run() {
    // Clears any stop left from an earlier run before the checks.
    host_.clearKillIt();
    if (o_.nameText.isEmpty()) {
        inform(QStringLiteral("Please enter a name for the menu."));
        return ExportEnd::StayOpen;
    }
    if (o_.folderText.isEmpty()) {
        inform(QStringLiteral("Please enter a location for the menu."));
        return ExportEnd::StayOpen;
    }
    // The name is checked after being cut at the first dot, so "Main.menu" is checked and used as
    // "Main".
    if (const QString problem = menuNameProblem(cutMenuName(o_.nameText)); !problem.isEmpty()) {
        inform(problem);
        return ExportEnd::StayOpen;
    }
    const QString question = QStringLiteral(
        "Tintforge will now run through and create your menu.\n\nPlease do not disturb the computer while the "
        "various\nelements are rendered and saved.");
    if (host_.message(question, MsgButtons::OkCancel, MsgIcon::Information) != platform::MsgResult::Ok)
        return ExportEnd::StayOpen;
    // Commands are disabled before any folder or file is touched. The early returns above leave
    // the dialog open for editing.
    host_.disableCommands();
    name_ = cutMenuName(o_.nameText);
    folder_ = normaliseExportFolder(o_.folderText, QDir::homePath());
    host_.showNames(name_, folder_);
    if (const platform::WriteResult made = host_.makeFolder(folder_); !made) {
        fail(folder_, made.error);
        return ExportEnd::Failed;
    }
    // The button prefix depends on what the folder already holds, so it is chosen after the folder
    // exists.
    prefix_ = buttonFilePrefix([this](const QString& file) { return host_.exists(folder_, file); });
    objects_ = host_.objects();
    display_ = findDisplayArea(objects_);
    if (!display_)
        inform(QStringLiteral(
            "A display area could not be found on the current skin, so the display area in Dozudar Brisvan will be "
            "moved off the form. Click Settings, Find Controls... in the Dozudar Brisvan Menu Editor to relocate the "
            "text area."));
    // The document is kept so that a failed step can restore it. A stop returns without restoring.
    host_.keepDocument();
    for (int k = 0; k < kExportStepCount; ++k) {
        host_.highlightStep(k, true);
        host_.pumpEvents();
        // What the events did (a stop, a document gone) is seen before the step runs.
        if (k <= kWriteMenuFile && host_.killIt()) {
            host_.highlightStep(k, false);
            return ExportEnd::Stopped;
        }
        const bool ok = runStep(k);
        host_.highlightStep(k, false);
        if (!ok) {
            host_.restoreDocument();
            return ExportEnd::Failed;
        }
        if (k <= kWriteMenuFile && host_.killIt()) return ExportEnd::Stopped;
    }
    for (int i = 0; i < 3; ++i) host_.pumpEvents();
    inform(QStringLiteral("Your menu/ menu components have been created!"));
    return ExportEnd::Finished;
}

bool Export::runStep(int k) {
    // runs() decides whether each step acts. A step that does not run still returns success.
    const bool runs = o_.steps[static_cast<std::size_t>(k)].runs();
    switch (k) {
    case kSmoothUp:
    case kSmoothActive:
    case kSmoothDown:
        // pushed_ records whether the host reports that it pushed an undo entry.
        if (runs) pushed_[static_cast<std::size_t>(k)] = host_.smoothCorners();
        return true;
    case kRenderActive:
    case kRenderDown:
        // Active renders state 1 and Down renders state 2.
        if (runs) pushed_[static_cast<std::size_t>(k)] = host_.renderButtons(k == kRenderActive ? 1 : 2);
        return true;
    case kSaveBackground: return !runs || writeBackground();
    case kSaveUp:
    case kSaveActive:
    case kSaveDown: {
        // Up, Active and Down images are named with 'u', 'a' and 'd'.
        const char state = k == kSaveUp ? 'u' : k == kSaveActive ? 'a' : 'd';
        if (runs && !writeButtonImages(state)) return false;
        // The renders of the group are taken back as the smoothing box decides, whether or not the
        // images were saved; only what a render pushed is undone. A disabled smoothing box (its
        // render is off, or its pass is not built) takes back what the group pushed.
        const int smooth = k == kSaveUp ? kSmoothUp : k - 1;
        // For Active and Down, the smoothing step is taken as k - 1 and the render as k - 2, so
        // the order of the step constants matters.
        const ExportStep& box = o_.steps[static_cast<std::size_t>(smooth)];
        if (box.checked || !box.enabled) {
            // Up has no render step, only its smoothing, so its bool gives 0 or 1 undo.
            if (k == kSaveUp) undo(pushed_[kSmoothUp]);
            else undo(int(pushed_[static_cast<std::size_t>(k - 2)]) + int(pushed_[static_cast<std::size_t>(smooth)]));
        }
        return true;
    }
    case kWriteMenuFile: return !runs || writeMenuFile();
    case kCopyPlayerFiles: return !runs || copyPlayerFiles();
    case kOpenEditor:
        if (runs) openEditor();
        return true;
    default: return true;
    }
}

void Export::undo(int times) {
    // Zero does nothing, so a group that pushed nothing does not switch tabs.
    if (times <= 0) return;
    // Undo takes back a template edit while the Template tab is shown.
    host_.selectOutputTab();
    // Each host undo takes back one pushed entry, so times is the count summed from pushed_.
    for (int i = 0; i < times; ++i) host_.undo();
}

bool Export::writeBackground() {
    QImage background = host_.outputLayer();
    // With transparency on, template pixels that match the host's key colour become pure green in
    // the saved background. Highlight step -1 marks this extra work while it runs.
    if (o_.transparency) {
        host_.highlightStep(-1, true);
        const QRgb key = host_.transparencyKey();
        const QImage snapshot = host_.templateSnapshot();
        host_.pumpEvents();
        background = markTransparency(background, snapshot, key);
    }
    // The highlight and tab are restored after the write, whether or not it succeeded.
    const bool ok = write(name_ + QStringLiteral(".bmp"), bitmapBytes(background));
    if (o_.transparency) {
        host_.highlightStep(-1, false);
        host_.selectOutputTab();
    }
    return ok;
}

bool Export::writeButtonImages(char state) {
    const QImage output = host_.outputLayer();
    int n = 0;
    for (const ExportObject& b : buttonObjects(objects_))
        if (!write(buttonImageName(prefix_, ++n, state), bitmapBytes(cropPicture(output, b.rect)))) return false;
    return true;
}

bool Export::writeMenuFile() {
    ExportedMenu m;
    m.name = name_;
    m.prefix = prefix_;
    m.caption = o_.caption;
    m.defaultText = o_.defaultText;
    m.red = o_.red;
    m.green = o_.green;
    m.blue = o_.blue;
    m.transparency = o_.transparency;
    // The active and down flags follow whether those save steps were set to run.
    m.activeImages = o_.steps[kSaveActive].runs();
    m.downImages = o_.steps[kSaveDown].runs();
    m.displayArea = display_;
    // The background size is read from the output layer when the file is written.
    m.background = host_.outputLayer().size();
    for (const ExportObject& b : buttonObjects(objects_)) m.buttons.push_back({b.rect, b.caption});
    return write(name_ + QStringLiteral(".mnu"), exportedMenuFileBytes(m));
}

bool Export::copyPlayerFiles() {
    for (const QString& entry : o_.playerFiles) {
        const QString source = platform::joinPath(o_.kitFolder, entry);
        // folder_ comes from normaliseExportFolder, which passes it through withTrailingSlash, so
        // the entry is appended directly.
        const QString target = folder_ + entry;
        if (QFileInfo(source).isDir()) {
            if (!copyKitFolder(source, target)) return false;
            continue;
        }
        const platform::WriteResult copied = host_.copyFile(source, target);
        if (!copied) return fail(target, copied.error);
        // Recorded only after the copy has succeeded.
        if (entry == kEditorProgram) editorCopied_ = true;
    }
    return true;
}

// A kit entry that is a folder (the runtime) is copied with everything below it.
bool Export::copyKitFolder(const QString& from, const QString& to) {
    // The target folder is made first. Entries, hidden ones included, are visited in name order,
    // folders recursively, and the first failure stops the copy with its message.
    if (const platform::WriteResult made = host_.makeFolder(to); !made) return fail(to, made.error);
    const QDir source(from);
    for (const QFileInfo& item : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = platform::joinPath(to, item.fileName());
        if (item.isDir()) {
            if (!copyKitFolder(item.filePath(), target)) return false;
        } else if (const platform::WriteResult copied = host_.copyFile(item.filePath(), target); !copied) {
            return fail(target, copied.error);
        }
    }
    return true;
}

void Export::openEditor() {
    const QString editor = folder_ + kEditorProgram;
    // Only the kit's own editor is started: never a program of that name that was already there.
    const bool ours = editorCopied_ || host_.sameContents(platform::joinPath(o_.kitFolder, kEditorProgram), editor);
    platform::LaunchStatus status = platform::LaunchStatus::NotFound;
    if (ours) status = host_.launch({editor, name_ + QStringLiteral(".mnu"), {}, false}).status;
    // A program that was not ours is reported the same way as a launch that found nothing. Other
    // launch statuses show no message.
    if (status == platform::LaunchStatus::NotFound || status == platform::LaunchStatus::NoProgram)
        host_.message(QStringLiteral("Could not launch: \n") + editor, MsgButtons::Ok, MsgIcon::Exclamation);
}

bool Export::write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_ + name;
    // bitmapBytes returns empty when the picture could not be made into a section, and that is
    // reported as a failed write rather than written.
    if (bytes.isEmpty()) return fail(path, QStringLiteral("There is no picture to save."));
    const platform::WriteResult written = host_.writeFile(path, bytes);
    return written ? true : fail(path, written.error);
}

// Each failure shows one message naming the path, with the reason as a separate paragraph when
// there is one. It returns false so callers can return its result directly.
bool Export::fail(const QString& path, const QString& reason) {
    QString text = QStringLiteral("The menu could not be exported: \"") + path + QStringLiteral("\" could not be written.");
    if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
    host_.message(text, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

}  // namespace

// Kit entries copied beside the menu, relative to the kit folder. Entries that are folders in the
// kit are copied whole.
QStringList playerFiles() {
    return {QStringLiteral("autorun.inf"),  QStringLiteral("autorun.sh"),   QStringLiteral("change.wav"),
            QStringLiteral("click.wav"),    QStringLiteral("exit.wav"),     QStringLiteral("Gen_CD.ico"),
            QStringLiteral(".xdg-volume-info"), kEditorProgram,             QStringLiteral("Brisvan"),
            QStringLiteral("Brisvan.html"), QStringLiteral("select.wav"),   QStringLiteral("start.wav"),
            QStringLiteral("ToolTips.ini"), QStringLiteral("qt.conf"),      QStringLiteral("runtime")};
}

// Each call runs a fresh Export, so no state carries over between runs.
ExportEnd runMenuExport(const MenuExportOptions& options, ExportHost& host) { return Export(options, host).run(); }

QString cutMenuName(const QString& nameText) {
    // Everything from the first dot is cut: "a.b.c" becomes "a".
    const qsizetype dot = nameText.indexOf(QLatin1Char('.'));
    return dot < 0 ? nameText : nameText.left(dot);
}

QString menuNameProblem(const QString& name) {
    // Control characters below 32 are refused as well as the listed ones.
    for (const QChar c : name)
        if (c.unicode() < 32 || kInvalidNameCharacters.contains(c))
            return QStringLiteral("A menu name cannot hold any of these characters:\n\\ / : * ? \" < > |");
    return {};
}

QString normaliseExportFolder(const QString& folderText, const QString& homeFolder) {
    QString folder = folderText;
    // Backslashes are taken as separators. Example: with home /home/u, "Menus\CD" becomes
    // /home/u/Menus/CD and "~/x" becomes /home/u/x before the trailing slash is added.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "~" alone or before a '/' is the home folder; any other relative folder lies under it.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/"))) folder = QStringLiteral(".") + folder.mid(1);
    // A relative folder resolves against the home folder, and an absolute one is kept. cleanPath
    // removes "." and ".." parts.
    return platform::withTrailingSlash(QDir::cleanPath(QDir(homeFolder).absoluteFilePath(folder)));
}

std::optional<QRect> findDisplayArea(const std::vector<ExportObject>& objects) {
    std::optional<QRect> best;
    long long bestArea = 0;
    for (const ExportObject& o : objects) {
        // Display areas are visible objects with fill slot 3. The largest wins, and the first wins
        // a tie. An object of zero area is never chosen, so a list with only such objects gives no
        // area.
        if (!o.visible || o.fillSlot != 3) continue;
        // long long keeps width times height from overflowing int.
        const long long area = static_cast<long long>(o.rect.width()) * o.rect.height();
        if (area > bestArea) {
            best = o.rect;
            bestArea = area;
        }
    }
    return best;
}

std::vector<ExportObject> buttonObjects(const std::vector<ExportObject>& objects) {
    std::vector<ExportObject> buttons;
    for (const ExportObject& o : objects)
        if (o.visible && o.fillSlot == 2) buttons.push_back(o);
    return buttons;
}

QImage markTransparency(const QImage& output, const QImage& templ, QRgb key) {
    // Both pictures are brought to 32-bit RGB so pixels compare as QRgb. Only the overlapping area
    // is checked, and alpha is ignored.
    QImage marked = output.convertToFormat(QImage::Format_RGB32);
    const QImage t = templ.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(marked.width(), t.width());
    const int h = std::min(marked.height(), t.height());
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(t.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(marked.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (qRed(src[x]) == qRed(key) && qGreen(src[x]) == qGreen(key) && qBlue(src[x]) == qBlue(key))
                dst[x] = qRgb(0, 255, 0);
    }
    return marked;
}

QImage cropPicture(const QImage& picture, const QRect& rect) {
    // An empty rectangle gives a null image.
    if (rect.width() <= 0 || rect.height() <= 0) return {};
    // Parts of the rectangle outside the picture stay black. Example: rect (-2, 0, 10x10) copies
    // source columns 0 to 7 into crop columns 2 to 9.
    QImage crop(rect.size(), QImage::Format_RGB32);
    crop.fill(qRgb(0, 0, 0));
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = rect & source.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(source.constScanLine(y)) + inside.left(), inside.width(),
                    reinterpret_cast<QRgb*>(crop.scanLine(y - rect.top())) + (inside.left() - rect.left()));
    return crop;
}

QByteArray bitmapBytes(const QImage& picture) {
    cDIBSection dib;
    if (!dib.CreateFromPicture(picture)) return {};
    return bitmapFileBytes(dib);
}

bool ExportHost::exists(const QString& folder, const QString& name) const {
    return !platform::findInFolder(folder, name).isEmpty();
}

platform::WriteResult ExportHost::makeFolder(const QString& path) {
    // An existing folder counts as made. After mkpath the path is checked again, so a path held by
    // a file fails.
    if (QFileInfo(path).isDir()) return {true, {}};
    if (QDir().mkpath(path) && QFileInfo(path).isDir()) return {true, {}};
    return {false, QStringLiteral("The folder could not be created.")};
}

platform::WriteResult ExportHost::writeFile(const QString& path, const QByteArray& bytes) {
    return platform::writeFileSafely(path, bytes);
}

platform::WriteResult ExportHost::copyFile(const QString& from, const QString& to) {
    return platform::copyFileSafely(from, to);
}

bool ExportHost::sameContents(const QString& a, const QString& b) const {
    QFile fa(a), fb(b);
    // Files count as equal only if both open, their sizes match and their bytes match. A file that
    // cannot be opened counts as different.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
    return fa.readAll() == fb.readAll();
}

platform::LaunchResult ExportHost::launch(const platform::LaunchRequest& request) {
    return platform::launcher().launch(request);
}

}  // namespace imageout

/*
 * Tests copying template objects to clipboard lines and pasting them back, and the choice of what
 * copy, cut and paste act on. copyObjectLines writes one line per selected object that is live and
 * visible, in index order, each starting with a five-digit index, a colon and the quoted caption.
 * pasteObjectLines appends one new object per line, 8 to the right and 8 down from the coordinates
 * in the line, and makes the last new object current. copyContent, cutContent and pasteContent map
 * a ClipSituation to a ClipContent.
 */
#include <gtest/gtest.h>

#include "designer/documents/model/object_clipboard.h"

using namespace documents;

namespace {

const QStringList kFonts{QStringLiteral("Arial")};

// Objects 1 to n, object i at (10 i, 20 i), 30 by 12, captioned "o<i>", shown.
TemplateDocument documentWith(int n) {
    // NewObject returns indices from 1, so the captions o1 to on match the indices; ObjIndex is
    // reset to 0 so no object starts current.
    TemplateDocument doc;
    for (int i = 1; i <= n; ++i) {
        TemplateObject& o = doc.object(doc.NewObject());
        o.imgObject.left = 10 * i;
        o.imgObject.top = 20 * i;
        o.imgObject.width = 30;
        o.imgObject.height = 12;
        o.imgObject.visible = true;
        o.lblText.caption = QStringLiteral("o%1").arg(i);
    }
    doc.ObjIndex = 0;
    return doc;
}

QStringList captions(const TemplateDocument& doc, const std::vector<int>& indices) {
    QStringList out;
    // Reads captions in the order given, so a test can check both which objects were added and
    // their order.
    for (int i : indices) out << doc.object(i).lblText.caption;
    return out;
}

}  // namespace

TEST(ObjectClipboard, CopiesTheSelectionInIndexOrderAndPastesItOffsetByEight) {
    TemplateDocument doc = documentWith(12);
    // The selection is given out of order; the lines come back sorted by index: 3, 7, 12.
    const QStringList lstClip = copyObjectLines(doc, {12, 3, 7});
    ASSERT_EQ(lstClip.size(), 3);
    EXPECT_TRUE(lstClip[0].startsWith("00003:\"o3\""));
    EXPECT_TRUE(lstClip[1].startsWith("00007:\"o7\""));
    EXPECT_TRUE(lstClip[2].startsWith("00012:\"o12\""));

    // The new objects take the next free indices 13 to 15 in line order, and 15, the last one
    // added, becomes current.
    const std::vector<int> added = pasteObjectLines(doc, lstClip, kFonts);
    EXPECT_EQ(added, (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(captions(doc, added), (QStringList{"o3", "o7", "o12"}));
    EXPECT_EQ(doc.ObjIndex, 15);
    for (size_t k = 0; k < added.size(); ++k) {
        // Recovers the source index for the k-th copy, e.g. the first copy came from object 3 at
        // 30, 60 and lands at 38, 68.
        const int from = QStringList{"3", "7", "12"}[static_cast<qsizetype>(k)].toInt();
        const ImgObject& box = doc.object(added[k]).imgObject;
        EXPECT_EQ(box.left, 10 * from + 8);
        EXPECT_EQ(box.top, 20 * from + 8);
        EXPECT_EQ(box.width, 30);
        EXPECT_TRUE(doc.isLive(added[k]));
    }
}

TEST(ObjectClipboard, PastingTwicePutsBothCopiesAtTheSamePlace) {
    TemplateDocument doc = documentWith(2);
    const QStringList lstClip = copyObjectLines(doc, {2});
    // The offset is added to the position stored in the line, not to the last paste, so object 2
    // at 20, 40 pastes at 28, 48 both times.
    const int first = pasteObjectLines(doc, lstClip, kFonts).front();
    const int second = pasteObjectLines(doc, lstClip, kFonts).front();
    EXPECT_EQ(doc.object(first).imgObject.left, 28);
    EXPECT_EQ(doc.object(second).imgObject.left, 28);
    EXPECT_EQ(doc.object(second).imgObject.top, 48);
}

TEST(ObjectClipboard, LeavesOutHiddenAndDeletedObjects) {
    TemplateDocument doc = documentWith(4);
    doc.deleteObject(2);
    doc.object(3).imgObject.visible = false;
    // Object 2 is deleted, 3 is hidden, and 9 and 0 are outside 1 to 4, so only object 4 is
    // copied; liveSelectedCount filters the same way and counts 1.
    EXPECT_EQ(copyObjectLines(doc, {2, 3, 4, 9, 0}), QStringList{copyObjectLines(doc, {4})});
    EXPECT_EQ(liveSelectedCount(doc, {2, 3, 4, 9, 0}), 1);
    EXPECT_TRUE(copyObjectLines(doc, {2, 3}).isEmpty());
}

TEST(ObjectClipboard, AnEmptyListAddsNothingAndMakesTheLastObjectCurrent) {
    TemplateDocument doc = documentWith(3);
    doc.ObjIndex = 1;
    // An empty list adds nothing, yet ObjIndex still moves to the last object, 3.
    EXPECT_TRUE(pasteObjectLines(doc, {}, kFonts).empty());
    EXPECT_EQ(doc.ObjCnt(), 3);
    EXPECT_EQ(doc.ObjIndex, 3);
}

TEST(ObjectClipboard, EachCommandMovesItsContent) {
    using C = ClipContent;
    struct Row {
        const char* name;
        ClipSituation s;
        C copy, cut, paste;
    };
    // objects is the base situation (a document, the drawn template layer, two live objects
    // selected, a marker on the clipboard); each other situation copies a base and changes one or
    // two fields.
    ClipSituation objects;
    objects.document = objects.drawnTemplateLayer = true;
    objects.liveSelected = 2;
    objects.markerOnClipboard = true;
    ClipSituation typing = objects;
    typing.captionTyping = true;
    ClipSituation typingSelected = typing;
    typingSelected.captionSelection = true;
    ClipSituation noSelection = objects;
    noSelection.liveSelected = 0;
    noSelection.markerOnClipboard = false;
    noSelection.pictureOnClipboard = true;
    ClipSituation textureLayer = objects;
    textureLayer.drawnTemplateLayer = false;
    textureLayer.markerOnClipboard = false;
    // Built from defaults with only captionTyping set, so every other flag keeps its default.
    ClipSituation noDocument;
    noDocument.captionTyping = true;
    ClipSituation plainText = noSelection;
    plainText.pictureOnClipboard = false;
    // E.g. while typing with no text selected, copy still takes the objects but cut and paste act
    // on the caption text; on the texture layer, and when neither a marker nor a picture is on the
    // clipboard, paste does nothing.
    const Row rows[] = {
        {"objects selected", objects, C::Objects, C::Objects, C::Objects},
        {"typing, nothing selected in the box", typing, C::Objects, C::CaptionText, C::CaptionText},
        {"typing, text selected", typingSelected, C::CaptionText, C::CaptionText, C::CaptionText},
        {"no live object selected", noSelection, C::Picture, C::Picture, C::Picture},
        {"texture layer", textureLayer, C::Picture, C::Picture, C::Nothing},
        {"no document", noDocument, C::Nothing, C::Nothing, C::CaptionText},
        {"neither marker nor picture", plainText, C::Picture, C::Picture, C::Nothing},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(copyContent(r.s), r.copy) << r.name;
        EXPECT_EQ(cutContent(r.s), r.cut) << r.name;
        EXPECT_EQ(pasteContent(r.s), r.paste) << r.name;
    }
}

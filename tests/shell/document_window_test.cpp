#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QTabBar>
#include <gtest/gtest.h>

#include "designer/documents/document_layout.h"
#include "designer/documents/frm_document.h"
#include "designer_fixture.h"

using namespace tintforge;

TEST(DocumentLayoutRule, FitsTheWindowAroundTheCanvas) {
    const QSize client(1200, 900);
    const QPoint pos(10, 10);
    const DocumentLayout drawn = computeDocumentLayout({400, 300}, pos, client, 0);
    EXPECT_EQ(drawn.tabStrip, QSize(416, 341));
    EXPECT_EQ(drawn.borderBox, QSize(404, 304));
    EXPECT_EQ(drawn.barRight.left(), pos.x() + 403);
    EXPECT_EQ(drawn.barBottom.top(), pos.y() + 303);
    EXPECT_EQ(drawn.windowWidth, 431);
    EXPECT_TRUE(drawn.resizeBars);
    EXPECT_EQ(drawn.coordText, "Skin: 400 x 300  (Width x Height)");

    const DocumentLayout narrow = computeDocumentLayout({200, 150}, pos, client, 0);
    EXPECT_EQ(narrow.tabStrip.width(), 246);
    EXPECT_EQ(narrow.windowWidth, 261);

    const DocumentLayout picture = computeDocumentLayout({400, 300}, pos, client, 1);
    EXPECT_EQ(picture.tabStrip, QSize(413, 338));
    EXPECT_EQ(picture.windowWidth, 428);
    EXPECT_FALSE(picture.resizeBars);

    const DocumentLayout cut = computeDocumentLayout({1500, 1000}, pos, client, 0);
    EXPECT_EQ(cut.canvas, QSize(1200 - 32, 900 - 80));
}

TEST_F(DesignerFixture, ClosingADocumentRemovesOnlyItsSnapshots) {
    frmMain& w = start();
    for (int i = 2; i <= 13; ++i) w.NewSkinDocument(true);
    const QString temp = w.state.TempDir;
    for (const char* name : {"0003a.tuf", "0003zz.tuf", "0013a.tuf", "0003a.txt"}) {
        QFile f(temp + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    frmDocument* third = w.documents()[2];
    ASSERT_EQ(third->Caption(), "Skin 3");
    third->closeWindow();
    QApplication::processEvents();
    const QStringList left = QDir(temp).entryList(QDir::Files);
    EXPECT_FALSE(left.contains("0003a.tuf"));
    EXPECT_FALSE(left.contains("0003zz.tuf"));
    EXPECT_TRUE(left.contains("0013a.tuf"));
    EXPECT_TRUE(left.contains("0003a.txt"));
    QFile::remove(temp + "0013a.tuf");
    QFile::remove(temp + "0003a.txt");
}

TEST_F(DesignerFixture, CloseQuestionNamesTheFileOrTheCaption) {
    frmMain& w = start();
    frmDocument* doc = w.documents()[0];
    doc->Dirty = -1;
    doc->Caption("Skin - poster.tpl");
    scripted.ui.messageAnswers = {platform::MsgResult::Cancel};
    EXPECT_FALSE(doc->Form_QueryUnload());
    ASSERT_EQ(scripted.ui.messages().size(), 1u);
    EXPECT_EQ(scripted.ui.messages()[0].text, "Do you want to save the changes you made to poster.tpl?");
    EXPECT_EQ(doc->selectedTab(), 1);
    // A clean document closes without a question.
    doc->Dirty = 0;
    EXPECT_TRUE(doc->Form_QueryUnload());
    EXPECT_EQ(scripted.ui.messages().size(), 1u);
}

TEST_F(DesignerFixture, ANewDocumentStartsWithItsMembersSet) {
    frmMain& w = start();
    frmDocument* doc = w.documents()[0];
    EXPECT_EQ(doc->model.TemplateType, 0);
    EXPECT_EQ(doc->DragBar, -1);
    EXPECT_EQ(doc->model.SnapGrid, 1);
    EXPECT_EQ(doc->CapDrag, -1);
    EXPECT_EQ(doc->DownX, -1);
    EXPECT_EQ(doc->undoStacks.imgUndo.size(), static_cast<std::size_t>(w.state.UndoLevels) + 1);
    EXPECT_EQ(doc->undoStacks.imgUndo[0].Tag, "N");
    EXPECT_TRUE(doc->Tag.isEmpty());
    EXPECT_EQ(w.txtCoord->text(), canvasSizeText(doc->canvasSize()));
}

TEST_F(DesignerFixture, ActivationShowsTheDocumentsSizesWithoutChangingIt) {
    frmMain& w = start();
    frmDocument* first = w.activeDocument();
    w.NewSkinDocument(false);
    frmDocument* second = w.activeDocument();
    w.activateDocument(first);
    QApplication::processEvents();
    EXPECT_EQ(w.Slider17[0]->value(), first->canvasSize().height());
    EXPECT_EQ(w.Slider17[1]->value(), first->canvasSize().width());
    EXPECT_EQ(first->Dirty, 0);
    EXPECT_EQ(second->Dirty, 0);
    EXPECT_TRUE(first->lstObjUndo.isEmpty());
}

TEST_F(DesignerFixture, MouseOverTheActiveCanvasFeedsTheZoomView) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->selectTab(3);
    doc->ZoomFollow(3, 12, 34);
    EXPECT_EQ(w.state.PreviewX, 12.0f);
    EXPECT_EQ(w.state.PreviewY, 34.0f);
    EXPECT_EQ(w.state.ZoomSourcePane, 3.0f);
    EXPECT_TRUE(w.Timer1->isActive());
    w.NewSkinDocument(true);
    doc->ZoomFollow(1, 1, 1);  // no longer the active child: nothing
    EXPECT_EQ(w.state.PreviewX, 12.0f);
}

TEST_F(DesignerFixture, ResizeBarsStandBesideADrawnCanvasOnly) {
    frmMain& w = start();
    frmDocument* doc = w.activeDocument();
    doc->setCanvasSize({400, 300});
    EXPECT_FALSE(doc->fraDragV()->isHidden());
    EXPECT_EQ(doc->fraDragV()->x(), 10 + 403);
    EXPECT_EQ(doc->fraDragH()->y(), 10 + 303);
    EXPECT_EQ(doc->fraDragZ()->pos(), QPoint(10 + 403 - 8, 10 + 303 - 8));
    doc->model.TemplateType = 1;
    doc->LayoutWindow();
    EXPECT_TRUE(doc->fraDragV()->isHidden());
    EXPECT_TRUE(doc->fraDragH()->isHidden());
    EXPECT_TRUE(doc->fraDragZ()->isHidden());
}

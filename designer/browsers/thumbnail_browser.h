#pragma once
// The one window design behind the designer's three browsers: a scrolling grid of thumbnails
// with captions, "&Load", "Create Preview", "Show Descriptions" and "Hide on Load". A child
// window of the main window with the tag "Prevu".
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "designer/browsers/browser_instance.h"
#include "designer/browsers/thumbnail_cache.h"
#include "designer/hosts/contact_sheet_source.h"
#include "designer/raster/layers.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tintforge {

class ThumbnailBrowser : public QWidget, public ContactSheetSource, private browsers::CellsSide {
    Q_OBJECT
public:
    ThumbnailBrowser(BrowserHost& host, std::unique_ptr<BrowserInstance> instance, QWidget* parent = nullptr);
    ~ThumbnailBrowser() override;

    const QString Tag = QStringLiteral("Prevu");
    BrowserInstance& instance() { return *instance_; }
    browsers::ThumbnailCells& cells() { return cells_; }
    int lastIndex() const { return cells_.lastIndex(); }
    // TemplateType: 1 for the Effects and Template Browsers.
    int TemplateType() const { return instance_->pictureTemplate() ? 1 : 0; }

    // The window's load, once it stands in the main window: folder, items, show, scroll;
    // the batch offer when no thumbnail was cached.
    void Form_Load();
    void SelectNone();
    void GetAndSet();
    bool PrintMe(QPagedPaintDevice& device) override;
    void ArrangeIcons();
    void ScrollToIcon(int i);

    // Clicks on cell i (thumbnail or caption).
    void Prevu_Click(int i);
    void Prevu_DblClick(int i);
    // A button released over a cell, before its click.
    void Prevu_MouseUp(Qt::MouseButton button);
    void Command1_Click();
    void Command2_Click();
    void Check1_Click();
    void Check2_Click();

    // The work pictures Picture1(1..3): the template, the texture, the output.
    raster::LayerPicture& Picture1(int index) { return work_.at(std::size_t(index - 1)); }
    raster::LayerSet workLayers() { return raster::LayerSet(work_[0], work_[1], work_[2]); }
    // True once the window was closed (it may still exist while a render ends).
    bool isClosed() const { return closed_; }

    // Controls, for the window's tests.
    QLabel* Prevu(int i) const { return i >= 0 && i < int(prevu_.size()) ? prevu_[std::size_t(i)] : nullptr; }
    QLabel* Label1(int i) const { return i >= 0 && i < int(label1_.size()) ? label1_[std::size_t(i)] : nullptr; }
    QFrame* Shape1() const { return Shape1_; }
    QScrollBar* VScroll1() const { return VScroll1_; }
    QWidget* picScroll() const { return picScroll_; }
    QPushButton* Command1() const { return Command1_; }
    QPushButton* Command2() const { return Command2_; }
    QCheckBox* Check1() const { return Check1_; }
    QCheckBox* Check2() const { return Check2_; }
    int scrollMax() const { return scrollMax_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // CellsSide
    bool askYesNo(const QString& question) override;
    void inform(const QString& text, bool informationIcon) override;
    void scrollToIcon(int i) override { ScrollToIcon(i); }
    void setWindowCaption(const QString& text) override;
    void moveFrameTo(int i) override;
    void showCell(int i) override;
    void makeVisible() override;
    bool closed() const override { return closed_; }
    browsers::RenderOutcome render(int i, const browsers::CacheItem& item) override;

    class Busy;
    void Form_Unload();
    void makeCells();
    bool showDescriptions() const;
    QWidget* subWindow();

    BrowserHost& host_;
    std::unique_ptr<BrowserInstance> instance_;
    browsers::ThumbnailCells cells_;
    std::array<raster::LayerPicture, 3> work_;
    QWidget* picBox_ = nullptr;
    QWidget* picScroll_ = nullptr;
    std::vector<QLabel*> prevu_;
    std::vector<QLabel*> label1_;
    QFrame* Shape1_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    int scrollMax_ = 0;
    int busyDepth_ = 0;
    bool closed_ = false;
};

}  // namespace tintforge

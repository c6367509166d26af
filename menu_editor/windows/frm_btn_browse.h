#pragma once
// frmBtnBrowse, the "Image Browser": every bitmap of the editor folder at its own size, in
// columns that scroll sideways, to pick a button image by sight.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace menuloom {

class frmBtnBrowse : public QWidget {
    Q_OBJECT
public:
    // Loads and lays out the bitmaps of folder.
    explicit frmBtnBrowse(const QString& folder, QWidget* owner = nullptr);

    // The image slot whose box receives the choice: 0 up, 1 active, 2 down, 3 accessory.
    int TargetCombo = 0;
    // OK or a double click: the slot and the chosen file name (empty when the folder has none).
    std::function<void(int targetCombo, const QString& fileName)> onOk;

    void GetImages();
    void layOut();
    void picThumb_Click(int index);
    void picThumb_MouseMove(int index);
    void picScrollBox_MouseMove();
    void picThumb_DblClick(int index);
    void Command1_Click(int index);  // 0 OK, 1 Cancel
    void Timer1_Timer();

    int selectedItem() const { return selected_; }
    QString fileName(int index) const;

    QFrame* picWorkSpace;
    QWidget* picScrollBox;
    std::vector<QLabel*> picThumb;
    QScrollBar* HScroll1;
    QWidget* shpSelect;
    QLabel* Label1;
    QPushButton* Command1[2];
    QTimer* Timer1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showName(int index);
    void placeSelection();

    QString folder_;
    QStringList names_;
    int selected_ = 0;
    int lastOver_ = -1;
};

// Shows the browser for one choice, modal, without waiting for it.
frmBtnBrowse* showImageBrowser(QWidget* owner, const QString& folder, int targetCombo,
                               std::function<void(int targetCombo, const QString& fileName)> onOk);

}  // namespace menuloom

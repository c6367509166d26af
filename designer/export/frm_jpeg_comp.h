#pragma once
// "JPEG Compression Settings": the quality JPEG files are written at, 1 to 100.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QSlider;

namespace imageout {

class frmJPEGComp : public QDialog {
    Q_OBJECT
public:
    // quality is the program-wide setting: the slider starts at it, OK stores the slider's value
    // in it; Cancel, Escape and the close box leave it as it was.
    frmJPEGComp(QWidget* parent, int16_t& quality);

    QLabel* Label2[2] = {};   // 0 below the slider, 1 at the top
    QLabel* Label3 = nullptr;  // "Quality: " value "%"
    QLabel* Label1[2] = {};   // "Poor Quality", "Best Quality"
    QSlider* Slider1 = nullptr;
    QPushButton* Command1[2] = {};  // "&OK", "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showQuality(int value);
    void onCommand(int index);
    int16_t& quality_;
};

}  // namespace imageout

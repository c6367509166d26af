#pragma once
// frmSplash: the editor's splash at start-up and, with the full notice and "E&xit", its About box.
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace menuloom {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The load: version labels, icon, notices, centred on the screen.
    explicit frmSplash(QWidget* parent = nullptr);

    // Start-up: closes itself when Timer1 fires.
    void armTimer(int milliseconds);
    // About: the full notice and "E&xit", modal, the timer off. Works on a splash that is still
    // showing from start-up as well.
    void showAsAbout();
    bool isAbout() const;

    void Timer1_Timer();
    void Command1_Click();

    QTimer Timer1;
    std::array<QLabel*, 3> Label1{};  // "Brisvan", "Menu Editor", "Dozudar"
    std::array<QLabel*, 2> Label3{};  // version, revision
    QLabel* lblNotice;                // the short notice
    QLabel* lblFullNotice;            // the full notice
    QPushButton* Command1;            // "E&xit"

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace menuloom

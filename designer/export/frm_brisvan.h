#pragma once
// "Export to Dozudar Brisvan menu...": the steps, folder, name, caption, text, text colour and
// transparency of a menu export. Begin hands the settings to the export; the dialog keeps
// nothing between two showings.
#include <QDialog>
#include <array>
#include <functional>

#include "designer/export/menu_export.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace platform {
class TextBox;
}

namespace imageout {

class frmBrisvan : public QDialog {
    Q_OBJECT
public:
    using BeginExport = std::function<ExportEnd(const MenuExportOptions&)>;
    // displaySwatch: the Display skin colour (00BBGGRR); kitFolder: the designer's "brisvan" folder.
    frmBrisvan(QWidget* parent, uint32_t displaySwatch, const QString& kitFolder, BeginExport begin);

    std::array<QCheckBox*, kExportStepCount> Check1{};
    QLineEdit* Text1 = nullptr;  // menu file name
    QLineEdit* Text2 = nullptr;  // export folder
    platform::TextBox* Text3 = nullptr;  // default menu text
    QLineEdit* Text4 = nullptr;  // menu caption
    std::array<QScrollBar*, 3> HScroll1{};  // text colour red, green, blue
    QLabel* Label4 = nullptr;               // the text colour
    QCheckBox* Check2 = nullptr;            // "Menu uses transparency"
    std::array<QPushButton*, 2> Command1{};  // "&Begin", "&Cancel"
    QPushButton* Command2 = nullptr;         // "&Help"
    QListWidget* List1 = nullptr;            // the player files present in the kit

    // The settings as the controls hold them.
    MenuExportOptions options() const;
    ExportSteps steps() const;

    // What the export shows while it runs.
    void showNames(const QString& name, const QString& folder);
    void disableCommands();
    void highlightStep(int k, bool on);

    // Escape and the close box: nothing while a run is going, as the disabled Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The load's kit check: drops missing entries, tells the user, disables box 10 when none is left.
    void checkKit();
    void Check1_Click(int index);
    void HScroll1_Change();
    void Command1_Click(int index);
    void applySteps(const ExportSteps& steps);

    QString kitFolder_;
    BeginExport begin_;
    bool running_ = false;  // Begin's export is under way
};

}  // namespace imageout

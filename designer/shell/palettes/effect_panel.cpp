/*
 * Builds and manages the effect controls spread over the palette bar's blocks: sliders, check
 * boxes, the glow swatch, the notes box and the light-angle dial. buildSliders places the sliders
 * on fixed pixel rows taken from sliderRows, and each slider keeps its value label current through
 * valueChanged. settings() reads the controls into a copy of stored_, the settings last passed to
 * setSettings, so fields with no control here pass through unchanged. setSettings writes a
 * settings object back into the controls. The glow colour, the light angle and the checked state
 * of the effect-switch menu items are handled alongside the sliders in both directions.
 */
#include "effect_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "designer/shell/palettes/colour_chooser.h"
#include "designer/shell/palettes/light_dial.h"
#include "designer/shell/palettes/palette_bar.h"
#include "designer/shell/palettes/palette_colours.h"
#include "platform/text_box.h"

namespace tintforge {
namespace {

using raster::kSlider19Specs;
using raster::kSliderSpecs;
using raster::SliderSpec;

// Palette indices.
enum : int {
    // These are indices into bar_.CoBlock and are not contiguous; only the named blocks receive
    // controls from this panel.
    kColorVariance = 0, kSkinRendering = 1, kDisplayRendering = 2, kButtonRendering = 3,
    kTextureRendering = 4, kWeathering = 5, kEffectsNotes = 10, kSurfaceShine = 12,
    kDisplayAccents = 13, kButtonGlow = 14, kGelButtons1 = 15, kIlluminationAngle = 16,
    kTextProperties = 17, kGelButtons2 = 18,
};

constexpr int kFirstRow = 20;
constexpr int kRowHeight = 34;
// Row codes below 100 stand for Slider(n), with n from 1 to 15; codes from 100 up stand for
// Slider19 elements, so 108 is Slider19(8).
constexpr int kSlider19 = 100;  // row code of Slider19(i): 100 + i

// Slider rows of each palette, top to bottom.
struct PaletteRows {
    int palette;
    std::vector<int> rows;
};
// Each list runs in on-screen order, not numeric order; Skin Rendering, for example, shows Slider
// 3, 4, 2, then 5. Every Slider 1..15 and Slider19 0..20 appears exactly once. settings,
// setSettings and refreshValueLabels depend on that, because they dereference every slot.
const std::vector<PaletteRows>& sliderRows() {
    static const std::vector<PaletteRows> rows{
        {kColorVariance, {10, 11, 12, 13}},
        {kSkinRendering, {3, 4, 2, 5}},
        {kDisplayRendering, {6, 7}},
        {kButtonRendering, {14, 15}},
        {kTextureRendering, {1}},
        {kWeathering, {8, 9}},
        {kSurfaceShine, {kSlider19 + 0, kSlider19 + 1, kSlider19 + 2, kSlider19 + 3}},
        {kDisplayAccents, {kSlider19 + 4, kSlider19 + 5, kSlider19 + 8}},
        {kButtonGlow, {kSlider19 + 6, kSlider19 + 7}},
        {kGelButtons1, {kSlider19 + 12, kSlider19 + 18, kSlider19 + 13, kSlider19 + 17, kSlider19 + 16}},
        {kTextProperties, {kSlider19 + 9, kSlider19 + 11, kSlider19 + 10}},
        {kGelButtons2, {kSlider19 + 19, kSlider19 + 14, kSlider19 + 15, kSlider19 + 20}},
    };
    return rows;
}

// Tooltips for Slider(1) to Slider(15), read at position n - 1.
const char* const kSliderTips[15] = {
    "Vary the Texture Effect", "Texture contrast", "Render edge thickness", "Strength of tonal adjustment",
    "Skin Tone (50 is best)", "Effect reach", "Strength of effect", "Length of weathering",
    "Variability of weathering", "Adjust color variance level", "Color adjust level", "Color adjust level",
    "Color adjust level", "Text (level) or button (dome) brightness", "Text (level) or button (dome) brightness",
};

// Plain text keeps captions literal, and the object name is set only when one is given.
QLabel* plainLabel(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

// Range, page step, tick interval and start value come from the spec; the single step is always 1.
QSlider* makeSlider(const SliderSpec& def, QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(def.control));
    s->setRange(def.min, def.max);
    s->setSingleStep(1);
    s->setPageStep(def.largeStep);
    s->setTickInterval(def.ticks);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(def.start);
    return s;
}

QCheckBox* makeCheck(const QString& text, const char* name, QWidget* parent) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// autoFillBackground makes the label paint its Window colour, which carries the swatch's display
// colour.
void paintSwatch(QLabel* label, int32_t value) {
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, swatchDisplayColour(value));
    label->setPalette(pal);
}

}  // namespace

EffectPanel::EffectPanel(PaletteBar& bar, QObject* parent)
    : QObject(parent), bar_(bar) {
    setObjectName(QStringLiteral("EffectPanel"));
    // glow_ takes its start value from the default stored_ settings, and Label38's swatch is
    // painted from it further down.
    glow_ = stored_.glowColour;
    buildSliders();

    // Check boxes beside and below the sliders.
    QWidget* variance = bar_.CoBlock[kColorVariance];
    Check1 = makeCheck(QStringLiteral("Autolevel Out"), "Check1", variance);
    // Sits below Color Variance's four rows. The extra 14 px allows for Slider 10's row, which is
    // 14 px taller than the others.
    Check1->setGeometry(4, kFirstRow + 4 * kRowHeight + 14 + 2, 105, 18);
    QWidget* shine = bar_.CoBlock[kSurfaceShine];
    Check5 = makeCheck(QStringLiteral("Shine Over Text"), "Check5", shine);
    // Only three row heights are skipped, because the hidden Slider19(3) takes no space.
    Check5->setGeometry(4, kFirstRow + 3 * kRowHeight + 2, 105, 18);
    Check5->setChecked(true);
    Check2 = makeCheck(QStringLiteral("Fade Shine"), "Check2", shine);
    Check2->setGeometry(4, kFirstRow + 3 * kRowHeight + 22, 105, 18);
    Check4 = makeCheck(QStringLiteral("Render Text"), "Check4", bar_.CoBlock[kGelButtons2]);
    Check4->setGeometry(4, kFirstRow + 4 * kRowHeight + 2, 105, 18);

    // The hidden Surface Shine reset.
    Command1 = new QPushButton(QStringLiteral("D"), shine);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(90, kFirstRow + 3 * kRowHeight + 2, 18, 18);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &EffectPanel::Command1_Click);

    Command9 = new QPushButton(QStringLiteral("&Import Texture"), bar_.CoBlock[kTextureRendering]);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command9->setToolTip(QStringLiteral("Tile an existing image for texture"));
    Command9->setGeometry(4, kFirstRow + kRowHeight + 4, 105, 22);
    // The button does nothing while onImportTexture is unset.
    connect(Command9, &QPushButton::clicked, this, [this] {
        if (onImportTexture) onImportTexture();
    });

    // Display Accents: two sections.
    QWidget* accents = bar_.CoBlock[kDisplayAccents];
    plainLabel(QStringLiteral(" Glow "), accents)->setGeometry(4, kFirstRow, 105, 14);
    // Placed at y 102, after the two Glow rows that begin 14 px down. buildSliders moves
    // Slider19(8) a further 14 px down to make room for this title.
    plainLabel(QStringLiteral(" Grain "), accents)->setGeometry(4, kFirstRow + 14 + 2 * kRowHeight, 105, 14);

    // Button Glow colour.
    QWidget* glow = bar_.CoBlock[kButtonGlow];
    plainLabel(QStringLiteral("Glow Color"), glow)->setGeometry(4, kFirstRow + 2 * kRowHeight + 4, 70, 16);
    Label38 = new QLabel(glow);
    Label38->setObjectName(QStringLiteral("Label38"));
    Label38->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label38->setGeometry(80, kFirstRow + 2 * kRowHeight + 2, 28, 18);
    // A label has no click signal, so clicks on the swatch are caught in eventFilter.
    Label38->installEventFilter(this);
    paintSwatch(Label38, glow_);

    // Effects notes.
    Text1 = new platform::TextBox(bar_.CoBlock[kEffectsNotes]);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("Jot any quick notes..."));
    Text1->setGeometry(2, kFirstRow, 109, 114);
    QPalette notes = Text1->palette();
    // The notes box uses the palette's tooltip colours.
    notes.setColor(QPalette::Base, notes.color(QPalette::ToolTipBase));
    notes.setColor(QPalette::Text, notes.color(QPalette::ToolTipText));
    Text1->setPalette(notes);

    // Illumination angle: the dial above, the angle box below it.
    QWidget* angle = bar_.CoBlock[kIlluminationAngle];
    dial = new LightDial(angle);
    plainLabel(QStringLiteral("Angle:"), angle)->setGeometry(8, 136, 36, 19);
    Text3 = new QLineEdit(QStringLiteral("315"), angle);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(44, 136, 33, 19);
    plainLabel(QStringLiteral("\u00B0"), angle)->setGeometry(80, 136, 10, 19);
    connect(Text3, &QLineEdit::textChanged, this, &EffectPanel::Text3_Change);
    // SetLightAngle is a replaceable hook; by default it forwards to the dial.
    SetLightAngle = [this](float degrees) { dial->SetLightAngle(degrees); };
    // A drag writes the angle as a whole number; the box's change moves the dial.
    dial->onDragAngle = [this](int degrees) { Text3->setText(QString::number(degrees)); };

    // makeSlider set each start value before the valueChanged connections existed, so the value
    // labels are filled here once.
    refreshValueLabels();
}

EffectPanel::~EffectPanel() = default;

void EffectPanel::buildSliders() {
    for (const PaletteRows& palette : sliderRows()) {
        QWidget* block = bar_.CoBlock[static_cast<std::size_t>(palette.palette)];
        int y = kFirstRow;
        // Display Accents starts 14 px lower to leave room for its " Glow " title.
        if (palette.palette == kDisplayAccents) y += 14;
        for (int row : palette.rows) {
            const bool element = row >= kSlider19;
            const int index = element ? row - kSlider19 : row;
            if (element && index == 8) y += 14;  // under the " Grain " section title
            const SliderSpec& def = element ? kSlider19Specs[static_cast<std::size_t>(index)]
                                             : kSliderSpecs[static_cast<std::size_t>(index - 1)];
            QWidget* caption = nullptr;
            // Sliders 11 to 13 take a check box as their caption (the red, green and blue adjust
            // switches). These captions are not entered in captions_, so labelNamed cannot find
            // them.
            if (!element && index >= 11 && index <= 13) {
                QCheckBox*& check = index == 11 ? Check8 : index == 12 ? Check9 : Check10;
                check = makeCheck(QString::fromLatin1(def.caption), def.captionLabel, block);
                check->setToolTip(index == 11 ? QStringLiteral("Adjust Red")
                                              : index == 12 ? QStringLiteral("Adjust Green") : QStringLiteral("Adjust Blue"));
                caption = check;
            } else {
                QLabel* label = plainLabel(QString::fromLatin1(def.caption), block, QString::fromLatin1(def.captionLabel));
                // Label captions are registered under their captionLabel name so that labelNamed
                // and setPhotoDescriptions can retitle them.
                captions_[QString::fromLatin1(def.captionLabel)] = label;
                caption = label;
            }
            caption->setGeometry(4, y, 80, 14);
            QLabel* value = plainLabel(QString(), block, QString::fromLatin1(def.valueLabel));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setGeometry(56, y, 54, 14);
            // Slider 10 uses three lines: a full-width caption, its value below, and the slider
            // below that. That is why the row advances an extra 14 px.
            if (!element && index == 10) value->setGeometry(2, y + 14, 109, 14);
            QSlider* slider = makeSlider(def, block);
            slider->setGeometry(2, y + 14, 109, 20);
            if (!element && index == 10) {
                caption->setGeometry(4, y, 109, 14);
                slider->setGeometry(2, y + 28, 109, 20);
            }
            if (element) {
                slider19_[static_cast<std::size_t>(index)] = slider;
                label37_[static_cast<std::size_t>(index)] = value;
                connect(slider, &QSlider::valueChanged, value,
                        [value](int v) { value->setText(raster::slider19ValueText(v)); });
            } else {
                slider->setToolTip(QString::fromLatin1(kSliderTips[index - 1]));
                sliders_[static_cast<std::size_t>(index)] = slider;
                valueLabels_[static_cast<std::size_t>(index)] = value;
                connect(slider, &QSlider::valueChanged, value,
                        [value, index](int v) { value->setText(raster::sliderValueText(index, v)); });
            }
            // The slider is registered above before it is hidden, so settings() still reads it.
            // continue skips the y advance, and the next row moves up into its place.
            if (element && index == 3) {
                // "Extent of Effect": kept and stored, never shown.
                caption->hide();
                value->hide();
                slider->hide();
                continue;
            }
            y += kRowHeight + ((!element && index == 10) ? 14 : 0);
        }
    }
}

QSlider* EffectPanel::Slider(int n) const {
    // Numbers outside 1 to 15 give nullptr; slot 0 of sliders_ is never filled.
    return n >= 1 && n <= 15 ? sliders_[static_cast<std::size_t>(n)] : nullptr;
}
QSlider* EffectPanel::Slider19(int i) const {
    return i >= 0 && i <= 20 ? slider19_[static_cast<std::size_t>(i)] : nullptr;
}
QLabel* EffectPanel::valueLabel(int n) const {
    return n >= 1 && n <= 15 ? valueLabels_[static_cast<std::size_t>(n)] : nullptr;
}
QLabel* EffectPanel::Label37(int i) const {
    return i >= 0 && i <= 20 ? label37_[static_cast<std::size_t>(i)] : nullptr;
}

QLabel* EffectPanel::labelNamed(const QString& control) const {
    // Names of the form "Label1(i)" address the bar's palette titles. For "Label1(12)", which has
    // 10 characters, mid(7, 2) yields "12". Text that is not a number, or an index outside the
    // palette count, gives nullptr.
    if (control.startsWith(QLatin1String("Label1(")) && control.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        const int i = control.mid(7, control.size() - 8).toInt(&ok);
        return ok && i >= 0 && i < PaletteBar::kPaletteCount ? bar_.Label1[static_cast<std::size_t>(i)] : nullptr;
    }
    const auto it = captions_.find(control);
    return it == captions_.end() ? nullptr : it->second;
}

raster::EffectSettings EffectPanel::settings() const {
    raster::EffectSettings s = stored_;
    // Reads every slider, relying on buildSliders having created all of them.
    for (int n = 1; n <= 15; ++n) s.slider(n) = Slider(n)->value();
    for (int i = 0; i <= 20; ++i) s.slider19(i) = Slider19(i)->value();
    auto flag = [](const QCheckBox* c) { return c->isChecked() ? 1 : 0; };
    s.autolevelOut = flag(Check1);
    s.fadeShine = flag(Check2);
    s.renderGelText = flag(Check4);
    s.adjustRed = flag(Check8);
    s.adjustGreen = flag(Check9);
    s.adjustBlue = flag(Check10);
    // The box never keeps a text that is not a number: its change puts "315" in its place.
    s.lightAngle = raster::readLightAngle(Text3->text()).value_or(raster::kDefaultLightAngle);
    s.notes = Text1->toPlainText();
    s.glowColour = glow_;
    for (std::size_t i = 0; i < menus_.size(); ++i)
        if (menus_[i]) s.*raster::kEffectSwitches[i].member = menus_[i]->isChecked();
    return s;
}

void EffectPanel::setSettings(const raster::EffectSettings& s) {
    stored_ = s;
    // Each stored value is clamped to its slider's range. The value labels follow through the
    // valueChanged connections.
    for (int n = 1; n <= 15; ++n) Slider(n)->setValue(raster::clampSlider(n, s.slider(n)));
    for (int i = 0; i <= 20; ++i) Slider19(i)->setValue(raster::clampSlider19(i, s.slider19(i)));
    Check1->setChecked(s.autolevelOut != 0);
    Check2->setChecked(s.fadeShine != 0);
    Check4->setChecked(s.renderGelText != 0);
    Check8->setChecked(s.adjustRed != 0);
    Check9->setChecked(s.adjustGreen != 0);
    Check10->setChecked(s.adjustBlue != 0);
    // Setting the text runs Text3_Change, which moves the dial.
    Text3->setText(raster::lightAngleText(s.lightAngle));
    Text1->setPlainText(s.notes);
    setGlowColour(s.glowColour);
    for (std::size_t i = 0; i < menus_.size(); ++i)
        if (menus_[i]) menus_[i]->setChecked(s.*raster::kEffectSwitches[i].member);
}

void EffectPanel::refreshValueLabels() {
    for (int n = 1; n <= 15; ++n) valueLabel(n)->setText(raster::sliderValueText(n, Slider(n)->value()));
    for (int i = 0; i <= 20; ++i) Label37(i)->setText(raster::slider19ValueText(Slider19(i)->value()));
}

void EffectPanel::Command1_Click() {
    // Resets the three visible Surface Shine sliders to 20, 3 and 3.
    Slider19(0)->setValue(20);
    Slider19(1)->setValue(3);
    Slider19(2)->setValue(3);
}

void EffectPanel::setGlowColour(int32_t value) {
    glow_ = value;
    paintSwatch(Label38, value);
}

void EffectPanel::Label38_Click() {
    // Cancel leaves glow_ and the swatch unchanged.
    const auto chosen = chooseColour(Label38, glow_);
    if (chosen) setGlowColour(*chosen);
}

void EffectPanel::Text3_Change() {
    const auto angle = raster::lightAngleFromText(Text3->text());
    if (!angle) {
        // Its own change moves the dial to 315.
        Text3->setText(QStringLiteral("315"));
        return;
    }
    // When the hook is unset, only the text changes.
    if (SetLightAngle) SetLightAngle(*angle);
}

void EffectPanel::setPhotoDescriptions(bool on) {
    // Each caption in kPhotoCaptions switches between its on and off text, found by control name.
    // Names that match no label are skipped.
    photo_ = on;
    for (const raster::PhotoCaption& c : raster::kPhotoCaptions)
        if (QLabel* label = labelNamed(QString::fromLatin1(c.control)))
            label->setText(QString::fromLatin1(on ? c.on : c.off));
}

bool EffectPanel::eventFilter(QObject* watched, QEvent* event) {
    // Acts on release, and only while the pointer is still inside the swatch, so moving off it
    // before releasing cancels the click.
    if (watched == Label38 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A label clicks for either button.
        const bool button = mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
        if (button && Label38->rect().contains(mouse->position().toPoint())) {
            Label38_Click();
            // Returning true consumes the click; every other event goes to the default filter.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tintforge

/*
 * Sets up the look that controls receive. The constructor derives the sizes from the atlas scale,
 * loads the atlas, makes the text formats from both and then registers stylers, functions that are
 * kept and applied to controls later. The frames, meaning screens, labels, headers, toolbars and
 * panels, are registered here.
 */
#include "torvane/assets/source/MobileTheme.h"

#include "platform/display/DisplayEngine.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/text/BitmapFont.h"
#include "platform/ui/text/OutlineFont.h"

#include <cmath>

namespace torvane {

using namespace platform;

namespace {

constexpr Color DISABLED_TEXT = 0x999999;
/// The pixel font is crisp at multiples of this size.
constexpr int FONT_GRID = 8;

double pixelsPerUnit() {
    return DisplayEngine::current().contentScaleFactor();
}

TextFormat trueType(std::string_view path, int size, bool isSmooth) {
    return {std::make_shared<OutlineFont>(TrueTypeFont(path, size, pixelsPerUnit(), isSmooth))};
}

} // namespace

// Members are initialized in the order of their declaration, and these depend on it: the sizes
// need scale, _primary needs the atlas and fontSize, and _disabled shares the font of _primary. An
// atlas scale of 1.5 makes scale 2/3, so 24 becomes 16, already a multiple of 8, and 26 becomes
// 17. The least size of 4 counts only when the rounding gives 0.
MobileTheme::MobileTheme(Container* container, double atlasScale)
    : Theme(container ? *container : DisplayEngine::current().stage()), scale(1 / atlasScale),
      fontSize(std::max(4, static_cast<int>(std::lround(24 * scale / FONT_GRID)) * FONT_GRID)),
      inputFontSize(static_cast<int>(26 * scale)),
      originalDPI(static_cast<int>(runtime().device().dpi / pixelsPerUnit())),
      _atlas(TextureAtlas::fromAsset("Theme", atlasScale)), _primary{std::make_shared<BitmapFont>(
                                                                _atlas->getTexture("pixel-font"),
                                                                asset("fonts/pixel.fnt"), fontSize)},
      _disabled{_primary.font, DISABLED_TEXT}, _scrollingText(trueType("fonts/pixel.ttf", fontSize, false)),
      _input(trueType(SANS_FONT, inputFontSize, true)) {
    interfaceScale = atlasScale;
    runtime().stageSettings().color = BLACK;
    DisplayEngine::current().stage().setColor(BLACK);

    registerFrames();
    registerButtons();
    registerLists();
    registerPickers();
    registerFields();
    registerRanges();
}

void MobileTheme::dispose() {
    Theme::dispose();
    // skin() reads the atlas, so no styler that uses it may run after this.
    _atlas.reset();
}

void MobileTheme::styleText(Label& label) const {
    label.setTextFormat(_primary);
    label.setDisabledTextFormat(_disabled);
}

void MobileTheme::registerFrames() {
    setFamilyStyler<Screen>([this](Screen& screen) { screen.setOriginalDPI(originalDPI); });
    setStyler<Label>([this](Label& label) { styleText(label); });
    // Labels with this style get nothing here; the control's own styler sets their text, as
    // styleBareHeader does for the title.
    setStyler<Label>(Label::PART_STYLE, [](Label&) {});

    // The stylers below hold copies of this lambda, because they run after registerFrames has
    // returned. They also hold the theme's pointer, so the theme must outlive their use.
    const auto styleBar = [this](Control& bar) {
        bar.setMinSize(square(TOUCH));
        bar.setPadding(padding(14, 14));
    };
    const auto styleBareHeader = [this, styleBar](Header& header) {
        styleBar(header);
        header.setTitleGap(12 * scale);
        styleText(header.titlePart());
    };
    setStyler<Header>(Header::PANEL_STYLE, styleBareHeader);
    // Builds on the panel's header and adds only the background.
    setStyler<Header>([this, styleBareHeader](Header& header) {
        styleBareHeader(header);
        header.setBackground(skin("header"));
    });
    setStyler<LayoutGroup>(LayoutGroup::TOOLBAR_STYLE, [this, styleBar](LayoutGroup& toolbar) {
        styleBar(toolbar);
        toolbar.setLayout({.gap = 8 * scale, .align = Align::Center});
        toolbar.setBackground(skin("header"));
    });
    setStyler<Panel>([this](Panel& panel) {
        panel.setBackground(skin("popup"));
        panel.setPadding(padding(8, 8));
    });
}

} // namespace torvane

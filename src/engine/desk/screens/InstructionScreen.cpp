/*
 * Builds the tutorial out of a header, a paged list and a page indicator, and keeps the last two
 * on the same page. `addPage` fills the list and remembers each picture, because `draw` has to
 * scale the pictures and `removedFromStageHandler` has to unload their sheets. Pages must be added
 * before `initialize` runs, since the indicator takes its page count there.
 */
#include "engine/desk/screens/InstructionScreen.h"

#include "platform/display/TextureSheet.h"

#include <cmath>

namespace engine {

using platform::Align;

namespace {

constexpr double MARGIN = 20;
/// The part of a page's height that its picture may take.
constexpr double PICTURE_SHARE = 0.75;
constexpr double PAGE_TURN_SECONDS = 1;
constexpr platform::Size INDICATOR{200, 30};

} // namespace

void InstructionScreen::addPage(std::string_view label, const platform::Texture& img) {
    const auto page = std::make_shared<platform::LayoutGroup>(platform::Layout{
        .direction = platform::Direction::Vertical, .gap = 4, .align = Align::Center, .distribution = Align::Center});
    page->addChild(std::make_shared<platform::Label>(label));
    _pictures.push_back(page->addChild(std::make_shared<platform::Image>(img)));
    _listInstructions->addPage(page);
}

void InstructionScreen::initialize() {
    btnPrev->setIconOffset({-5, 0});
    btnPrev->setLabelOffset({0, -1});
    _header->setTitle("Quick Tutorial");
    addChild(_header)->setLeftItem(btnPrev);
    addChild(_listInstructions);
    addChild(_pagesInstructions)->setPageCount(_listInstructions->pageCount());

    // The two are linked both ways: scrolling the list moves the indicator's mark, and choosing a
    // page on the indicator scrolls the list.
    const auto markPage = [this] { _pagesInstructions->setSelectedIndex(_listInstructions->pageIndex()); };
    const auto turnToPage = [this] {
        _listInstructions->scrollToPage(_pagesInstructions->selectedIndex(), PAGE_TURN_SECONDS);
    };
    _listInstructions->addEventListener(platform::Scroller::SCROLL, markPage).detach();
    _pagesInstructions->addEventListener(platform::Event::CHANGE, turnToPage).detach();
}

void InstructionScreen::draw() {
    btnPrev->setSize(150, 40);
    _header->setWidth(width());
    // On a 1024 by 768 screen with a header 60 high, a page is 984 by 708. The list then runs from
    // y 60 to 739 and the indicator starts at 738, so they overlap by one unit.
    const platform::Size page{width() - 2 * MARGIN, height() - _header->height()};
    _listInstructions->setBounds(
        {MARGIN, std::trunc(_header->height()), page.width, page.height - INDICATOR.height + 1});
    _pagesInstructions->setBounds(
        {(width() - INDICATOR.width) / 2, height() - INDICATOR.height, INDICATOR.width, INDICATOR.height});

    for (const auto& picture : _pictures) {
        const platform::Texture& img = picture->texture();
        // One factor for both directions keeps the picture's proportions. On a page of 984 by 708,
        // an image of 1968 by 708 could be scaled by 0.5 for the width or 0.75 for the height, and
        // gets 0.5. A small image is enlarged by the same rule.
        picture->setScale(std::min(page.width / img.width(), PICTURE_SHARE * page.height / img.height()));
    }
}

// The pages are large and seldom seen twice, and a match needs the room.
void InstructionScreen::removedFromStageHandler() {
    BaseScreen::removedFromStageHandler();
    // A texture without a sheet gives null and is passed over.
    for (const auto& picture : _pictures)
        if (platform::TextureSheet* sheet = picture->texture().sheet())
            sheet->unload();
}

} // namespace engine

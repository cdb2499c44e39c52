/*
 * Lays pages side by side, each resized to the window before every measuring, and turns each
 * release of a finger or whole wheel notch into a glide to a page. Positions are divided by the
 * window's length to count in pages.
 */
#include "platform/ui/scroll/PagedList.h"

#include <cmath>

namespace platform {
namespace {

constexpr double SNAP_SECONDS = 0.35;
/// In units per second. A faster finger turns the page however short its way was.
constexpr double FLICK = 150;

} // namespace

PagedList::PagedList() : Scroller(Direction::Horizontal) {
    setScrollBarMode(ScrollBarMode::None);
}

void PagedList::addPage(std::shared_ptr<Control> page) {
    content().addChild(std::move(page));
}

void PagedList::prepareContent(Size window) {
    for (const auto& page : content().children())
        static_cast<Control&>(*page).setSize(window.width, window.height);
}

int PagedList::pageIndex() const {
    return static_cast<int>(std::lround(inPages(scrollPosition())));
}

void PagedList::scrollToPage(int index, double seconds) {
    scrollTo(index * windowLength(), seconds);
}

void PagedList::release(double velocity) {
    // At position 1.2 a flick forward goes to page 2 and a flick back to page 1; a slow release
    // goes to the nearest, 1.
    const double page = velocity > FLICK    ? std::ceil(inPages(scrollPosition()))
                        : velocity < -FLICK ? std::floor(inPages(scrollPosition()))
                                            : pageIndex();
    scrollToPage(static_cast<int>(page), SNAP_SECONDS);
}

// A touch pad sends many small fractions of a notch.
void PagedList::turnWheel(double notches) {
    // The fraction is kept for the next event: three turns of 0.4 add up to 1.2, which turns one
    // page and keeps 0.2.
    _wheelRest = std::modf(_wheelRest + notches, &notches);
    // Counted from the destination, so a notch during a glide goes one page further.
    if (notches != 0)
        scrollToPage(static_cast<int>(std::lround(inPages(destination()))) + (notches > 0 ? 1 : -1), SNAP_SECONDS);
}

void PagedList::onRemovedFromStage() {
    Scroller::onRemovedFromStage();
    // The base class has just cancelled the glide, perhaps between two pages.
    scrollToPage(pageIndex(), 0);
}

} // namespace platform

/*
 * Scrolls one label vertically and looks for a link in it wherever a finger taps. New text is
 * shown from the top.
 */
#include "platform/ui/scroll/ScrollText.h"

#include "platform/runtime/Runtime.h"

namespace platform {

ScrollText::ScrollText() : Scroller(Direction::Vertical) {
    content().addChild(_label);
}

void ScrollText::show(RichText text) {
    _label->setRichText(std::move(text));
    scrollTo(0);
}

void ScrollText::prepareContent(Size window) {
    // The wrap width must be set before the content is measured, because the text's height depends
    // on it.
    _label->setWrapWidth(content().padding().inside({0, 0, window.width, window.height}).width);
}

void ScrollText::tapped(Point point) {
    if (const std::string address = _label->linkAt(_label->globalToLocal(localToGlobal(point))); !address.empty())
        runtime().openWebPage(address);
}

} // namespace platform

#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/scroll/Scroller.h"

namespace platform {

/// A long text, wrapped to the control's width. A tap on a link opens its page.
class ScrollText final : public Scroller {
public:
    ScrollText();

    /// Both show the new text from its top.
    void setText(std::string_view text) { show(RichText::plain(text)); }
    void setHtml(std::string_view html) { show(RichText::fromHtml(html)); }

    /// The control that shows the text, for its format and alignment.
    Label& labelPart() const { return *_label; }

private:
    void show(RichText text);
    void prepareContent(Size window) override;
    void tapped(Point point) override;

    const std::shared_ptr<Label> _label = Label::makePart();
};

} // namespace platform

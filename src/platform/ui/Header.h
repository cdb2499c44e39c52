#pragma once

#include "platform/ui/Label.h"

namespace platform {

/// A bar with a title in the middle and a control at each end. The title gives way to the controls.
class Header final : public Control {
public:
    static constexpr std::string_view PANEL_STYLE = "panel-header";

    std::string title() const { return _title->text(); }
    void setTitle(std::string_view title) { _title->setText(title); }
    /// The control that shows the title, for its format.
    Label& titlePart() const { return *_title; }
    /// The room between the title and the controls.
    void setTitleGap(double gap) { change(_titleGap, gap); }

    void setLeftItem(std::shared_ptr<Control> item) { replace(_left, std::move(item)); }
    void setRightItem(std::shared_ptr<Control> item) { replace(_right, std::move(item)); }

private:
    void replace(std::shared_ptr<Control>& place, std::shared_ptr<Control> item);
    /// With its gap.
    Size roomOf(const std::shared_ptr<Control>& item) const;

    Size measure() const override;
    void draw() override;

    const std::shared_ptr<Label> _title = addChild(Label::makePart());
    std::shared_ptr<Control> _left;
    std::shared_ptr<Control> _right;
    double _titleGap = 0;
};

} // namespace platform

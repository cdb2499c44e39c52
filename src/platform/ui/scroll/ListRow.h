#pragma once

#include "platform/display/Texture.h"
#include "platform/ui/Button.h"

#include <variant>

namespace platform {

/// What stands beside a row's label: nothing, a picture, a text, or any object.
using Ornament = std::variant<std::monostate, Texture, std::string, std::shared_ptr<DisplayObject>>;

struct ListItem {
    std::string label;
    Ornament icon;
    Ornament accessory;
};

/// One item of a list: a button with an accessory at its far end. An accessory that is a control takes its own touches.
class ListRow final : public Button {
public:
    static constexpr std::string_view PICKER_STYLE = "picker-list-row";

    explicit ListRow(const ListItem& item);

    /// Null for none.
    const std::shared_ptr<DisplayObject>& accessory() const { return _accessory; }
    void setAccessoryOffset(Point offset) { change(_accessoryOffset, offset); }
    /// For the ornaments that were given as textures.
    void setPictureScale(double scale);

private:
    std::shared_ptr<DisplayObject> realize(const Ornament& ornament);
    Size accessoryRoom() const;

    Size measure() const override;
    Rectangle faceArea() const override;
    void draw() override;

    std::vector<std::shared_ptr<DisplayObject>> _pictures;
    std::shared_ptr<DisplayObject> _accessory;
    Point _accessoryOffset;
};

} // namespace platform

#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/skin/StateSkins.h"

namespace platform {

class KeyboardEvent;

/// One line of text to edit. A tap gives it the caret and raises the device's keyboard; Enter, a touch elsewhere or
/// leaving the stage ends the editing. It dispatches `Event::CHANGE` for every edit.
class TextInput final : public Control {
public:
    /// Characters. Far more than any field shows, and few enough that no paste can swell a store.
    static constexpr std::size_t MAX_LENGTH = 256;

    TextInput();

    std::string text() const;
    void setText(std::string_view text);
    void setEditable(bool isEditable) { _isEditable = isEditable; }
    bool hasFocus() const { return !_focusListeners.empty(); }

    void setSkins(StateSkins skins) { _skins = std::move(skins); }
    /// The control that shows the text, for its format and alignment.
    Label& labelPart() const { return *_label; }

    void render(Painter& painter) const override;

private:
    const Skin& background() const override { return _skins.pick(isEnabled(), false, false); }
    Size measure() const override;
    void draw() override;
    void fingerLifted(Point point) override;
    void onRemovedFromStage() override;

    void focus();
    void blur();
    void handleKey(const KeyboardEvent& key);
    void insert(std::string_view typed);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    const Font* font() const { return _label->textFormat().font.get(); }
    double widthUpTo(std::size_t index) const;

    const std::shared_ptr<Label> _label = addChild(Label::makePart());
    StateSkins _skins;
    std::u32string _text;
    std::size_t _caret = 0;
    /// While it is edited, a long text slides to keep the caret in view.
    std::size_t _firstShown = 0;
    double _caretMovedAt = 0;
    bool _isEditable = true;
    std::vector<Handle> _focusListeners;
};

} // namespace platform

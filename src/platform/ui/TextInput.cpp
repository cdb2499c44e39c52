/*
 * Edits text held as UTF-32, so the caret and all indexes count code points, while callers pass
 * and receive UTF-8. A tap calls focus(), which listens on the stage for typing, keys and touches
 * elsewhere; holding those listeners is what having the focus means. Edits alter `_text`, go
 * through moveCaret() and then dispatch CHANGE. draw() picks the stretch of text that fits, and
 * render() adds the caret.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Painter.h"
#include "platform/runtime/ITextEntry.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/text/Utf8.h"

#include <cmath>

namespace platform {
namespace {

constexpr double CARET_WIDTH = 1;

double now() {
    return DisplayEngine::current().scheduler().elapsedTime();
}

} // namespace

TextInput::TextInput() {
    followFingers();
}

std::string TextInput::text() const {
    return encodeUtf8(_text);
}

void TextInput::setText(std::string_view text) {
    change(_text, decodeUtf8(text).substr(0, MAX_LENGTH));
    // Taken after the cut to MAX_LENGTH, so the caret is a valid index into what was kept.
    _caret = _text.size();
    _firstShown = 0;
}

double TextInput::widthUpTo(std::size_t index) const {
    // The index must not lie before `_firstShown`, as the unsigned difference would wrap, and the
    // font must not be null.
    return font()->width(std::u32string_view(_text).substr(_firstShown, index - _firstShown));
}

// A field that is typed into keeps its width; one that only shows a text makes room for it.
Size TextInput::measure() const {
    return {_isEditable || !font() ? 0 : font()->width(_text), _label->preferredSize().height};
}

void TextInput::draw() {
    if (!isEnabled())
        blur();
    const Rectangle room = innerArea();
    std::u32string_view shown = _text;
    if (hasFocus() && font()) {
        // Starts no later than the character before the caret, so that one stays visible if there
        // is room: with both at 5, the text starts from 4.
        _firstShown = std::min(_firstShown, _caret > 0 ? _caret - 1 : 0);
        // Drops characters on the left until the caret fits. With the caret at 6, characters 10
        // wide and a room of 35, `_firstShown` stops at 3. It ends at the caret at the latest.
        while (_firstShown < _caret && widthUpTo(_caret) > room.width)
            ++_firstShown;
        shown.remove_prefix(_firstShown);
        shown = shown.substr(0, font()->fittingLength(shown, room.width));
    }
    _label->setText(encodeUtf8(shown));
    _label->setEnabled(isEnabled());
    _label->fitInto(room);
}

void TextInput::render(Painter& painter) const {
    Control::render(painter);
    // Lit for the first half of each unit of time since the last move: 1.2 leaves 0.2 and shows
    // the caret, 1.7 leaves 0.7 and hides it.
    const bool isCaretLit = hasFocus() && std::fmod(now() - _caretMovedAt, 1) < 0.5;
    if (!isCaretLit || !font())
        return;
    const Rectangle room = innerArea();
    const double height = font()->lineHeight();
    painter.fill({room.x + widthUpTo(_caret), room.center().y - height / 2, CARET_WIDTH, height},
                 _label->textFormat().color);
}

void TextInput::fingerLifted(Point point) {
    if (!_isEditable || !touchArea().contains(point))
        return;
    focus();
    // The fitting length counts from the first shown character, so that offset is added back: 3
    // hidden and 2 left of the finger put the caret at 5.
    if (font())
        moveCaret(_firstShown + font()->fittingLength(_text.substr(_firstShown), point.x - innerArea().x));
}

void TextInput::focus() {
    // Asked for at every tap, since the player may have put the keyboard away.
    const double scale = DisplayEngine::current().contentScaleFactor();
    // The field must be on the stage here. Its bounds are scaled by the content scale factor for
    // the host.
    const Rectangle field = boundsIn(*stage());
    runtime().host().textEntry().begin({field.x * scale, field.y * scale, field.width * scale, field.height * scale});
    // A second set of listeners would insert each typed character twice.
    if (hasFocus())
        return;

    _focusListeners.push_back(stage()->addEventListener<TextEvent>(
        TextEvent::TEXT_INPUT, [this](const TextEvent& typed) { insert(typed.text); }));
    _focusListeners.push_back(stage()->addEventListener<KeyboardEvent>(
        KeyboardEvent::KEY_DOWN, [this](const KeyboardEvent& key) { handleKey(key); }));
    _focusListeners.push_back(stage()->addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Began && event.target() != this)
            blur();
    }));
}

void TextInput::blur() {
    if (!hasFocus())
        return;
    // From here hasFocus() is false, so a further blur() does nothing.
    _focusListeners.clear();
    _firstShown = 0;
    runtime().host().textEntry().end();
    invalidate();
}

void TextInput::onRemovedFromStage() {
    Control::onRemovedFromStage();
    blur();
}

void TextInput::handleKey(const KeyboardEvent& key) {
    switch (key.keyCode) {
    // Backspace at the start and Delete at the end change nothing and dispatch nothing.
    case keyboard::BACKSPACE:
        if (_caret > 0)
            erase(_caret - 1);
        break;
    case keyboard::DELETE:
        if (_caret < _text.size())
            erase(_caret);
        break;
    case keyboard::LEFT:
        // Guarded here because the index is unsigned and 0 - 1 would wrap; the move to the right
        // relies on the clamp in moveCaret().
        moveCaret(_caret > 0 ? _caret - 1 : 0);
        break;
    case keyboard::RIGHT:
        moveCaret(_caret + 1);
        break;
    case keyboard::HOME:
        moveCaret(0);
        break;
    case keyboard::END:
        moveCaret(_text.size());
        break;
    case keyboard::ENTER:
    case keyboard::ESCAPE:
        blur();
        break;
    case 'V':
        if (key.withControl)
            insert(runtime().host().textEntry().clipboardText());
        break;
    }
}

void TextInput::insert(std::string_view typed) {
    std::u32string characters = decodeUtf8(typed);
    std::erase_if(characters, isControlCharacter);
    // Cuts the input to the space left: with 250 characters present, a paste of 10 keeps 6. The
    // subtraction cannot wrap, since setText() keeps to the same limit.
    characters.resize(std::min(characters.size(), MAX_LENGTH - _text.size()));
    _text.insert(_caret, characters);
    moveCaret(_caret + characters.size());
    dispatchEventWith(Event::CHANGE);
}

void TextInput::erase(std::size_t index) {
    _text.erase(index, 1);
    // With the caret at 3, Backspace erases character 2 and leaves the caret at 2, while Delete
    // erases character 3 and leaves it at 3.
    moveCaret(index);
    dispatchEventWith(Event::CHANGE);
}

void TextInput::moveCaret(std::size_t index) {
    _caret = std::min(index, _text.size());
    // Keeps `_firstShown` at or before the caret, which widthUpTo() needs.
    _firstShown = std::min(_firstShown, _caret);
    // Restarts the blinking, so the caret is visible right after a move.
    _caretMovedAt = now();
    invalidate();
}

} // namespace platform

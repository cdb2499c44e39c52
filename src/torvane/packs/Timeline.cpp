/*
 * Turns the calls of a frame table into scripts on a state. Each call adds its frames through
 * inState(), so the shift, prefix, atlas and range in force at that moment count, and later
 * changes do not touch what is already written. A Timeline owns neither state, pivot nor texture;
 * copies write to the same state but keep their own settings.
 */
#include "torvane/packs/Timeline.h"

#include "engine/ai/stateMachine/State.h"
#include "engine/ai/stateMachine/script/CustomScript.h"
#include "engine/ai/stateMachine/script/OffsetPivotScript.h"
#include "engine/ai/stateMachine/script/PasteRectDataScript.h"
#include "engine/ai/stateMachine/script/SetVisibleScript.h"
#include "engine/assets/GameTextureAtlas.h"
#include "engine/boxset/bricks/rect/ITexture.h"

namespace torvane {

using namespace engine;

// Starts with the whole state as its range: 100 frames give 0 to 99. Calls without a span cover
// that until range() narrows it.
Timeline::Timeline(State& state, IPivot& pivot, ITexture& texture, IRectCollider* collider)
    : _state(state), _pivot(pivot), _texture(texture), _collider(collider), _range{0, state.frameLength() - 1} {}

Timeline& Timeline::posesOf(std::string prefix, std::string_view atlas) {
    // The prefix is stored as a string, but the atlas name is a view, so its text must outlive the
    // Timeline.
    _prefix = std::move(prefix);
    _atlas = atlas;
    return *this;
}

Timeline& Timeline::shiftedBy(int frames) {
    // Replaces the former shift instead of adding to it.
    _shift = frames;
    return *this;
}

Timeline& Timeline::range(const RangeName& name, Span frames) {
    _state.nameFrameRange(name, inState(frames.first), inState(frames.last));
    // Kept as written, without the shift, since inState() adds that later. With a shift of 50, {0,
    // 49} names frames 50 to 99, and a following moveX() without a span covers 50 to 99 too;
    // storing shifted numbers would shift twice.
    _range = frames;
    return *this;
}

Timeline& Timeline::loop() {
    _state.setNext(&_state);
    return *this;
}

Timeline& Timeline::poses(std::initializer_list<Pose> poses) {
    const GameTextureAtlas& rManager = GameTextureAtlas::CURRENT_RECT_MANAGER();
    for (const Pose& pose : poses) {
        const IRectData& picture = rManager.getTexture(_atlas, _prefix + std::string(pose.name));
        PasteRectDataScript::pasteData(picture, _texture, _collider, _state, inState(pose.frame));
    }
    return *this;
}

Timeline& Timeline::moveX(double distance, platform::Easing easing, Span frames) {
    OffsetPivotScript::moveByTween(_pivot, Axis::X, easing, distance, _state, inState(frames.first),
                                   inState(frames.last));
    return *this;
}

Timeline& Timeline::moveY(double distance, platform::Easing easing, Span frames) {
    OffsetPivotScript::moveByTween(_pivot, Axis::Y, easing, distance, _state, inState(frames.first),
                                   inState(frames.last));
    return *this;
}

Timeline& Timeline::blink(int period, Span frames) {
    SetVisibleScript::flashTextureInFrames(_texture, period, _state, inState(frames.first), inState(frames.last));
    return *this;
}

Timeline& Timeline::show() {
    SetVisibleScript::showTextureIn(_texture, _state, inState(_range.first));
    return *this;
}

Timeline& Timeline::at(int frame, Action action) {
    CustomScript::callFuncIn(std::move(action), _state, inState(frame));
    return *this;
}

Timeline& Timeline::during(Span frames, Action action) {
    CustomScript::callFuncInFrames(std::move(action), _state, inState(frames.first), inState(frames.last));
    return *this;
}

} // namespace torvane

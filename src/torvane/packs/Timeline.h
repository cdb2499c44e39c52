#pragma once

#include "engine/ai/stateMachine/RangeName.h"
#include "engine/utils/Callback.h"
#include "platform/display/Easing.h"
#include "torvane/assets/AtlasNames.h"

#include <initializer_list>
#include <string>

namespace engine {
class IPivot;
class IRectCollider;
class ITexture;
class State;
} // namespace engine

namespace torvane {

using platform::easeIn;
using platform::easeOut;
using platform::linear;

/// Writes a state's frames in the words of a frame table:
///
///     timeline(*sCombo1)
///         .poses({{0, "ComboA1"}, {20, "ComboA2"}})
///         .at(20, [this] { spawn(SinDAttack, 25); })
///         .moveX(-25, easeOut, {20, 40});
///
/// Frames are the state's own, as a frame table numbers them. What is written for one frame happens in the order of
/// writing.
class Timeline {
public:
    /// Both ends are included.
    struct Span {
        int first = 0;
        int last = 0;

        constexpr int length() const { return last - first + 1; }
    };

    struct Pose {
        int frame = 0;
        std::string_view name;
    };

    Timeline(engine::State& state, engine::IPivot& pivot, engine::ITexture& texture, engine::IRectCollider* collider);

    /// From here on, a pose is the picture of this atlas whose name is the prefix followed by the pose's.
    Timeline& posesOf(std::string prefix, std::string_view atlas = CHARACTER_ATLAS);
    /// From here on, every frame is written this many frames later: one table serves both forms of a hero.
    Timeline& shiftedBy(int frames);
    /// Names a range. From here on, whatever is given no span covers the whole range.
    Timeline& range(const engine::RangeName& name, Span frames);
    /// The state follows itself.
    Timeline& loop();

    /// Shows pictures, each with its boxes.
    Timeline& poses(std::initializer_list<Pose> poses);
    /// Shows a picture from the first frame of the range on.
    Timeline& pose(std::string_view name) { return poses({{_range.first, name}}); }

    /// Forward, in the direction of the facing.
    Timeline& moveX(double distance, platform::Easing easing, Span frames);
    Timeline& moveX(double distance, platform::Easing easing) { return moveX(distance, easing, whole()); }
    /// Downward.
    Timeline& moveY(double distance, platform::Easing easing, Span frames);
    Timeline& moveY(double distance, platform::Easing easing) { return moveY(distance, easing, whole()); }

    Timeline& blink(int period, Span frames);
    Timeline& blink(int period) { return blink(period, whole()); }
    /// Begins with the picture shown, in case a blink was cut short in the dark.
    Timeline& show();

    Timeline& at(int frame, engine::Action action);
    Timeline& during(Span frames, engine::Action action);
    Timeline& throughout(engine::Action action) { return during(whole(), std::move(action)); }

private:
    Span whole() const { return _range; }
    int inState(int frame) const { return _shift + frame; }

    engine::State& _state;
    engine::IPivot& _pivot;
    engine::ITexture& _texture;
    engine::IRectCollider* _collider = nullptr;
    std::string _prefix;
    std::string_view _atlas = CHARACTER_ATLAS;
    /// Written frame numbers.
    Span _range;
    int _shift = 0;
};

} // namespace torvane

/*
 * Keeps a timeline: one child slot per frame, an active range, and an index that moves through it.
 * Started and ended are not stored but read off the index and the bounds, so a jump or a new range
 * changes both at once. Calls by name look up the bounds and end in the calls by bounds.
 */
#pragma once

#include "engine/ai/stateMachine/FrameRange.h"
#include "engine/ai/stateMachine/IState.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A state whose children are its frames, one slot each; a slot stays empty until a script is put there.
class State final : public IState {
public:
    // Below every slot, so isStarted is false for it wherever the range starts.
    static constexpr int NOT_STARTED = -1;

    explicit State(int frameLength, Action transitFunc = {}, Condition readyCondition = {});

    void init() override;
    void update() override;
    void dispose() override;
    // Refuses: the frame stays in its slot and the result is null.
    ICycle* unregisterChild(ICycle& frame) override;

    int frameLength() const { return static_cast<int>(_children.size()); }

    const Action& transitFunc() const override { return _updateTransition; }
    void setTransitFunc(Action func) override { _updateTransition = std::move(func); }
    bool isReady() const override { return !_readyCondition || _readyCondition(); }
    void setReadyCondition(Condition condition) override { _readyCondition = std::move(condition); }

    // Stays true after the end. In the range 2 to 4, index 1 is not started, 4 still has its frame
    // to play, and 5 is ended.
    bool isStarted() const override { return _currentIndex >= _startIndex; }
    bool isEnded() const override { return _currentIndex > _endIndex; }

    IState* next() const override { return _nextState; }
    void setNext(IState* state) override { _nextState = state; }

    int startIndex() const override { return _startIndex; }
    int currentIndex() const override { return _currentIndex; }
    void setCurrentIndex(int index) override;
    IFrame* currentFrame() const override;
    // Throws if the index has no slot.
    IFrame& getFrame(int index) override;

    void nameFrameRange(const RangeName& name, int startIndex, int endIndex) override;
    bool setFrameRangeByName(const RangeName& name, bool brutal = false) override;
    bool setFrameRange(int startIndex, int endIndex, bool brutal = false) override;
    bool isInFrameRangeByName(const RangeName& name) const override;
    // Tests the index, not the active range: after init it is false for any range of real slots
    // until play begins.
    bool isInFrameRange(int startIndex, int endIndex) const override;

    /// The range that plays.
    FrameRange activeRange() const { return {_startIndex, _endIndex}; }
    /// Nothing for a name that the state does not keep.
    std::optional<FrameRange> findFrameRange(const RangeName& name) const;
    bool setFrameRange(FrameRange range, bool brutal = false) {
        return setFrameRange(range.startIndex, range.endIndex, brutal);
    }
    bool isInFrameRange(FrameRange range) const { return isInFrameRange(range.startIndex, range.endIndex); }

    void addScriptToFrame(int frameIndex, IScript& script) override { getFrame(frameIndex).addScript(script); }

private:
    struct NamedRange {
        std::string name;
        int startIndex = 0;
        int endIndex = 0;
    };

    bool hasSlot(int index) const { return index >= 0 && index < frameLength(); }
    void requireSlot(int index) const;
    const NamedRange* findNamed(const RangeName& name) const;
    // Throws for an unknown name, where findNamed gives null. Both results point into the list, so
    // they must not be kept once a range is named again.
    const NamedRange& rangeNamed(const RangeName& name) const;

    // Both bounds are included, and setFrameRange keeps them in order; at first they span the
    // whole run of frames.
    int _startIndex = 0;
    int _endIndex = 0;
    // While scripts run it is the index of their frame; between updates of a started state it is
    // the one to come.
    int _currentIndex = NOT_STARTED;
    Action _updateTransition;
    Condition _readyCondition;
    IState* _nextState = nullptr;
    std::vector<NamedRange> _frameNameList;
};

} // namespace engine

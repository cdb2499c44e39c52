#pragma once

#include "engine/ai/stateMachine/IFrame.h"
#include "engine/ai/stateMachine/RangeName.h"
#include "engine/utils/Callback.h"

namespace engine {

/// An animation or a timed action: a fixed run of frames, of which the active range plays, one frame per update.
/// Every range includes both its ends. A state owns the scripts that are made on it.
class IState : public NodeCycle {
public:
    /// Called by the machine before each of the state's frames, to decide whether to leave it.
    virtual const Action& transitFunc() const = 0;
    virtual void setTransitFunc(Action func) = 0;

    /// Whether the state may be entered now.
    virtual bool isReady() const = 0;
    virtual void setReadyCondition(Condition condition) = 0;

    virtual bool isStarted() const = 0;
    virtual bool isEnded() const = 0;

    /// The state that follows this one; null for the machine's default.
    virtual IState* next() const = 0;
    virtual void setNext(IState* state) = 0;

    virtual int startIndex() const = 0;
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;

    /// Null when nothing happens in it.
    virtual IFrame* currentFrame() const = 0;

    /// Makes the frame on first use.
    virtual IFrame& getFrame(int index) = 0;

    virtual void nameFrameRange(const RangeName& name, int startIndex, int endIndex) = 0;

    /// Restarts the state in a range, unless that range is active already and brutal is false. True on a restart.
    virtual bool setFrameRangeByName(const RangeName& name, bool brutal = false) = 0;
    virtual bool setFrameRange(int startIndex, int endIndex, bool brutal = false) = 0;

    virtual bool isInFrameRangeByName(const RangeName& name) const = 0;
    virtual bool isInFrameRange(int startIndex, int endIndex) const = 0;

    virtual void addScriptToFrame(int frameIndex, IScript& script) = 0;
};

} // namespace engine

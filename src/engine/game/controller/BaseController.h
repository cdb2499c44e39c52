#pragma once

#include "engine/game/controller/IController.h"
#include "engine/game/recorder/IKeyRecorder.h"

namespace engine {

/// Turns some input into keys on a recorder. It connects at its init, unless told not to, and disconnects when it is
/// disposed or destroyed.
class BaseController : public IController {
public:
    explicit BaseController(IKeyRecorder& recorder, bool initConnect = true)
        : _recorder(recorder), _initConnect(initConnect) {}

    void init() override;
    void dispose() override;

    bool isConnected() const final { return _isConnected; }
    void connect() override { _isConnected = true; }
    void disconnect() override { _isConnected = false; }

protected:
    IKeyRecorder& _recorder;

private:
    bool _initConnect = true;
    bool _isConnected = false;
};

} // namespace engine

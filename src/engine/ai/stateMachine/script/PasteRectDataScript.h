#pragma once

#include "engine/ai/stateMachine/IState.h"

namespace engine {

class IRectCollider;
class IRectData;
class ITexture;

/// Shows a picture and writes its rectangles into a collider chain, switching the links that are left over off.
///
/// The chain is lengthened to fit when the script is made, so that pasting allocates nothing in the middle of a fight.
class PasteRectDataScript final : public IScript {
public:
    /// Only a picture without rectangles can do without a chain.
    PasteRectDataScript(const IRectData& data, ITexture& texture, IRectCollider* collider);

    void update() override;

    static void pasteData(const IRectData& data, ITexture& targetTexture, IRectCollider* targetCollider, IState& state,
                          int frameIndex);

private:
    const IRectData& _data;
    ITexture& _texture;
    IRectCollider* _collider = nullptr;
};

} // namespace engine

/*
 * Swaps a texture and its collision boxes in one step. The constructor counts the boxes that are
 * not placeholders and grows the collider chain to at least that number; update then walks boxes
 * and links side by side.
 */
#include "engine/ai/stateMachine/script/PasteRectDataScript.h"

#include "engine/assets/IRectData.h"
#include "engine/boxset/bricks/rect/ITexture.h"
#include "engine/boxset/bricks/rect/collider/IRectCollider.h"
#include "platform/base/Error.h"

#include <algorithm>

namespace engine {

namespace {

/// The new links are empty and switched off, so nothing meets them before a picture fills them.
void lengthenChain(IRectCollider& head, std::ptrdiff_t length) {
    // The head counts as the first link: for a length of 3 and a lone head the body runs twice,
    // for 0 or 1 not at all.
    for (IRectCollider* link = &head; --length > 0; link = link->next()) {
        if (link->next())
            continue;
        link->setNext(head.clone());
        link->next()->setShape({});
        link->next()->setFilters(0, 0);
    }
}

} // namespace

PasteRectDataScript::PasteRectDataScript(const IRectData& data, ITexture& texture, IRectCollider* collider)
    : _data(data), _texture(texture), _collider(collider) {
    const auto linksNeeded = std::ranges::count(data.colliders(), false, &ColliderRectData::isPlaceholder);
    if (collider)
        lengthenChain(*collider, linksNeeded);
    else if (linksNeeded > 0)
        throw platform::Error(texture.packedIn().name());
}

void PasteRectDataScript::update() {
    _texture.setTexture(_data.texture());

    IRectCollider* link = _collider;
    for (const ColliderRectData& box : _data.colliders()) {
        if (box.isPlaceholder())
            continue;
        // The constructor counted with the same placeholder test, so there is a link for each box
        // that gets here; the two tests must stay alike.
        link->setFilters(box.inFilter, box.outFilter);
        link->setShape({box.x, box.y, box.width, box.height});
        link = link->next();
    }
    // Left-over links keep their shape; zero filters are what turns them off.
    for (; link; link = link->next())
        link->setFilters(0, 0);
}

void PasteRectDataScript::pasteData(const IRectData& data, ITexture& targetTexture, IRectCollider* targetCollider,
                                    IState& state, int frameIndex) {
    state.addScriptToFrame(frameIndex, state.make<PasteRectDataScript>(data, targetTexture, targetCollider));
}

} // namespace engine

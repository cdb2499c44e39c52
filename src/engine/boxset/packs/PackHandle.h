#pragma once

namespace engine {

/// Names one use of a PooledPack. Once that use has ended the handle is empty for good, even when the pool has handed
/// the same object to someone else. Whoever keeps a pooled pack across steps keeps one of these.
template <typename Pack>
class PackHandle {
public:
    PackHandle() = default;
    PackHandle(Pack& pack) : _pack(&pack), _use(pack.use()) {}

    /// The pack while this use of it lasts, else null.
    Pack* get() const { return _pack && _pack->use() == _use && !_pack->isDisposed() ? _pack : nullptr; }

    explicit operator bool() const { return get() != nullptr; }
    Pack* operator->() const { return get(); }

    /// Ends this use, unless it has ended already.
    void dispose() const {
        if (Pack* pack = get())
            pack->dispose();
    }

private:
    Pack* _pack = nullptr;
    unsigned _use = 0;
};

} // namespace engine

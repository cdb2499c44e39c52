#pragma once

#include "engine/boxset/packs/IBasePack.h"

namespace engine {

/// A named pack that counts its steps against a lifetime. Outliving it is only reported; it ends nothing.
class BasePack : public IBasePack {
public:
    static constexpr int FOREVER = -1;

    explicit BasePack(std::string_view name, double lifeTime = FOREVER);

    const std::string& name() const final { return _name; }
    bool isAlive() const final;

    void init() override;
    void update() override;

protected:
    std::string _name;
    double _lifeTime = FOREVER;
    double _currentLifeTime = 0;
};

} // namespace engine

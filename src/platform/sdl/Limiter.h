#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

/// The last stage of the mix: it makes everything louder, and turns down for a moment whatever would then clip.
class Limiter {
public:
    /// The sounds are baked with room to pile up in, which a lone sound does not need.
    static constexpr float MASTER_GAIN = 1.8F;
    static constexpr float CEILING = 0.95F;

    /// Left and right samples in turn.
    void process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
            _gain += (MASTER_GAIN - _gain) * RECOVERY;
            if (peak * _gain > CEILING)
                _gain = CEILING / peak;
            samples[i] *= _gain;
            samples[i + 1] *= _gain;
        }
    }

private:
    /// The part of the lost gain that returns with each sample: most of it within a fifth of a second.
    static constexpr float RECOVERY = 1.0F / 8000;

    float _gain = MASTER_GAIN;
};

} // namespace platform

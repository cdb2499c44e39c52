#pragma once

#include "torvane/packs/data/Team.h"

#include <memory>
#include <string>

namespace platform {
class Image;
}

namespace torvane {

/// One hero's row of the results. The hero's attacks and minions carry the same record, and so score for it.
struct ScoreData {
    Team team = 0;
    std::shared_ptr<platform::Image> icon;
    std::string labelName;
    /// The hit points that it has taken from others.
    double score = 0;
};

} // namespace torvane

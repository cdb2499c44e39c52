#pragma once

#include <cstdint>

/// Long runs of the game that look for what short tests miss. Each prints `key=value` lines, writes its complaints to
/// the error stream, and returns whether all was well.
namespace soak {

using Seed = std::uint64_t;

/// Plays matches of every kind under a Referee. They have the seeds from `firstSeed` up, and each depends on its own
/// seed alone.
bool playMatches(int count, Seed firstSeed);

/// Throws random input at the real screens, in launches of the game that have the seeds from `firstSeed` up.
bool throwEvents(int count, Seed firstSeed);

/// Compares the memory after so many matches in a row with that after ten.
bool weighMatches(int count, Seed seed);

/// Compares the memory after so many minutes of Core summoning in practice with that after a sixth of them.
bool weighPractice(int minutes, Seed seed);

} // namespace soak

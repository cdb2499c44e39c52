/*
 * Lists the choices of a hero picker out of one constant table: the heroes that pass the edition
 * check, then a random one, then none. An entry holds no hero, only a function that yields a
 * pointer to the match's create function, so a random pick is settled at that call.
 */
#include "torvane/screens/data/HeroEntry.h"

#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/data/Chance.h"
#include "torvane/setting/Edition.h"
#include "torvane/ui/InterfaceImage.h"

namespace torvane {

namespace {

constexpr struct {
    const char* name = nullptr;
    CreateHero create = nullptr;
    Edition edition = Edition::Both;
} HEROES[] = {
    {"Sin", &NormalGameLevel::createSin},
    {"Lord", &NormalGameLevel::createLord},
    {"Grave", &NormalGameLevel::createGrave, Edition::PaidOnly},
    {"Faith", &NormalGameLevel::createFaith},
    {"Core", &NormalGameLevel::createCore},
    {"Eternal", &NormalGameLevel::createEternal, Edition::PaidOnly},
};

platform::Texture thumbnailOf(const std::string& name) {
    return interfaceTexture("UICharIcons_" + name);
}

} // namespace

std::vector<HeroEntry> heroEntries() {
    std::vector<HeroEntry> entries;
    // By reference, since the functions made below keep pointing into the table after the loop.
    for (const auto& hero : HEROES)
        if (isOffered(hero.edition))
            entries.push_back({thumbnailOf(hero.name), interfaceTexture(std::string("UISkills_") + hero.name),
                               [&hero] { return hero.create; }});
    // Captures a copy of the list while it holds heroes alone, so the draw can land on neither
    // Random nor None.
    entries.push_back({thumbnailOf("Random"), {}, [heroes = entries] { return anyOf(heroes).getCreateFunc(); }});
    entries.push_back({thumbnailOf("None"), {}, [] { return nullptr; }});
    return entries;
}

} // namespace torvane

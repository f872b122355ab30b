// What each floor of the two editions must hold: the run grows harder floor by floor, new enemy
// kinds arrive in turn, secret exits stand where the floor order expects them and the episodes
// and missions end in their bosses.
#include "floors.h"
#include "map_codes.h"

#include <algorithm>

namespace {

// Where each kind of enemy first appears, counted in floors from the start of the run.
struct Arrivals {
    int dogs, officers, ss, mutants;
};

void SetArrivals(FloorPlan& plan, const Arrivals& a) {
    plan.guardsFrom = 0;
    plan.dogsFrom = a.dogs;
    plan.officersFrom = a.officers;
    plan.ssFrom = a.ss;
    plan.mutantsFrom = a.mutants;
}

// The floor of each episode whose hidden elevator leads to the secret floor: the one before the
// floor that play goes on at afterwards.
constexpr int firstSecretExitFloor[6] = {0, 0, 6, 2, 4, 2};

struct EpisodeEnd {
    uint16_t boss;
    bool exitTile; // the bosses without a replay end the episode at the exit tile
};
constexpr EpisodeEnd episodeEnds[6] = {
    {MAP1_BOSS,     true },
    {MAP1_MORVIX,   false},
    {MAP1_VARKUL,   false},
    {MAP1_BRENWYTH, true },
    {MAP1_TAZMER,   false},
    {MAP1_FAT,      false},
};

} // namespace

std::vector<FloorPlan> FirstEditionPlans() {
    std::vector<FloorPlan> plans;
    for (int e = 0; e < 6; ++e)
        for (int f = 0; f < 10; ++f) {
            FloorPlan p;
            p.firstEdition = true;
            p.mapIndex = e * 10 + f;
            int progress = e * 10 + std::min(f, 8);
            p.tier = progress;
            p.hardness = std::clamp(0.08 + 0.5 * std::min(f, 8) / 8.0 + 0.4 * e / 5.0, 0.0, 1.0);
            SetArrivals(p, {1, 4, 11, 21});
            p.keys = f < 2 ? 0 : f < 5 ? 1 : 2;
            p.theme = e * 3 + f;
            p.secretExit = f == firstSecretExitFloor[e];
            p.demoStage = p.mapIndex < 4;
            if (f == 3 || f == 7)
                p.cornerFlags = 0x01;
            if (f == 8) {
                p.bosses = {episodeEnds[e].boss};
                p.exitTile = episodeEnds[e].exitTile;
                p.elevator = false;
                p.keys = 1;
            }
            if (f == 9) {
                p.keys = 1;
                if (e == 0)
                    p.ghosts = 4;
                if (e == 2)
                    p.bosses = {MAP1_FAKE};
            }
            plans.push_back(p);
        }
    return plans;
}

std::vector<FloorPlan> SecondEditionPlans() {
    std::vector<FloorPlan> plans;
    for (int m = 0; m < 21; ++m) {
        FloorPlan p;
        p.firstEdition = false;
        p.mapIndex = m;
        int progress = std::min(m, 17);
        p.tier = progress * 3;
        p.hardness = std::clamp(0.05 + 0.9 * progress / 17.0, 0.0, 1.0);
        SetArrivals(p, {3, 9, 18, 30});
        p.keys = m < 2 ? 0 : m < 6 ? 1 : 2;
        p.theme = m + 2;
        p.floorTextures = true;
        p.secretExit = m == 3 || m == 11;
        p.demoStage = m < 4;
        constexpr uint16_t snowy[] = {2, 6, 10, 14, 19}, rainy[] = {5, 8, 12, 16};
        if (std::find(std::begin(snowy), std::end(snowy), m) != std::end(snowy))
            p.cornerFlags = 0x21;
        if (std::find(std::begin(rainy), std::end(rainy), m) != std::end(rainy))
            p.cornerFlags = 0x11;
        if (m == 20 || m == 0)
            p.cornerFlags = 0x01;
        p.spectres = m >= 12;
        switch (m) {
        case 4:
            p.bosses = {MAP1_KORRIG};
            break;
        case 9:
            p.bosses = {MAP1_DRAVO};
            break;
        case 15:
            p.bosses = {MAP1_UBER};
            break;
        case 17:
            p.bosses = {MAP1_DEATH};
            p.goalItem = true;
            p.elevator = false;
            break;
        case 18:
        case 19:
            p.keys = 1;
            break;
        case 20:
            p.bosses = {MAP1_ANGEL};
            p.elevator = false;
            p.keys = 1;
            break;
        default:
            break;
        }
        plans.push_back(p);
    }
    return plans;
}

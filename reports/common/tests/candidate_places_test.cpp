#include "candidate_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace wtn {
namespace {

// Every place of the range in the order a sweep of the whole band takes
// them: by distance, then (where asked) fewer steps across, then by column
// and row, worked out here without the budget.
std::vector<std::pair<int, int>> full_sweep(const PlaceRange& r, const PlaceMeasure& m) {
    std::vector<std::pair<int, int>> all;
    for (int i = r.i_from; i <= r.i_to; ++i)
        for (int j = r.j_from; j <= r.j_to; ++j)
            all.emplace_back(i, j);
    auto cost = [&](const std::pair<int, int>& p) {
        if (m.round) return static_cast<double>(p.first * p.first + p.second * p.second);
        return std::fabs(p.first * m.step_x) + m.across_weight * std::fabs(p.second * m.step_y);
    };
    std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
        if (cost(a) != cost(b)) return cost(a) < cost(b);
        return m.across_first_on_ties && std::abs(a.second) < std::abs(b.second);
    });
    return all;
}

// The band searches' three measures on a band of a figure (about 110 by 330
// steps, the label wanted off its middle) and on a small one: the places
// near where wanted come in the full sweep's order, their number holds the
// budget, and the coarse places reach every part of the band.
TEST(CandidatePlaces, NearPlacesAsAFullSweepFarOnesOverTheWholeBandWithinBudget) {
    struct Case {
        const char* what;
        PlaceRange range;
        PlaceMeasure measure;
    };
    const Case cases[] = {
        {"level text in the band", {-40, 70, -120, 210}, {37.5, 17.5, 1.0, false, true}},
        {"soil label's underlined leader", {-40, 70, -120, 210}, {37.5, 17.5, 2.0, false, true}},
        {"tied label", {-80, 140, -120, 210}, {17.5, 17.5, 1.0, true, false}},
        {"a small band, swept whole", {-5, 6, -4, 7}, {37.5, 17.5, 2.0, false, true}},
    };
    for (const Case& c : cases) {
        const std::vector<CandidatePlace> got = candidate_places(c.range, c.measure);
        const std::vector<std::pair<int, int>> sweep = full_sweep(c.range, c.measure);
        ASSERT_LE(got.size(), kNearPlaceBudget + kFarPlaceBudget) << c.what;
        const std::size_t near = std::min(kNearPlaceBudget, sweep.size());
        ASSERT_GE(got.size(), near) << c.what;
        for (std::size_t k = 0; k < near; ++k)
            ASSERT_EQ(std::make_pair(got[k].i, got[k].j), sweep[k]) << c.what << " place " << k;
        // No place twice, each inside the range.
        std::set<std::pair<int, int>> seen;
        for (const CandidatePlace& p : got) {
            EXPECT_TRUE(seen.insert({p.i, p.j}).second) << c.what;
            EXPECT_TRUE(p.i >= c.range.i_from && p.i <= c.range.i_to && p.j >= c.range.j_from &&
                        p.j <= c.range.j_to)
                << c.what;
        }
        // Each corner of the band has a place within a tenth of the band.
        const int reach_i = (c.range.i_to - c.range.i_from) / 10 + 1;
        const int reach_j = (c.range.j_to - c.range.j_from) / 10 + 1;
        for (const int ci : {c.range.i_from, c.range.i_to})
            for (const int cj : {c.range.j_from, c.range.j_to})
                EXPECT_TRUE(std::any_of(got.begin(), got.end(),
                                        [&](const CandidatePlace& p) {
                                            return std::abs(p.i - ci) <= reach_i &&
                                                   std::abs(p.j - cj) <= reach_j;
                                        }))
                    << c.what << " corner " << ci << ", " << cj;
    }
}

} // namespace
} // namespace wtn

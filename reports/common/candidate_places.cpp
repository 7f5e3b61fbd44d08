#include "candidate_places.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace wtn {

namespace {

// A place with what orders it: its distance, then in one word its steps
// across (where they count on ties) over its place in a sweep of the range
// by columns (the order of a full sweep's stable sort on equal keys), from
// which the place itself is read back. Small, so that sorting the thousands
// of a band moves little.
struct Keyed {
    double cost = 0.0;
    std::uint64_t tie = 0;
};
// The bits of tie that hold the sweep: far more places than any band holds.
constexpr int kSweepBits = 40;
constexpr std::uint64_t kSweepMask = (std::uint64_t{1} << kSweepBits) - 1;

// The coarse grid beyond the near places takes every second step across.
constexpr std::size_t kFarAcrossStride = 2;

double cost_of(const PlaceMeasure& m, int i, int j) {
    if (m.round) return static_cast<double>(i) * i + static_cast<double>(j) * j;
    const double dx = i * m.step_x;
    const double dy = j * m.step_y;
    return std::fabs(dx) + m.across_weight * std::fabs(dy);
}

} // namespace

namespace {

// The places' ordering: their distance, then (where asked) their steps
// across, then their place in a sweep of the range by columns.
struct Order {
    const PlaceRange& range;
    const PlaceMeasure& measure;
    std::size_t rows;

    Keyed keyed(int i, int j) const {
        const auto sweep = static_cast<std::uint64_t>(i - range.i_from) * rows +
                           static_cast<std::uint64_t>(j - range.j_from);
        const std::uint64_t across =
            measure.across_first_on_ties ? static_cast<std::uint64_t>(std::abs(j)) : 0;
        return Keyed{cost_of(measure, i, j), (across << kSweepBits) | sweep};
    }
    static bool nearer(const Keyed& a, const Keyed& b) {
        if (a.cost != b.cost) return a.cost < b.cost;
        return a.tie < b.tie;
    }
    CandidatePlace place(const Keyed& k) const {
        const std::uint64_t sweep = k.tie & kSweepMask;
        return {static_cast<int>(sweep / rows) + range.i_from,
                static_cast<int>(sweep % rows) + range.j_from};
    }
};

std::size_t rows_of(const PlaceRange& range) {
    return static_cast<std::size_t>(range.j_to - range.j_from + 1);
}

} // namespace

std::vector<CandidatePlace> near_candidate_places(const PlaceRange& range,
                                                  const PlaceMeasure& measure,
                                                  std::size_t near_budget) {
    std::vector<CandidatePlace> places;
    if (range.i_to < range.i_from || range.j_to < range.j_from) return places;
    const Order order{range, measure, rows_of(range)};
    // The places within a window about where the label is wanted that
    // holds every place of distance at most reach: the window grows until
    // it holds near_budget places that near, or the whole range.
    const double unit_x = measure.round ? 1.0 : std::max(measure.step_x, 1e-9);
    const double unit_y =
        measure.round ? 1.0 : std::max(measure.across_weight * measure.step_y, 1e-9);
    double reach = std::sqrt(static_cast<double>(near_budget) * unit_x * unit_y);
    std::vector<Keyed> near;
    for (;;) {
        // A place of distance at most reach lies within reach steps of
        // either measure (round: reach is a squared distance).
        const double span = measure.round ? std::sqrt(reach) : reach;
        const int i_from = std::max(range.i_from, static_cast<int>(std::floor(-span / unit_x)));
        const int i_to = std::min(range.i_to, static_cast<int>(std::ceil(span / unit_x)));
        const int j_from = std::max(range.j_from, static_cast<int>(std::floor(-span / unit_y)));
        const int j_to = std::min(range.j_to, static_cast<int>(std::ceil(span / unit_y)));
        near.clear();
        for (int i = i_from; i <= i_to; ++i)
            for (int j = j_from; j <= j_to; ++j)
                if (cost_of(measure, i, j) <= reach) near.push_back(order.keyed(i, j));
        const bool whole = i_from == range.i_from && i_to == range.i_to && j_from == range.j_from &&
                           j_to == range.j_to;
        if (near.size() >= near_budget || whole) break;
        reach *= 2.0;
    }
    // Every place nearer than the last one taken lies within the window: the
    // places taken are the first of a sweep of the whole range.
    // The order is strict (no two places share a sweep number): the first
    // taken chosen, then sorted, are the same as a sort's.
    const std::size_t taken = std::min(near_budget, near.size());
    auto nearer = [](const Keyed& a, const Keyed& b) { return Order::nearer(a, b); };
    const auto end = near.begin() + static_cast<std::ptrdiff_t>(taken);
    if (taken < near.size()) std::nth_element(near.begin(), end, near.end(), nearer);
    std::sort(near.begin(), end, nearer);
    places.reserve(taken);
    for (std::size_t k = 0; k < taken; ++k)
        places.push_back(order.place(near[k]));
    return places;
}

std::vector<CandidatePlace> far_candidate_places(const PlaceRange& range,
                                                 const PlaceMeasure& measure,
                                                 const CandidatePlace& last_near,
                                                 std::size_t far_budget) {
    std::vector<CandidatePlace> places;
    if (range.i_to < range.i_from || range.j_to < range.j_from || far_budget == 0) return places;
    const std::size_t rows = rows_of(range);
    const Order order{range, measure, rows};
    const Keyed last = order.keyed(last_near.i, last_near.j);
    // The rest of the band on a coarser grid: every kFarAcrossStride-th
    // step across (a text between close lines or texts needs a place within
    // a fraction of its height) and along, the least stride that leaves at
    // most far_budget places.
    const auto cols = static_cast<std::size_t>(range.i_to - range.i_from + 1);
    const std::size_t far_rows = (rows + kFarAcrossStride - 1) / kFarAcrossStride;
    int stride = std::max(1, static_cast<int>((cols * far_rows + far_budget - 1) /
                                              std::max<std::size_t>(far_budget, 1)));
    std::vector<Keyed> far;
    auto first_multiple = [](int from, int step) { return from + ((-from) % step + step) % step; };
    for (;; ++stride) {
        far.clear();
        const int across = static_cast<int>(kFarAcrossStride);
        for (int i = first_multiple(range.i_from, stride); i <= range.i_to; i += stride)
            for (int j = first_multiple(range.j_from, across); j <= range.j_to; j += across) {
                const Keyed k = order.keyed(i, j);
                if (order.nearer(last, k)) far.push_back(k);
            }
        if (far.size() <= far_budget) break;
    }
    std::sort(far.begin(), far.end(),
              [](const Keyed& a, const Keyed& b) { return Order::nearer(a, b); });
    places.reserve(far.size());
    for (const Keyed& k : far)
        places.push_back(order.place(k));
    return places;
}

std::vector<CandidatePlace> candidate_places(const PlaceRange& range, const PlaceMeasure& measure,
                                             std::size_t near_budget, std::size_t far_budget) {
    std::vector<CandidatePlace> places = near_candidate_places(range, measure, near_budget);
    if (places.empty()) return places;
    const std::vector<CandidatePlace> far =
        far_candidate_places(range, measure, places.back(), far_budget);
    places.insert(places.end(), far.begin(), far.end());
    return places;
}

} // namespace wtn

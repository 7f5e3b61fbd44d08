#include "side_level_texts.h"

#include "level_column.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wtn {

namespace {

// Texts of a column stand this many text heights apart: a water-level mark
// (its head 50 units over its tip, its foot 30 under) keeps clear of the
// text above it and of the text below.
constexpr double kColumnPitchLines = 1.5;
// A text whose foot lies within this of its line (page units) stands on it.
constexpr double kOnLineTolerance = 0.5;
// A water-level mark's tip stands this many text widths before its text.
constexpr double kMarkBeforeText = 1.5;
// The leaders' upright stands this many text widths beyond the column's
// widest text; each leader runs from it to its line over this many more.
constexpr double kUprightGapWidths = 1.0;
constexpr double kLeaderRunWidths = 2.0;
// An underline reaches this many text widths past the ends of its text.
constexpr double kUnderlineOverhang = 0.5;
// A level line running along a text's head (a text stacked under its own
// line) touches its characters: the line gives way over the text down to
// this part of its height above the head.
constexpr double kHeadBlankShare = 0.15;

bool higher_first(const WaveSideLevel& a, const WaveSideLevel& b) {
    return a.level > b.level;
}

// The leaders of a group's texts that left their lines. One upright for the
// group, beyond its widest text: every leader runs from it out to its line,
// so none passes through a text of the column, and with texts and lines in
// one order none crosses another. A group keeps its own upright: the tide
// levels' long names over the seabed would otherwise carry the leaders of
// the bare levels under it far from their texts.
template <class It>
void tie_to_lines(const FigureKit& kit, It begin, It end, SideEdge edge, double anchor_x) {
    const double w = kit.text_width;
    double upright = anchor_x;
    for (It t = begin; t != end; ++t)
        upright = edge == SideEdge::left ? std::max(upright, t->box.right + kUprightGapWidths * w)
                                         : std::min(upright, t->box.left - kUprightGapWidths * w);
    const double out = edge == SideEdge::left ? 1.0 : -1.0;
    for (It t = begin; t != end; ++t) {
        if (std::fabs(t->y - t->line_y) <= kOnLineTolerance) continue;
        const double overhang = kUnderlineOverhang * w;
        const PagePoint start{t->box.left - overhang, t->y};
        const PagePoint finish{t->box.right + overhang, t->y};
        t->leader.push_back({start, finish});
        const PagePoint from = edge == SideEdge::left ? finish : start;
        const PagePoint foot{upright, t->y};
        if (from.x != foot.x) t->leader.push_back({from, foot});
        t->leader.push_back({foot, {upright + out * kLeaderRunWidths * w, t->line_y}});
    }
}

} // namespace

std::vector<WaveSideLevel> join_equal_wave_levels(std::vector<WaveSideLevel> levels) {
    std::stable_sort(levels.begin(), levels.end(), higher_first);
    std::vector<WaveSideLevel> joined;
    for (WaveSideLevel& level : levels) {
        auto same = std::find_if(joined.begin(), joined.end(), [&](const WaveSideLevel& j) {
            return level.join && j.join && j.value == level.value;
        });
        if (same == joined.end()) {
            joined.push_back(std::move(level));
            continue;
        }
        if (!level.name.empty())
            same->name = same->name.empty() ? level.name : same->name + "=" + level.name;
    }
    return joined;
}

std::vector<PlacedSideText> place_side_texts(const FigureKit& kit, std::vector<SideGroup> groups,
                                             SideEdge edge, double anchor_x) {
    const double w = kit.text_width;
    const double pitch = kColumnPitchLines * kit.text_height;
    std::vector<PlacedSideText> placed;
    for (SideGroup& group : groups) {
        std::stable_sort(group.levels.begin(), group.levels.end(), higher_first);
        std::vector<double> wanted;
        wanted.reserve(group.levels.size());
        for (const WaveSideLevel& level : group.levels)
            wanted.push_back(level.line_y);
        // Lines of one group are sorted by level, so their Y never decreases.
        LevelColumn column = stack_level_column(wanted, pitch, group.band.top, group.band.bottom);
        if (!column.fits_band && group.band.crowded_top) {
            // Raise the top just as far as the column needs, no higher.
            const double needed = static_cast<double>(wanted.size() - 1) * pitch;
            const double top = std::max(*group.band.crowded_top, group.band.bottom - needed);
            column = stack_level_column(wanted, pitch, top, group.band.bottom);
        }
        const std::size_t first = placed.size();
        for (std::size_t i = 0; i < group.levels.size(); ++i) {
            const WaveSideLevel& level = group.levels[i];
            PlacedSideText text;
            text.text = level.name.empty() ? level.value : level.name + " " + level.value;
            text.level = level.level;
            text.y = column.depths[i];
            text.line_y = level.line_y;
            text.water_mark = level.water_mark;
            const double mark_room = level.water_mark ? kMarkBeforeText * w : 0.0;
            text.x = edge == SideEdge::left ? anchor_x + mark_room
                                            : anchor_x - printed_width(kit, text.text);
            text.mark_x = text.x - mark_room;
            text.box = text_box(kit, text.x, text.y, text.text);
            placed.push_back(std::move(text));
        }
        tie_to_lines(kit, placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end(), edge,
                     anchor_x);
    }
    return placed;
}

std::optional<double> column_line_end(const FigureKit& kit,
                                      const std::vector<PlacedSideText>& texts, SideEdge edge,
                                      double below_y) {
    const double w = kit.text_width;
    const double reach = (kUprightGapWidths + kLeaderRunWidths) * w;
    std::optional<double> end;
    for (const PlacedSideText& t : texts) {
        if (t.line_y <= below_y) continue;
        const double at = edge == SideEdge::left ? t.box.right + reach : t.box.left - reach;
        end = !end ? at : edge == SideEdge::left ? std::max(*end, at) : std::min(*end, at);
    }
    return end;
}

std::vector<LabelBox> side_text_boxes(const std::vector<PlacedSideText>& texts, double line_y) {
    std::vector<LabelBox> boxes;
    for (const PlacedSideText& t : texts) {
        if (t.leader.empty() && std::fabs(t.line_y - line_y) <= kOnLineTolerance) continue;
        LabelBox box = t.box;
        box.upper -= kHeadBlankShare * (box.lower - box.upper);
        boxes.push_back(box);
        if (t.water_mark) boxes.push_back(water_mark_box(t.mark_x, t.y));
    }
    return boxes;
}

} // namespace wtn

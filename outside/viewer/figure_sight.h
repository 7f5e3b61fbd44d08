// What a reader's eye finds wrong in a figure although no text is struck
// through and none printed over another: a line that touches a text or
// stops on it (a level line cut at a text, a water mark on a text, a frame
// against a text), a line drawn past the figure's frame, leaders running so
// close that they merge into one stroke or a wedge, a label tied by a leader
// so long that it stands far from what it names, texts of two rows
// touching, an area's number less than a full blank from another text on
// its line, and a level drawn but printed nowhere.
#pragma once

#include "figure_reading.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// The frame a figure opens with (page body units), and how a message names it.
struct FigureFrame {
    int drawing = -1;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    std::string name;
};

// The blanks the eye needs, in millimetres on the sheet unless said.
// A line stops this many half-width cells of a text short of its ends along
// its writing.
inline constexpr double kAlongBlankCells = 0.5;
// A line keeps this far from a text's ink across its writing (over or under
// it), beyond the half of its pen.
inline constexpr double kAcrossBlankMm = 0.15;
// Two leaders of different texts read as one stroke (a bundle, a wedge
// where they converge) where their middles stand closer than this, over a
// run longer than kBundleRunMm; closer than kSameStrokeMm they are drawn on
// one stroke (a common upright) and read as one line.
inline constexpr double kBundleGapMm = 0.6;
inline constexpr double kBundleRunMm = 10.0;
inline constexpr double kSameStrokeMm = 0.02;
// A label whose leader's far end stands farther than this from the text
// cannot be read with what it names at a glance.
inline constexpr double kFarLabelMm = 40.0;
// Two texts of adjacent rows touch when their inks are closer than this.
inline constexpr double kRowGapMm = 0.15;
// An area's number stands at least a full blank (a full-width cell, two
// half-width ones) off any other text on its line: one blank reads the two
// as one entry ("8 -1.000").
inline constexpr double kNumberApartCells = 2.0;
// A line runs past the frame when it leaves it by more than this.
inline constexpr double kPastFrameMm = 0.1;

// Warnings for the texts and strokes (every letter's) of the figures of one
// page, the drawings that open with a figure frame (frames); a chart or a
// sketch without one is left as its template draws it. head starts each
// message.
Problems figure_sight_problems(const std::vector<FigureText>& texts,
                               const std::vector<FigureStroke>& strokes,
                               const std::vector<FigureFrame>& frames, const std::string& head);

} // namespace wtn::viewer

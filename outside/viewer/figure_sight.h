// What a reader's eye finds wrong in a figure although no text is struck
// through and none printed over another: a line that touches a text or
// stops on it (a level line cut at a text, a water mark on a text, a frame
// against a text), a line drawn past the figure's frame, leaders running so
// close that they merge into one stroke or a wedge, a label tied by a leader
// so long that it stands far from what it names, texts of two rows
// touching, an area's number less than a full blank from another text on
// its line, a level drawn but printed nowhere, and a label with no leader
// standing far from what it names (far_labels.h).
#pragma once

#include "figure_blanks.h"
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

// The blanks the eye needs are those the figures are placed by
// (figure_blanks.h): a line stops kLineAlongTextCells of a text short of
// its ends along its writing and keeps kLineAcrossTextMm off its ink across
// it; leaders closer than kLeaderToLeaderMm over kBundleRunMm read as one
// stroke; a label farther than kFarLabelMm from its point is far from what
// it names; rows closer than kRowGapMm touch; a line more than kPastFrameMm
// outside the frame runs past it; an area's number keeps kNumberToTextCells
// off another text on its line.

// Warnings for the texts and strokes (every letter's) of the figures of one
// page, the drawings that open with a figure frame (frames); a chart or a
// sketch without one is left as its template draws it. head starts each
// message.
Problems figure_sight_problems(const std::vector<FigureText>& texts,
                               const std::vector<FigureStroke>& strokes,
                               const std::vector<FigureFrame>& frames, const std::string& head);

} // namespace wtn::viewer

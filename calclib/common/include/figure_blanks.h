// The blanks a figure keeps between what it prints, in millimetres on the
// printed A4 sheet: one table that the report programs place their texts by
// and the viewer's lint measures by, so that a text the placement calls
// clear is one the lint calls clear too.
//
// A figure's page unit is one body unit of the printed page (a full-width
// cell of page text is 100 of them). The figures write their labels with
// characters 70 units high and 75 wide (a half-width cell of 37.5 units);
// blanks tied to a text's size are given for that size and as a number of
// half-width cells, so that a figure or a lint looking at texts of another
// size scales them by its own cell.
#pragma once

namespace wtn::blanks {

// ---- units ---------------------------------------------------------------

// One page unit (a body unit) on the printed sheet.
inline constexpr double kMmPerPageUnit = 0.039;

constexpr double mm_to_page_units(double mm) {
    return mm / kMmPerPageUnit;
}
constexpr double page_units_to_mm(double units) {
    return units * kMmPerPageUnit;
}

// The label characters of the figures, page units: the height of a text
// line and the width of a half-width cell (a blank, a digit).
inline constexpr double kLabelHeightUnits = 70.0;
inline constexpr double kLabelCellUnits = 37.5;
inline constexpr double kLabelHeightMm = kLabelHeightUnits * kMmPerPageUnit; // 2.73 mm
inline constexpr double kLabelCellMm = kLabelCellUnits * kMmPerPageUnit;     // 1.46 mm

// ---- how a box is measured ----------------------------------------------

// A text's box is its characters' cells; the ink inside stands a little off
// the box's edges. Tests of a box shrink it by this on its head and sides
// first, so that a line along the edge (the level line a text stands on, an
// underline) or a label stacked right on the one before leaves both legible.
inline constexpr double kBoxEdgeUnits = 4.0;
// On its foot, where the characters stand on their base line, by this only:
// a line any further into the box runs through the characters.
inline constexpr double kBoxFootUnits = 1.0;
// Texts print at whole page units: each of two texts may stand this far off
// the place it was given.
inline constexpr double kPrintedUnitUnits = 1.0;

// ---- text to text -------------------------------------------------------

// Two texts stand on one line when they share more than this part of the
// lower one's height; beside each other on one line they must keep the text
// blank below.
inline constexpr double kSameLineShare = 0.5;
// Two numbers of digits alone read as one from a quarter of a line shared:
// the second, half a line off the first, reads as its raised or lowered
// digits ("7" and "5" half a line lower as "7⁵").
inline constexpr double kDigitsSameLineShare = 0.25;

// Two values (texts holding digits with their words or units: a level, a
// load) read on from one into the other from any part of a line they share:
// the second, half a line or so lower or higher beside the first, reads as
// the first one's next entry. Beside each other they keep the number blank
// (kNumberToTextCells) wherever they share more than this of the lower one's
// height.
inline constexpr double kValuesSameLineShare = 0.0;

// The blank between two texts on one line, in half-width cells: closer, two
// texts read as one ("-15.50" and "γ = 19.500" as "-15.50γ = 19.500").
inline constexpr double kTextToTextCells = 0.5;
// The same between the boxes as the placement tests them: the half cell,
// the edge each box is shrunk by, and a printed unit for each text.
inline constexpr double kTextToTextUnits =
    kTextToTextCells * kLabelCellUnits + kBoxEdgeUnits + 2.0 * kPrintedUnitUnits; // 24.75
inline constexpr double kTextToTextMm = kTextToTextUnits * kMmPerPageUnit;        // 0.97 mm

// The blank the lint requires between the inks of two texts on one line, in
// half-width cells of the larger text: a typed blank between two words
// leaves a gap of more than a whole cell, anything less reads as one run.
inline constexpr double kRunOnCells = 1.0;

// A number that stands for something else (an area's number, a wedge
// point's number) keeps this many half-width cells from any other text on
// its line: one blank is how the figure writes one entry ("8 -1.000" reads
// as the level -1.000 of row 8), so it keeps two.
inline constexpr double kNumberToTextCells = 2.0;
inline constexpr double kNumberToTextMm = kNumberToTextCells * kLabelCellMm; // 2.93 mm
// Above or below another text (not sharing its line) a number keeps this
// part of a text line: nearer, it reads as that text's raised or lowered
// digits or as a second line of it.
inline constexpr double kNumberOverTextLines = 0.5;
inline constexpr double kNumberOverTextMm = kNumberOverTextLines * kLabelHeightMm; // 1.37 mm

// Two texts of adjacent rows (a column, a table) touch when their inks are
// closer than this: the lint's least blank between rows.
inline constexpr double kRowGapMm = 0.15;

// The placement's texts never meet at all: two boxes whose insides (shrunk
// by kBoxEdgeUnits) meet print over each other. The lint finds print over
// where the glyphs' ink boxes, each shrunk by this, still meet.
inline constexpr double kOverprintUnits = 0.5;

// ---- text to line -------------------------------------------------------

// A text keeps this blank across from a line beside it or ending at it, in
// half-width cells: a line run up to a text's first character reads as part
// of it ("-9.40" as a dash). A line along its foot or head (the line it
// stands on) does not count.
inline constexpr double kTextToLineCells = 0.5;
inline constexpr double kTextToLineMm = kTextToLineCells * kLabelCellMm; // 0.73 mm
// A line cut round a text (a level line running through a column of texts)
// stops this many half-width cells short of it, a whole blank.
inline constexpr double kLineCutCells = 1.0;
inline constexpr double kLineCutMm = kLineCutCells * kLabelCellMm; // 1.46 mm
// A line passing within this part of the cut's blank beside a text reads
// as touching it, and is cut round it as well.
inline constexpr double kLineNearCutShare = 0.75;
// The lint: a line stops this many half-width cells of a text short of its
// ends along its writing, and keeps this far from its ink across it (over
// or under it) beyond the half of its pen; a line through a glyph's ink box
// shrunk by kStrikeUnits strikes it.
inline constexpr double kLineAlongTextCells = 0.5;
inline constexpr double kLineAcrossTextMm = 0.15;
inline constexpr double kStrikeUnits = 1.0;
// A text standing on no line of its own (an area's number) keeps this part
// of the cut's blank off a line over its head or under its foot as well: it
// would read as touched by it.
inline constexpr double kFreeTextHeadShare = 0.3;

// ---- a text and what it names -------------------------------------------

// A level's text whose edge lies within this part of a text line of its
// level line still stands on (or hangs under) it; further off it needs a
// leader.
inline constexpr double kOnLineLines = 0.25;
// Another level's line this close (text lines) to a text's foot or head
// makes it read as that level's.
inline constexpr double kOtherLevelLines = 0.5;
// A text this close to the point it names (text lines) reads as its label
// without a leader; further off it is tied to the point by one.
inline constexpr double kNearAnchorLines = 0.5;
inline constexpr double kNearAnchorMm = kNearAnchorLines * kLabelHeightMm; // 1.37 mm
// A label tied by a leader whose far end stands farther than this from the
// text cannot be read with what it names at a glance.
inline constexpr double kFarLabelMm = 40.0;
// A level's text with no leader reads as its line's while its foot or head
// stands within this many text lines of the line (a text on its line, one
// hanging under it, one lifted off a line it shares with another); further
// off, it reads as far from its line, and is tied to it by a leader.
inline constexpr double kUntiedLevelLines = 1.0;

// ---- leaders -------------------------------------------------------------

// A leader stops this part of a full-width cell (two half-width cells)
// before the text it ties, and keeps as much off every other text and mark:
// a stroke right at a character reads as a dash or a stroke of it.
inline constexpr double kLeaderToTextCells = 0.5;
inline constexpr double kLeaderToTextMm = kLeaderToTextCells * kLabelCellMm; // 0.73 mm
// Two leaders of different texts read as one stroke (a bundle, a black
// wedge where they converge) where their middles stand closer than this
// over a run longer than kBundleRunMm, a text line: longer than a
// character is high, the eye follows them as one line; closer than
// kSameStrokeMm they are drawn on one stroke (a common upright) and read as
// one line.
inline constexpr double kLeaderToLeaderMm = 0.6;
inline constexpr double kBundleRunMm = kLabelHeightMm; // 2.73 mm
inline constexpr double kSameStrokeMm = 0.02;

// ---- frame ---------------------------------------------------------------

// A text stays inside its figure's band (the frame less the title band) by
// the text blank off each side: a text against the frame reads as struck
// by it.
inline constexpr double kTextToFrameMm = kTextToTextMm;
// A line runs past the frame when it leaves it by more than this.
inline constexpr double kPastFrameMm = 0.1;

// ---- diagrams ------------------------------------------------------------

// A pressure or load diagram is drawn at least this wide where its frame
// has room: narrower, its outline and the thin areas numbered in it cannot
// be told apart.
inline constexpr double kDiagramLeastWidthMm = 25.0;

} // namespace wtn::blanks

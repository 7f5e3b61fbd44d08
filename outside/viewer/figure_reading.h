// The reading of a figure's labels as a whole: the level texts on one side
// of the wall read in the order of their levels from the top of the figure
// down, and no two labels' leaders cross, so each value is read at its own
// point. The overlap check hands over the texts and lines of a page's
// drawings as it lays them out.
#pragma once

#include "printed_geometry.h"
#include "report_files.h"

#include <array>
#include <string>
#include <vector>

namespace wtn::viewer {

// A drawing's text: its printed characters (UTF-8), the upright box of its
// ink on the page (body units, Y down), the advance of a half-width glyph of
// its size, the direction of its writing (a unit vector), the drawing it
// belongs to and the K command that wrote it.
struct FigureText {
    std::string text;
    std::vector<std::array<BodyPoint, 4>> inks; // each glyph's ink box on the page
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double cell = 0.0;
    BodyPoint along{1.0, 0.0};
    int drawing = -1;
    std::string file;
    int line = 0;
};

// A straight line a command of a drawing draws on the page: an L line, a
// side of a Q rectangle, an arrow's shaft or head, a piece of an angle
// mark's arc; width is the pen's, body units.
struct FigureStroke {
    BodyPoint a;
    BodyPoint b;
    int drawing = -1;
    std::string file;
    int line = 0;
    char letter = 'L';
    double width = 0.0;
};

// A text tied to its point: its underline and the leader that runs on from
// it (indices into the L strokes), and the leader's far end.
struct TiedLabel {
    std::size_t text = 0;
    std::size_t underline = 0;
    std::vector<std::size_t> leader;
    BodyPoint tie;
};

// Every label's leader: a tied label's (its underline not counted), and an
// area's or a point's number's, which has no underline (number_leaders).
// tie: the end farthest from the text.
struct LabelLeader {
    std::size_t text = 0;
    std::vector<std::size_t> strokes;
    BodyPoint tie;
    int underline = -1; // a tied label's underline
};

// Where a text's underline stands: under the foot of its ink within this
// many of its half-width cells.
inline constexpr double kUnderlineDepthCells = 1.5;

// The line runs under the text where its underline stands: along its
// writing (within about six degrees), under its foot within
// kUnderlineDepthCells of its cells (or on it, a printed unit into its ink
// at most), under half its length or more. The text reads as standing on
// it, underlined by it.
bool runs_under(const FigureText& text, const FigureStroke& line);

// The leaders of the numbers (an area's or a point's: digits alone). A
// figure writes a number's leader with it, right before its K command or
// right after its characters, one stroke or several joined end to end (a
// leader bent on its way); a run of L commands written there is the
// number's leader when a loose end of it (one no other line meets: a
// leader stops a blank short of its text and starts on nothing) stands
// within a text line of its ink. A run written between two numbers (one
// number's leader drawn after it, the next one's before it) is the one's
// it points at: the figures draw a leader toward its number's nearest
// point. Which side of its number a leader is written on does not matter,
// and one written before an unrelated number is not that number's. The
// underlines and leaders of tied labels are no number's.
std::vector<LabelLeader> number_leaders(const std::vector<FigureText>& texts,
                                        const std::vector<FigureStroke>& strokes,
                                        const std::vector<TiedLabel>& tied);

// The leaders of the other texts (neither tied by an underline nor a
// number): a run of L commands written with the text, right before its K
// command or right after its characters, or, for a row of texts written
// one right after another (a figure that writes its labels first and then
// their leaders in the same order), one of the runs written right before or
// after the row, each run going to the row's text it reads as the leader of
// (as a number's, above) up to the first run that ends by none of them. A
// leader's loose end stands by its text and it reaches more than a text
// line from its ink (lines that stay by the text are its underline or a
// mark of it) to a point on a line of the figure, which it ties the text to
// (lines loose at both ends, a water mark's dashes, tie it to nothing); a
// line it runs under is the one it stands on (runs_under), its own and no
// leader. A block's outline written before a row of labels over it
// has no loose end: its corners are joints and its sides stand on the
// ground. A dimension's end tick, a line an arrow of the dimension (arrows:
// the figures' arrow strokes) ends on along its way, is the dimension's:
// it marks where the length ends and ties its text to nothing.
std::vector<LabelLeader> text_leaders(const std::vector<FigureText>& texts,
                                      const std::vector<FigureStroke>& strokes,
                                      const std::vector<TiedLabel>& tied,
                                      const std::vector<FigureStroke>& arrows);

// Every label's leader: the tied labels', the numbers' and the other texts'.
std::vector<LabelLeader> label_leaders(const std::vector<FigureText>& texts,
                                       const std::vector<FigureStroke>& strokes,
                                       const std::vector<TiedLabel>& tied,
                                       const std::vector<FigureStroke>& arrows);

// The lines drawn with the text (indices into strokes): a run of L commands
// written right before its K command or right after its characters, each
// joined to the next, with a loose end (one no other line meets) within a
// text line of its ink, as a leader or an underline ends by its text (a
// loose end: one no other line meets, neither a joint nor an end on
// another line). A run
// written there that ends by nothing (a line of the figure that only
// follows the text in the file) is none of the text's.
std::vector<std::size_t> lines_drawn_with(const FigureText& text,
                                          const std::vector<FigureStroke>& strokes);

// The texts that stand on an underline with a leader running on from it.
std::vector<TiedLabel> tied_labels(const std::vector<FigureText>& texts,
                                   const std::vector<FigureStroke>& strokes);

// The two lines cross inside both: each has the other's ends strictly on
// its two sides (lines that meet at an end, or run along each other, do not
// cross).
bool strictly_cross(const FigureStroke& p, const FigureStroke& q);

// The level a text states: a signed decimal ("+1.23", "-4.560") standing
// alone or after a name and a blank ("R.W.L. +0.05"); false for any other
// text (a value with a unit, a level of a model figure written with its
// "m", an area number).
bool level_of_text(const std::string& text, double& level);

// A text of digits alone, blanks about them aside (an area's number).
bool is_whole_number(const std::string& text);

// A layer's printed number: a circled figure (never underlined: a line
// under it is a line of the section).
bool is_layer_number(const std::string& text);

// How a message names a length on the sheet given in body units ("0.3 mm")
// and the command that drew a stroke ("L command of D.PZK:5").
std::string millimetres(double units);
std::string stroke_name(const FigureStroke& s);

// A warning for every level text standing lower in its figure than a text
// of a lower level on the same side of the wall (no upright line of the
// figure runs between them at their heights), and for every two lines tied
// to different texts (an end beside the text: its underline, its leader)
// that cross each other. head starts each message ("page N (FILE): ").
Problems figure_reading_problems(const std::vector<FigureText>& texts,
                                 const std::vector<FigureStroke>& strokes, const std::string& head);

} // namespace wtn::viewer

// Part routines of the external-force figure of a case: the diagrams down to
// the virtual seabed, the net diagram split into the triangles of the force
// calculation, the hydrodynamic pressure and a small model figure with the
// resultant.
#pragma once

#include "area_numbers.h"
#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "value_label_column.h"

#include <optional>
#include <string>
#include <vector>

namespace wtn {

// The boxes the diagrams' lines give way about: all of them (the level
// texts and the numbers on their bands), and the numbers', which lines
// passing beside their sides give way about too.
// The level lines crossed by the level column's slants, or running along
// its underlines (leaders), give way about them.
struct DiagramGaps {
    std::vector<LabelBox> all;
    std::vector<LabelBox> numbers;
    std::vector<InkLine> leaders;
};

void draw_active_water_diagram(DrawingFile& file, const EarthPressureReport& report, int c,
                               const DiagramGaps& gaps);
// The caption of the active-plus-water diagram, placed clear of the net labels.
void draw_active_water_caption(DrawingFile& file, const EarthPressureReport& report, int c);
void draw_load_passive_diagram(DrawingFile& file, const EarthPressureReport& report, int c,
                               const DiagramGaps& gaps);
// The values of a passive spike's rows cut at the figure's width, written
// beside the cut.
void draw_passive_spike_values(DrawingFile& file, const EarthPressureReport& report, int c);
// The caption of the passive diagram, placed clear of the level labels.
void draw_load_passive_caption(DrawingFile& file, const EarthPressureReport& report, int c);
void draw_net_diagram(DrawingFile& file, const EarthPressureReport& report, int c,
                      const DiagramGaps& gaps);
// The label of the hydrodynamic pressure p (kN/m2) and how far it reaches
// left of its value's point on the page, with its gap to the value and half
// a cell kept inside the frame.
std::string hydrodynamic_label_text(double p);
double hydrodynamic_label_reach(const FigureKit& kit, double p);
// The near edge of the net values' column at the frame's right side, where
// their leaders' slants end.
double net_value_column_edge(const FigureKit& kit);
void draw_hydrodynamic_pressure(DrawingFile& file, EarthPressureReport& report, int c);
// The level of each row in one column beside the wall, in the order of
// the rows, each as near its row as its neighbours allow, tied to its row at
// the wall by a leader; gaps are the boxes of their texts. The column stands
// right of the wall, in the active diagram, unless that diagram is narrower
// than the column (side left: x is then the texts' left end). Each label's
// leader bends at its own upright and ends at the column's edge; slants are
// the leaders' slants from their uprights to the edge and their underlines.
struct LoadLevelColumn {
    std::vector<ColumnValueLabel> labels;
    std::vector<double> depths;
    // Where the texts start: the column's nearest (x) and each label's
    // (xs), further out beside a band of area numbers by the wall.
    double x = 0.0;
    std::vector<double> xs;
    LabelSide side = LabelSide::right;
    std::vector<ColumnLeader> leaders;
    std::vector<LabelBox> gaps;
    std::vector<InkLine> slants;
};
LoadLevelColumn load_level_column(const EarthPressureReport& report, int c);
// The net values in one column at the frame's right side, their leaders
// broken behind the level labels (the column's gaps) and started a blank
// past a level label's underline they would run on from.
void draw_net_labels(DrawingFile& file, EarthPressureReport& report, int c,
                     const LoadLevelColumn& levels);
void draw_load_level_labels(DrawingFile& file, const EarthPressureReport& report,
                            const LoadLevelColumn& column);
// The areas' numbers, each with the point it names (an area whose centre
// lies under a level's text: a point of it clear of the text). Those of
// areas too thin to hold them stand on their bands (band, by
// band_number_places), past the level texts, the lines giving way about them
// (gaps); the others are placed about their points, last.
struct LoadForceNumbers {
    std::vector<FigurePoint> anchors;
    std::vector<std::string> numbers;
    std::vector<std::optional<BandNumber>> band;
    std::vector<LabelBox> gaps;
};
LoadForceNumbers load_force_numbers(const EarthPressureReport& report, int c,
                                    const LoadLevelColumn& levels);
void draw_load_band_numbers(DrawingFile& file, const EarthPressureReport& report,
                            const LoadForceNumbers& numbers);
void draw_load_force_numbers(DrawingFile& file, const EarthPressureReport& report,
                             const LoadForceNumbers& numbers);
void draw_model_figure(DrawingFile& file, const EarthPressureReport& report, int c);
// The figure's parts; the numbers of thin areas on their bands where
// on_bands, else all placed about their areas. True when a number stood on
// its band.
bool draw_load_parts(int c, DrawingFile& file, EarthPressureReport& report, bool on_bands = true);

} // namespace wtn

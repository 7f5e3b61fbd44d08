#include "report_figures.h"

#include "condition_parts.h"
#include "condition_soil_labels.h"
#include "diagram_figure_fits.h"
#include "drawing_file.h"
#include "figure_layouts.h"
#include "figure_placement.h"
#include "file_io.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "load_figure_parts.h"
#include "pressure_figure_parts.h"
#include "report_switches.h"
#include "surcharge_chapter.h"
#include "surcharge_figure_parts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace wtn {

namespace {

// Drawing size of every figure of this report: a full page.
constexpr int kFigureColumns = 46;
constexpr int kFigureLines = 67;
// The soil tables over the design-condition figure's section take at most
// this part of its height: the section stays readable beneath.
constexpr double kMostTableShare = 0.5;
// How many times a design-condition figure is drawn again with the room its
// soil tables took, where they took more than was kept for them.
constexpr int kTableRoomDrawings = 3;
// A crowded design-condition figure is drawn again with its section this
// part of the size, at most this many sizes in all.
constexpr double kSmallerSectionShare = 0.85;
constexpr int kMostConditionDrawings = 3;
// A crowded earth-pressure figure is drawn again with its diagrams this part
// of the width, at most this many widths in all.
constexpr double kNarrowerDiagramShare = 0.8;
constexpr int kMostPressureDrawings = 4;

// Draws a figure at share 1 and, while texts found no clear place, again at
// each smaller share (times `smaller`, at most `most` drawings in all); the
// figure drawn last is the one at the share that left the fewest crowded
// texts, the larger share on a tie. `draw` draws at a share and returns how
// many texts found no clear place.
template <typename Draw> void draw_least_crowded(Draw draw, double smaller, int most) {
    double share = 1.0;
    double best_share = share;
    int fewest = draw(share);
    for (int drawn = 1; fewest > 0 && drawn < most; ++drawn) {
        share *= smaller;
        const int crowded = draw(share);
        if (crowded < fewest) {
            fewest = crowded;
            best_share = share;
        }
        if (crowded == 0) return;
    }
    if (best_share != share) draw(best_share);
}

// The case in a drawing's heading and in its frame title.
const char* heading_case(int c) {
    return c == kSeismicCase ? "地震時" : "常  時";
}

std::string frame_title(const char* figure, int c) {
    return format_text("（%s）%s", figure, c == kSeismicCase ? "［地震時］" : "［常　時］");
}

// Opens the drawing and writes its heading, size line and frame.
class FigureFile {
  public:
    FigureFile(const std::string& name, const char* figure, int c, const FigureKit& kit,
               bool landscape)
        : file_(name, format_text("%s[%s]", figure, heading_case(c)), kFigureColumns,
                kFigureLines) {
        draw_figure_frame(file_, kit, frame_title(figure, c), landscape);
    }
    DrawingFile& file() { return file_; }
    void close() { file_.close(); }

  private:
    DrawingFile file_;
};

// The bytes of a drawing written and closed, kept to be put back where a
// later drawing of the same figure is not kept.
std::string written_drawing(const std::string& name) {
    CFile file = open_or_stop(name, "rb");
    std::string bytes;
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, n);
    return bytes;
}

// The drawing written anew with the bytes kept of an earlier one.
void rewrite_drawing(const std::string& name, const std::string& bytes) {
    CFile file = open_or_stop(name, "wt");
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    close_written_or_stop(file, name);
}

} // namespace

std::string condition_figure_name(int c) {
    return format_text("JOKEN_Z%1d.PZK", c);
}

std::string pressure_figure_name(int c) {
    return format_text("DOATU_Z%1d.PZK", c);
}

std::string load_figure_name(int c) {
    return format_text("MOMNT_Z%1d.PZK", c);
}

double fit_condition_figure(EarthPressureReport& report, const std::string& drawing, double share,
                            double tables_took) {
    const double section_needs = fit_figure_scale(report, drawing);
    // Room over the section for the soil tables of thin layers: the section
    // fitted under it. The tables may take half the height, or all the
    // height the section (at its share of the width) does not need at the
    // widths' scale: a long flat section then keeps its levels stretched
    // under long tables instead of standing flat in the middle of the room
    // left to it.
    const double most = std::max(kMostTableShare * report.kit.fit_height,
                                 report.kit.fit_height - section_needs / share);
    const double table_room = std::min(std::max(soil_table_room(report), tables_took), most);
    FigureKit& kit = report.kit;
    if (table_room <= 0.0 && share >= 1.0) return table_room;
    kit.fit_height -= table_room;
    kit.fit_anchor_y += 0.5 * table_room;
    // A smaller section, still under the tables' room, leaves room beside it.
    kit.fit_anchor_y += 0.5 * (1.0 - share) * kit.fit_height;
    kit.fit_height *= share;
    kit.fit_width *= share;
    // The tables' parts the room over the section does not hold stand
    // beside and under it: the levels keep the widths' scale, leaving them
    // the height the stretch would take.
    fit_figure_scale(report, drawing, tables_took > table_room);
    return table_room;
}

void write_condition_figure(EarthPressureReport& report, int c) {
    const std::string name = condition_figure_name(c);
    load_condition_profile(report);
    report.kit.surcharge_landscape = 0;
    // A figure whose texts found no clear place at its scale is drawn again
    // on a smaller section, which leaves them the room beside it. A smaller
    // section also thins its layers, whose constants then go to the tables:
    // where no size clears every text, the figure keeps the size that left
    // the fewest without a clear place, the larger on a tie.
    // The room kept over the section counts the layers that surely go to the
    // tables at the full size; a smaller section thins its layers, and a
    // label with no clear place in its layer goes to its table too. Where
    // the tables as drawn took more room than was kept, the figure is drawn
    // again with that room (a few times: the room only grows), so that no
    // table runs on into the section or the water for want of it.
    auto draw = [&](double share) {
        double took = 0.0;
        double kept = -1.0;
        bool one_scale = false;
        int crowded = 0;
        for (int drawn = 0; drawn < kTableRoomDrawings; ++drawn) {
            set_condition_layout(report.kit);
            const double room = fit_condition_figure(report, name, share, took);
            // No more room to give, over the section or by keeping its
            // levels at the widths' scale: the figure drawn last stands.
            const bool overflow = took > room;
            if (room <= kept && (one_scale || !overflow)) break;
            kept = room;
            one_scale = overflow;
            FigureFile figure(name, "設計条件図", c, report.kit, false);
            const FigureInkScope ink(report.kit, false, TextsOnALine::values);
            took = draw_condition_parts(c, figure.file(), report);
            figure.close();
            crowded = report.kit.ink->crowded;
            if (took <= kept) break;
        }
        return crowded;
    };
    draw_least_crowded(draw, kSmallerSectionShare, kMostConditionDrawings);
}

void write_surcharge_figures(EarthPressureReport& report, int c) {
    if (straight_ground(report.input)) return;
    FigureKit& kit = report.kit;
    load_surcharge_profile(report);
    // Upright or landscape, whichever gives the larger scale; a tie stays
    // upright. Every figure of the case takes the same.
    set_surcharge_layout(kit);
    fit_surcharge_scale(report);
    const double upright = kit.page_scale;
    set_surcharge_layout_landscape(kit);
    fit_surcharge_scale(report);
    kit.surcharge_landscape = upright < kit.page_scale ? 1 : 0;
    if (kit.surcharge_landscape == 1) {
        set_surcharge_layout_landscape(kit);
    } else {
        set_surcharge_layout(kit);
    }
    fit_surcharge_scale(report);
    map_surcharge_figure(report, surcharge_figure_name(c, 0));

    const SurchargeLayers layers = surcharge_layers(report);
    FanFeetMemo fans;
    int n = 0;
    for (int a = layers.first; a <= layers.last; ++a, ++n) {
        FigureFile figure(surcharge_figure_name(c, n), "上載荷重図", c, kit,
                          kit.surcharge_landscape == 1);
        const FigureInkScope ink(kit, kit.surcharge_landscape == 1);
        draw_surcharge_parts(c, figure.file(), report, a, fans);
        figure.close();
    }
}

void write_pressure_figure(PageFile& pages, EarthPressureReport& report, int c) {
    const std::string name = pressure_figure_name(c);
    // A figure whose value tables found no free room of their size is drawn
    // again with narrower diagrams, which leaves the tables room beside
    // them; where no width clears every text, the figure keeps the width
    // that left the fewest without a clear place, the wider on a tie.
    auto draw = [&](double share) {
        set_pressure_layout(report.kit);
        fit_pressure_scale(report, share);
        map_pressure_figure(report, name);
        FigureFile figure(name, "土圧・残留水圧図", c, report.kit, true);
        const FigureInkScope ink(report.kit, true);
        draw_pressure_parts(c, figure.file(), report);
        figure.close();
        return report.kit.ink->crowded;
    };
    draw_least_crowded(draw, kNarrowerDiagramShare, kMostPressureDrawings);
    pages.drawing_block(BlockStart::new_page, name);
}

void write_load_figure(PageFile& pages, EarthPressureReport& report, int c) {
    set_load_layout(report, c, report.kit);
    // A diagram without extent gives no figure and no page entry.
    if (!fit_load_scale(report, c)) return;
    const std::string name = load_figure_name(c);
    map_load_figure(report, c, name);
    // The numbers of thin areas stand on their bands; where that leaves a
    // number no clear place about its area (a crowded figure), the figure
    // is drawn again with every number placed about its area, and kept only
    // where it leaves fewer numbers without a clear place (a leader crossing
    // another counts as one): else the first drawing, kept as written, is
    // put back. Where no number stood on a band, the second would be the
    // same: none is made.
    auto draw = [&](bool on_bands) {
        FigureFile figure(name, "外力荷重図", c, report.kit, false);
        const FigureInkScope ink(report.kit, false);
        const bool banded = draw_load_parts(c, figure.file(), report, on_bands);
        figure.close();
        return std::pair{report.kit.ink->crowded, banded};
    };
    const auto [crowded, banded] = draw(true);
    if (crowded > 0 && banded) {
        const std::string first = written_drawing(name);
        if (draw(false).first >= crowded) rewrite_drawing(name, first);
    }
    pages.drawing_block(BlockStart::new_page, name);
}

} // namespace wtn

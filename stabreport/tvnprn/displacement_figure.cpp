#include "displacement_figure.h"

#include "drawing_file.h"
#include "drawing_primitives.h"
#include "figure_drawing.h"
#include "figure_placement.h"

namespace wtn {

namespace {

// Origin of the sketch on the page (page units, Y downward) and its text
// height.
constexpr int kX0 = 1800;
constexpr int kY0 = 100;
constexpr int kTextSize = 60;
constexpr int kFigureColumns = 46;
constexpr int kFigureLines = 30;

constexpr int kSolid = 0;
constexpr int kThinPen = 1;
constexpr int kMediumPen = 2;
constexpr int kThickPen = 3;

// The two seabed lines run from X0 + 400 to X0 + 1900; the design seabed
// 1400 below the origin, the virtual seabed 300 further down.
constexpr int kSeabedLeft = kX0 + 400;
constexpr int kSeabedRight = kX0 + 1900;
constexpr int kDesignSeabedY = kY0 + 1400;
constexpr int kVirtualSeabedY = kY0 + 1700;

// The dimension line of the head displacement and its ticks.
constexpr int kDimensionY = kY0 + 100;
constexpr int kTickHalf = 25;

void seabed_line(DrawingFile& f, const FigureKit& kit, int y, const char* caption) {
    sheet_line(f, kit, kSeabedLeft, y, kSeabedRight, y, kSolid, kThickPen);
    // The caption stands a quarter of its height above the line.
    sheet_text_sized(f, kit, kSeabedLeft + kTextSize, y - kTextSize * 0.25, {kTextSize, kTextSize},
                     0, AngleField::padded, kMediumPen, caption);
}

} // namespace

void draw_displacement_figure(const StabilityReport& report) {
    DrawingFile f(kDisplacementFigureName, "変位図", kFigureColumns, kFigureLines);
    FigureKit kit = page_kit();
    const FigureInkScope ink(kit, false);
    seabed_line(f, kit, kDesignSeabedY, "設計海底面");
    seabed_line(f, kit, kVirtualSeabedY, "仮想海底面");
    // The ground below the virtual seabed, drawn without turning or shift.
    draw_hatching(f.stream(), sheet_transform(kit), kSeabedLeft + kTextSize, kVirtualSeabedY, 0.0);
    note_box(kit, hatching_box(kSeabedLeft + kTextSize, kVirtualSeabedY));

    // The pile, its displaced line down to the virtual seabed, and the
    // deflected free length.
    sheet_line(f, kit, kX0 + 1500, kY0 + 200, kX0 + 1500, kY0 + 2300, kSolid, kThickPen);
    sheet_line(f, kit, kX0 + 1400, kY0 + 200, kX0 + 1400, kVirtualSeabedY, kSolid, kMediumPen);
    sheet_line(f, kit, kX0 + 900, kY0 + 200, kX0 + 1410, kVirtualSeabedY, kSolid, kMediumPen);
    f.angle_mark(kX0 + 1500, kY0 + 2100, kX0 - 1700, kY0 + 2800, kX0 + 500, kY0 + 200, kMediumPen);

    // Ticks at the ends of the three parts of the head displacement.
    for (int x : {kX0 + 500, kX0 + 900, kX0 + 1400, kX0 + 1500})
        sheet_line(f, kit, x, kDimensionY + kTickHalf, x, kDimensionY - kTickHalf, kSolid,
                   kThickPen);
    sheet_arrow(f, kit, kX0 + 500, kDimensionY, kX0 + 900, kDimensionY, kMediumPen);
    sheet_arrow(f, kit, kX0 + 900, kDimensionY, kX0 + 1400, kDimensionY, kMediumPen);
    sheet_line(f, kit, kX0 + 1400, kDimensionY, kX0 + 1500, kDimensionY, kSolid, kThinPen);
    sheet_arrow(f, kit, kX0 + 1600, kDimensionY, kX0 + 1500, kDimensionY, kThinPen);

    // The port standard and the others number the two outer parts of the
    // head displacement in opposite order; δ1 sits at the pile.
    const bool port = report.input.swdat.design_standard == DesignStandard::Port;
    const int label_size = static_cast<int>(kTextSize * 1.3);
    const int label_y = kY0 + 100 - 30;
    const auto label = [&](int base, const char* text) {
        sheet_text_sized(f, kit, base - 30, label_y, {label_size, kTextSize}, 0, AngleField::padded,
                         kMediumPen, text);
    };
    label(kX0 + 700, port ? "δ\\D2" : "δ\\D3");
    label(kX0 + 1150, port ? "δ\\D3" : "δ\\D2");
    label(kX0 + 1440, "δ\\D1");
    f.close();
}

} // namespace wtn

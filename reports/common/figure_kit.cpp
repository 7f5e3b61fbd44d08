/*
 * Sets the kit's sheet stage and maps points through it both ways, maps model distance and level
 * onto the page, and measures label widths in half-width cells, with drawing escapes taking no
 * room.
 */
#include "figure_kit.h"

#include "cp932_codec.h"

#include <cmath>
#include <numbers>

namespace wtn {

void set_sheet_stage(FigureKit& kit, bool landscape) {
    // Landscape turns by 90 degrees and shifts Y by the frame height; from_sheet then takes sheet
    // point (100, 5800) back to figure point (100, 100).
    kit.sheet_angle = landscape ? 90.0 : 0.0;
    const double radians = kit.sheet_angle * std::numbers::pi / 180.0;
    kit.sheet_cos = std::cos(radians);
    kit.sheet_sin = std::sin(radians);
    kit.sheet_offset_x = 0.0;
    kit.sheet_offset_y = landscape ? kFrameHeight : 0.0;
}

PagePoint to_sheet(const FigureKit& kit, double x, double y) {
    PointTransform sheet;
    sheet.cos_angle = kit.sheet_cos;
    sheet.sin_angle = kit.sheet_sin;
    sheet.target = {kit.sheet_offset_x, kit.sheet_offset_y};
    return transform_point({x, y}, sheet);
}

PagePoint from_sheet(const FigureKit& kit, double x, double y) {
    const double u = x - kit.sheet_offset_x;
    const double v = y - kit.sheet_offset_y;
    return {kit.sheet_cos * u - kit.sheet_sin * v, kit.sheet_sin * u + kit.sheet_cos * v};
}

PagePoint model_to_page(const FigureKit& kit, double x, double level) {
    PointTransform model;
    model.centre = {kit.model_origin_x, -kit.model_origin_y};
    model.cos_angle = kit.model_cos;
    model.sin_angle = kit.model_sin;
    model.scale_x = kit.page_scale;
    model.scale_y = level_page_scale(kit);
    model.target = {kit.page_centre_x, kit.page_centre_y};
    // Level and the origin's level are both negated, so a higher level lands higher on the page;
    // levels take level_page_scale, distances page_scale.
    return transform_point({x, -level}, model);
}

double level_page_scale(const FigureKit& kit) {
    return kit.page_scale * kit.level_stretch;
}

SheetTransform sheet_transform(const FigureKit& kit) {
    return {kit.sheet_cos, kit.sheet_sin, kit.sheet_offset_x, kit.sheet_offset_y};
}

int label_cells(std::string_view cp932) {
    int cells = 0;
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        // A double-byte character takes two bytes and two cells; a backslash ending the text
        // counts as one cell.
        if (is_cp932_double_byte(cp932, i)) {
            cells += 2;
            ++i;
            continue;
        }
        if (cp932[i] == '\\' && i + 1 < cp932.size()) {
            // "\\" prints one backslash; "\U" and "\D" print nothing.
            if (cp932[i + 1] == '\\') {
                cells += 1;
                ++i;
                continue;
            }
            if (cp932[i + 1] == 'U' || cp932[i + 1] == 'D') {
                ++i;
                continue;
            }
        }
        cells += 1;
    }
    return cells;
}

std::string lowered_digits(int n) {
    std::string lowered;
    // Each character of to_string is lowered, a minus sign included.
    for (const char digit : std::to_string(n))
        lowered += std::string("\\D") + digit;
    return lowered;
}

double label_width(const FigureKit& kit, int cells) {
    // Each cell is half a full-width character: 4 cells at width 75 are 150 units.
    return cells * kit.text_width * 0.5;
}

double printed_width(const FigureKit& kit, std::string_view cp932) {
    return label_width(kit, label_cells(cp932));
}

void draw_figure_frame(DrawingFile& file, const FigureKit& kit, std::string_view title,
                       bool landscape) {
    const FigureFrame& f = kit.frame;
    // Frame coordinates go to the file unturned; the landscape title is written at 90 degrees
    // instead.
    file.rectangle(f.x1, f.y1, f.x2, f.y2);
    if (!landscape) {
        file.line(f.x1, f.band_y, f.x2, f.band_y, 0, 3);
        file.text(f.x1 + 100, f.band_y - 75, kFrameTitleSize, kFrameTitleSize, 0, AngleField::plain,
                  3, title);
        return;
    }
    file.line(f.band_x, f.y1, f.band_x, f.y2, 0, 3);
    file.text(f.x1 + 225, f.y1 - 100, kFrameTitleSize, kFrameTitleSize, 90, AngleField::plain, 3,
              title);
}

} // namespace wtn

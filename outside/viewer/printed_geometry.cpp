/*
 * Places what a page prints, in body units: the affine frames of page and drawing glyphs, pen
 * widths, arrow heads, angle-mark arcs and the distance from a point to a segment. The functions
 * keep no state. page_glyph_frame and drawing_glyph_frames both build on shift_scale and
 * shift_baseline, so a raised or lowered glyph shrinks and moves alike on a page line and in a
 * drawing.
 */
#include "printed_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wtn::viewer {

// A pen number below 2, even 0 or a negative one, gets the thinnest width, and any number above 3
// gets the widest.
double pen_width(int pen) {
    const double mm = pen >= 3 ? 0.5 : pen == 2 ? 0.25 : 0.13;
    return mm / kMillimetresPerUnit;
}

double shift_scale(Shift shift) {
    return shift == Shift::normal ? 1.0 : kShiftedScale;
}

double shift_baseline(Shift shift) {
    if (shift == Shift::raised) return -kRaise / kGlyphSize;
    if (shift == Shift::lowered) return kLower / kGlyphSize;
    return 0.0;
}

GlyphFrame page_glyph_frame(int line, int cell, Shift shift) {
    const double size = kGlyphSize * shift_scale(shift);
    GlyphFrame frame;
    frame.xx = size;
    frame.yy = size;
    frame.x0 = cell * kUnitsPerCell;
    frame.y0 = line * kUnitsPerLine + kBaselineDepth + kGlyphSize * shift_baseline(shift);
    return frame;
}

std::vector<GlyphFrame> drawing_glyph_frames(const DrawCommand& command,
                                             const std::vector<Glyph>& text, double origin_x,
                                             double origin_y) {
    // The painter moves to the anchor, turns by the angle, stretches X by
    // width / height and writes the glyphs along X from the baseline.
    const double height = std::max(1, command.numbers[2]);
    // parse_drawing keeps a K command only with six numbers, so indices 0 to 4 exist. Clamping
    // height and width to at least 1 keeps the stretch finite and positive.
    const double width = std::max(1, command.numbers[3]);
    const double angle = command.numbers[4] * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double stretch = width / height;
    const double anchor_x = origin_x + command.numbers[0];
    const double anchor_y = origin_y + command.numbers[1];
    std::vector<GlyphFrame> frames;
    double pen = 0.0;
    for (const Glyph& glyph : text) {
        const double size = height * shift_scale(glyph.shift);
        const double baseline =
            -height * kDrawingBaselineLift + height * shift_baseline(glyph.shift);
        GlyphFrame f;
        f.xx = c * stretch * size;
        f.xy = s * size;
        f.yx = -s * stretch * size;
        f.yy = c * size;
        f.x0 = anchor_x + c * stretch * pen + s * baseline;
        f.y0 = anchor_y - s * stretch * pen + c * baseline;
        frames.push_back(f);
        // Each half-width cell advances half the height: at height 200 and width 100, a 2-cell
        // glyph moves the pen 200, which the 0.5 stretch prints as 100 along the rotated X.
        pen += glyph.cells * height / 2.0;
    }
    return frames;
}

std::optional<std::array<BodyPoint, 3>> arrow_head(BodyPoint from, BodyPoint tip, double length,
                                                   double width) {
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double d = std::hypot(dx, dy);
    if (d <= 0.0) return std::nullopt;
    const double ux = dx / d;
    const double uy = dy / d;
    const double half = width / 2.0;
    const BodyPoint base{tip.x - ux * length, tip.y - uy * length};
    // Example: from (0,0) to tip (100,0) with length 30 and width 20 gives base (70,0) and corners
    // (70,10) and (70,-10).
    return std::array<BodyPoint, 3>{tip, BodyPoint{base.x - uy * half, base.y + ux * half},
                                    BodyPoint{base.x + uy * half, base.y - ux * half}};
}

std::vector<BodyPoint> angle_mark_arc(BodyPoint first, BodyPoint vertex, BodyPoint third) {
    const double a1 = std::atan2(-(first.y - vertex.y), first.x - vertex.x);
    const double a3 = std::atan2(-(third.y - vertex.y), third.x - vertex.x);
    double sweep = a3 - a1;
    // The sweep lands in (0, 2π], so legs pointing the same way draw a full turn rather than
    // nothing.
    while (sweep <= 0.0)
        sweep += 2.0 * std::numbers::pi;
    const double r1 = std::hypot(first.x - vertex.x, first.y - vertex.y);
    const double r3 = std::hypot(third.x - vertex.x, third.y - vertex.y);
    std::vector<BodyPoint> arc;
    for (int i = 0; i <= kArcSteps; ++i) {
        const double t = static_cast<double>(i) / kArcSteps;
        const double a = a1 + t * sweep;
        const double r = r1 + t * (r3 - r1);
        arc.push_back({vertex.x + r * std::cos(a), vertex.y - r * std::sin(a)});
    }
    return arc;
}

double distance_to_segment(const BodyPoint& p, const BodyPoint& a, const BodyPoint& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length segment measures to a; otherwise t is p's projection on the line, clamped so
    // that points beyond an end measure to that end.
    double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace wtn::viewer

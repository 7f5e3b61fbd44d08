// Surcharge blocks on the ground line of the design-condition figure and of
// the surcharge figures: a block as high as its intensity (load_scale page
// units per kN/m2), arrows at a fixed pitch onto the ground and the intensity
// of each loaded zone above it.
#pragma once

#include "drawing_file.h"
#include "earth_pressure_report.h"
#include "ink_index.h"

#include <functional>
#include <optional>

namespace wtn {

// The blank, in text heights, a text of a surcharge figure keeps over its
// head and under its foot from a line that is not its own (an arrow's head,
// an angle mark's leg, a level line): the placement lets a line run along a
// text's edge, where its digits' ink reaches, and the eye reads it as
// touching them. Its own line (the block top a zone label stands over, the
// level a failure angle stands on) stands further off than that anyway.
inline constexpr double kSurchargeTextLineBlank = 0.15;

// True when a leader crosses a line of the figure's ink on its way past
// its first from_start page units (where it starts on what it names): a
// leader across a block reads as one more of its arrows.
bool leader_crosses_ink(const InkIndex& index, const InkLine& leader, double from_start);

// Design-condition figure of case c: a straight ground surface or the
// ground profile out to the last ground point.
void draw_surcharge_blocks(DrawingFile& file, EarthPressureReport& report, int c);
// Surcharge figure of case c: the profile out to where the deepest failure
// plane reaches the ground. before_labels, where given, places what the
// zones' labels then keep clear of, once the blocks are drawn.
void draw_surcharge_figure_blocks(DrawingFile& file, EarthPressureReport& report, int c,
                                  const std::function<void()>& before_labels = {});

// The highest top (least page Y) of the blocks the surcharge figure of case
// c draws over the page X range [x1, x2], or none where no block is drawn
// there: the level texts, placed before the blocks, keep clear of them.
std::optional<double> surcharge_figure_block_top(const EarthPressureReport& report, int c,
                                                 double x1, double x2);
// The same: case c's blocks as its figure draws them.
std::optional<double> surcharge_figure_case_block_top(const EarthPressureReport& report, int c,
                                                      double x1, double x2);

} // namespace wtn

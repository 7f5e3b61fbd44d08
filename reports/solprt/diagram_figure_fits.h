// Fits and mappings of the two diagram figures: the earth-pressure figure
// (pressure across, level down, on a landscape sheet) and the external-force
// figure of a case (upright, down to the virtual seabed). Each fit chooses the
// scales so the diagram fills the drawing window of its set-up; each mapping
// stores the page points the figure's parts draw in the figure's record. Page
// points are truncated toward zero when stored; one that cannot be stored
// stops the program naming the drawing.
#pragma once

#include "earth_pressure_report.h"

#include <string>

namespace wtn {

// Earth-pressure figure.
// share narrows the diagrams' pressure scale to that part of the full
// one, the diagrams kept in the middle of the room the full ones take.
void fit_pressure_scale(EarthPressureReport& report, double share = 1.0);
void map_pressure_figure(EarthPressureReport& report, const std::string& drawing);

// External-force figure of case c: false when its diagram has no extent in
// value or level (the figure is then left out).
bool fit_load_scale(EarthPressureReport& report, int c);
// The passive value the external-force figure cuts its passive rows at, or 0
// for none: a row no deeper than a thin layer whose pressure stands several
// times over the rest of the figure's diagrams (a passive spike in one thin
// layer) would set the figure's width alone and squeeze the rest into a
// strip. The figure's width is then set by the rest, the cut standing some
// way beyond its widest value; the spike runs to the cut, its value written
// beside it.
double passive_spike_cut(const EarthPressureReport& report, int c);
void map_load_figure(EarthPressureReport& report, int c, const std::string& drawing);

} // namespace wtn

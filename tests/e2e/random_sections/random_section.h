// Random but plausible wall sections from a seed, as an engineer might type
// them into the screens: one to four land layers with clay among them, one
// to three sea layers, sloped or embankment ground with fills and surcharge
// zones, external forces, normal and seismic cases, and the construction
// stage under Goda's or the Kuroda / Hiroi waves. The same seed always gives
// the same section, so a section that found a fault can be kept by its seed.
// A crowded section puts on it what crowds a figure's labels: thin layers
// stacked under one another on both sides, a layer line within 0.2 m of the
// residual water level, a polyline ground with fills and surcharge zones,
// other forces, three tide levels studied at once and either rule of the
// design seismic coefficient.
// A detailed section is what a boring log and a survey give: five to
// fourteen layers a side with thin seams, a surveyed ground of many points,
// several surcharge zones, and now and then tides within 0.3 m of each other.
// A deep section is a detailed one over a deep soil, ten layers a side up to
// the screen's room; a row-limit section fills every row the input allows
// (layers, thin; ground points; fills; zones; other forces) with close tides.
#pragma once

#include "design_data.h"

#include <cstdint>
#include <string>

namespace wtn::test {

enum class SectionProfile { plain, crowded, detailed, deep, row_limit };

// The template project with the section of seed filled in, as the front end
// holds it after the screens were typed and stored. A crowded section of a
// seed starts from the plain one of the same seed.
DesignData random_section(std::uint32_t seed, SectionProfile profile = SectionProfile::plain);

// One line saying what the section of seed holds (layers, clay, ground
// shape, cases, waves), for the messages of a run.
std::string random_section_summary(const DesignData& d);

} // namespace wtn::test

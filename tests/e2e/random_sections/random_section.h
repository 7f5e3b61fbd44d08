// Random but plausible wall sections from a seed, as an engineer might type
// them into the screens: one to four land layers with clay among them, one
// to three sea layers, sloped or embankment ground with fills and surcharge
// zones, external forces, normal and seismic cases, and the construction
// stage under Goda's or the Kuroda / Hiroi waves. The same seed always gives
// the same section, so a section that found a fault can be kept by its seed.
#pragma once

#include "design_data.h"

#include <cstdint>
#include <string>

namespace wtn::test {

// The template project with the section of seed filled in, as the front end
// holds it after the screens were typed and stored.
DesignData random_section(std::uint32_t seed);

// One line saying what the section of seed holds (layers, clay, ground
// shape, cases, waves), for the messages of a run.
std::string random_section_summary(const DesignData& d);

} // namespace wtn::test

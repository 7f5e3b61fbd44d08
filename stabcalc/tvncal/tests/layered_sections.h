// Layered sections below the reference level and their exact beams, for
// trying the multi-layer methods against an answer that does not depend on
// any division into elements: the finite-difference beam of the layers
// themselves, and random but plausible sections drawn from a seed.
#pragma once

#include "chain_fixture.h"
#include "fd_beam.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wtn::test {

// Finite-difference steps per metre of the exact beam (2.5 mm).
inline constexpr int kExactBeamStepsPerMetre = 400;

// The exact beam of the layers down to length below the reference level,
// free tip, under the head moment and shear of the wall above (the solvers'
// signs), with the square-root (C-type) or the linear reaction.
FdSolution exact_layered_beam(const std::vector<TestLayer>& layers, double length, double rigidity,
                              double moment, double force, bool square_root,
                              int steps_per_metre = kExactBeamStepsPerMetre);

// A section of 2 to 4 layers of sand and clay, each 0.4 to 6 m thick, the
// last reaching below the tip; the tip 3 to 21 m below the reference level;
// EI 9000 to 172000 kN·m²/m; P 30 to 200 kN/m acting 2 to 8 m above. The
// layers carry the lateral-resistance constant of C-type ground (sand
// 1500 to 10000, clay 100 to 1500 kN/m^2.5) and, for the linear method, a
// subgrade-reaction coefficient of the same ground (sand 10000 to 60000,
// clay 2000 to 15000 kN/m³).
struct RandomLayeredSection {
    std::vector<TestLayer> ctype_layers;
    std::vector<TestLayer> linear_layers;
    double length = 0.0;
    double rigidity = 0.0;
    double force = 0.0;
    double lever = 0.0;
    std::string summary;
};
RandomLayeredSection random_layered_section(std::uint32_t seed);

} // namespace wtn::test

// The wave data of one tide level taken from the common input, and the checks
// that keep the formulas away from depths, lengths and heights they cannot be
// computed with.
#pragma once

#include "input_record.h"
#include "wav_data_file.h"
#include "wave_inputs.h"

#include <string>

namespace wtn {

// Fills block.common for tide level, and with it for Goda's formula the
// breaking depth h_b, for the Kuroda / Hiroi formulas the breaking and angle
// flags and the depth D. Sets block.tide_level and block.formula.
void fill_wave_common(const InputRecord& input, int tide_level, WaveBlock& block);

// Stops the program with a message naming the tide level when the filled
// wave data would divide by zero or lay the diagram out upside down: a
// wave height or wave length that is not positive, h' not below the tide
// level or below h, and for Goda's formula h, d or h_b not positive, for the
// Kuroda / Hiroi formulas a depth D that is not positive.
void check_wave_data(const WaveBlock& block);

// The words naming the boxes behind the stops of a tide level's diagram and
// forces, each with what to change, on a line after the stop's message:
// the wall top (wall_top, the superstructure's or the pile's crown) below the
// diagram's lowest level (bottom: the ground in front, h' or the wave's foot);
std::string wall_top_naming(const InputRecord& input, double wall_top, double bottom);
// no wave pressure on the wall between its top and h' (the top under the
// diagram's loaded rows, or reduction rates of 0);
std::string no_wave_load_naming(const InputRecord& input, double wall_top);
// the standing-wave pressure of the Kuroda / Hiroi formulas turning negative
// above h' (h' too deep under the depth D);
std::string standing_wave_naming(const InputRecord& input, const WaveBlock& block);
// Goda's p1 negative (h_b much shallower than d);
std::string goda_p1_naming(const InputRecord& input, const WaveBlock& block);
// the construction-stage design seabed over the tide level with the still
// water pressure taken.
std::string seabed_over_tide_naming(const InputRecord& input, const WaveBlock& block);

} // namespace wtn

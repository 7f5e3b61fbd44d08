// The kit of an upright figure filling a whole sheet at a surcharge figure's
// text size (texts 70 high, a half-width cell 37.5 wide): the room the
// placement tests set their texts and lines in.
#pragma once

#include "figure_kit.h"

namespace wtn {

inline FigureKit sheet_figure_kit() {
    FigureKit kit;
    kit.text_height = 70;
    kit.text_width = 75;
    set_sheet_stage(kit, false);
    kit.frame = FigureFrame{0, 0, kFrameWidth, 0, kTitleBandDepth, kFrameHeight};
    return kit;
}

} // namespace wtn

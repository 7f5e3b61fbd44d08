/*
 * Checks the embedment method and gives the labels tide levels print under in the stability
 * tables, cutting the user's own name to fit the label room.
 */
#include "stability_switches.h"

#include "cp932_codec.h"
#include "error_messages.h"
#include "wall_codes.h"

namespace wtn {

namespace {

constexpr const char* kFixedTideLabels[] = {"H.H.W.L.", " H.W.L. ", " L.W.L. "};

} // namespace

void check_embedment_method(EmbedmentMethod method) {
    if (!is_listed(method)) {
        stop_with_error("(ERROR)-根入れ長の計算方法(" + std::to_string(to_file_value(method)) +
                        ")は 1 から 5 のいずれかにして下さい.");
    }
}

std::string fitted_tide_name(const std::string& name) {
    // One byte of the room is kept for the terminating zero of the work files.
    return name.substr(0, cp932_fit(name, kTideLabelRoom - 1));
}

std::string tide_level_label(const InputRecord& input, int level) {
    if (level == kTideUser) return fitted_tide_name(input.wavsw.user_tide_name);
    return kFixedTideLabels[level];
}

} // namespace wtn

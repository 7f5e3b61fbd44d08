#include "switch_file.h"

#include "error_messages.h"
#include "file_io.h"
#include "number_field.h"
#include "text_lines.h"
#include "text_trim.h"

#include <string>

namespace wtn {

int read_prg_sw() {
    CFile file = open_file(kSwitchFileName, "rt");
    if (!file) stop_with_error(ErrorCode::PrgSwOpen);
    LineReader reader(file.get());
    std::string line;
    const bool has_line = reader.next(line);
    // The whole line is the value: a damaged one ("1" and a stray byte, a
    // byte of no digit) is no switch, not a 0.
    const std::string value_text = trim_blanks(line);
    const int value = text_to_integer(value_text);
    if (!has_line || (value_text != "0" && value_text != "1")) {
        stop_with_error("(ERROR)-システムSWファイル(prg_sw.dat)の値(" + shown_file_text(line) +
                        ")は 0 か 1 にして下さい.");
    }
    return value;
}

} // namespace wtn

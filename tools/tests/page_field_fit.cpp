/*
 * Checks that the value lines of a page file fit the field widths of their templates.
 * template_field_widths reads each template source, extracts its fields and keeps the narrowest
 * width for each code. check_page_fields then walks the page line by line. The block, heading and
 * footing lines set the current template, and each two-digit value line is measured in printed
 * cells against that template's field for its code. Overruns and overflow marks are collected as
 * separate messages.
 */
#include "page_field_fit.h"

#include "cp932_codec.h"
#include "marked_text.h"
#include "template_sources.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace wtn::tools {

// A page file's value line: two digits of code, two blanks, the text.
constexpr std::size_t kValueTextColumn = 4;
// What a number too wide for its field prints as, at the least.
constexpr std::string_view kOverflowMarks = "**";

FieldWidths template_field_widths(const std::string& source_folder,
                                  std::vector<std::string>& errors) {
    FieldWidths widths;
    for (const TemplateSourceFile& file : read_template_sources(source_folder, errors)) {
        std::vector<std::string> text;
        // The extracted template text is not needed here, only the fields.
        for (const SourceField& field : extract_fields(file, text, errors)) {
            auto [at, added] = widths[file.name].emplace(field.code, field.width);
            // For a code seen again, the smaller width wins. {0,6} followed by {0,3} leaves 3.
            if (!added) at->second = std::min(at->second, field.width);
        }
    }
    return widths;
}

FieldFit check_page_fields(const std::string& page_bytes, const std::string& file_name,
                           const FieldWidths& widths) {
    FieldFit fit;
    std::istringstream in(page_bytes);
    std::string form;
    // Counts every line of the page, titles included, so the messages carry the page's own line
    // numbers.
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Pages use CRLF, and getline leaves the '\r' in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '$') {
            // "$1", "$0", "$H" and "$F" name the template of the value lines
            // after them; "$R", "$T" and "$L" leave it.
            if (line.size() >= 2 && std::string_view("01HF").find(line[1]) != std::string::npos) {
                const std::string rest =
                    line.size() > kValueTextColumn ? line.substr(kValueTextColumn) : "";
                form = rest.substr(0, rest.find(' '));
            }
            continue;
        }
        if (line.size() < kValueTextColumn || !std::isdigit(static_cast<unsigned char>(line[0])) ||
            !std::isdigit(static_cast<unsigned char>(line[1])))
            continue;
        const auto fields = widths.find(form);
        // Value lines before any marker line, or under a template with no source, are not counted
        // and not checked.
        if (fields == widths.end()) continue;
        const int code = std::stoi(line.substr(0, 2));
        const std::string text = line.substr(kValueTextColumn);
        // Widths are taken from the decoded glyphs, so a full-width character and the page's
        // escapes are measured as printed, not by their bytes.
        const int cells = viewer::cell_count(viewer::decode_page_text(text).glyphs);
        const auto field = fields->second.find(code);
        // A code that the template never marks gets width 0, so any non-empty text there is an
        // overrun.
        const int width = field == fields->second.end() ? 0 : field->second;
        ++fit.checked;
        const std::string where = file_name + " line " + std::to_string(number) + ": " + form +
                                  " code " + std::to_string(code) + " '" +
                                  cp932_to_utf8_lossy(text) + "'";
        if (cells > width)
            fit.overruns.push_back(where + " takes " + std::to_string(cells) + " of " +
                                   std::to_string(width) + " cells");
        // The mark is looked for in the raw text, so an overflow is reported even when the value
        // still fits its field.
        if (text.find(kOverflowMarks) != std::string::npos) fit.overflows.push_back(where);
    }
    return fit;
}

} // namespace wtn::tools

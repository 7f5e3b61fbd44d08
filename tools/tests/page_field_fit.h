// The value lines of a page file held against the fields of their page
// templates: a value's text takes no more cells than its field gives it, so
// it never covers the unit or value beside the field. The field widths come
// from the templates' sources (tools/templates), where each field marker
// carries its width.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace wtn::tools {

// Cells of each field by template name and code; a code marked in several
// places of a template keeps its narrowest field.
using FieldWidths = std::map<std::string, std::map<int, int>>;

// The widths of every template of the sources in source_folder.
FieldWidths template_field_widths(const std::string& source_folder,
                                  std::vector<std::string>& errors);

struct FieldFit {
    int checked = 0;                   // value lines held against a field
    std::vector<std::string> overruns; // "FILE line N: TEMPLATE code C 'text' takes X of W cells"
    // Numbers printed as the overflow mark '*' across their field: the
    // field is too narrow for the value, "FILE line N: TEMPLATE code C 'text'".
    std::vector<std::string> overflows;
};

// Checks the value lines of one page file (code page 932). A block, heading
// or footing line names the template of the value lines after it; lines of
// a template without a source (a list generated at run time) pass unchecked.
// A value line that holds two overflow marks in a row counts as an overflow.
FieldFit check_page_fields(const std::string& page_bytes, const std::string& file_name,
                           const FieldWidths& widths);

} // namespace wtn::tools

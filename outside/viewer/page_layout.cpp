/*
 * Turns a page file's entries into laid-out pages. build_block makes one block of rows from an
 * entry: the entry's template lines with its values laid over them, or, when the template is
 * missing, a plain listing of the values, and the entry's drawing box below either. ResourceCache
 * looks up each template and drawing name in its folders and keeps the result. PageFileLayout
 * walks one document's entries in order and appends a chapter and its pages to the Report. Inside
 * a table it keeps a heading, which opens every page after a break, and a footing, which closes
 * every page before one.
 */
#include "page_layout.h"

#include "cp932_codec.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace wtn::viewer {

namespace {

// Each glyph takes the next cells after the one before it, so glyphs one, two and one cells wide,
// starting at cell 4, land at cells 4, 5 and 7. Template text passes value_line 0; a value passes
// its own source line.
std::vector<PlacedGlyph> place_glyphs(const std::vector<Glyph>& glyphs, int first_cell,
                                      int value_line = 0) {
    std::vector<PlacedGlyph> out;
    int cell = first_cell;
    for (const Glyph& g : glyphs) {
        out.push_back({cell, g, value_line});
        cell += g.cells;
    }
    return out;
}

// This relies on the row's glyphs being sorted by cell, which overlay keeps; an empty row ends at
// 0.
int row_end(const TextRow& row) {
    return row.glyphs.empty() ? 0 : row.glyphs.back().cell + row.glyphs.back().glyph.cells;
}

// Decoding problems are filed as errors against the given file and line.
TextRow page_text_row(int line, std::string_view cp932, const std::string& file, int file_line,
                      Problems& problems) {
    MarkedText text = decode_page_text(cp932);
    for (const std::string& message : text.problems)
        problems.push_back({file, file_line, true, message});
    return {line, place_glyphs(text.glyphs, 0), file, file_line};
}

bool is_blank_glyph(const Glyph& g) {
    return g.text == " " || g.text == "\xe3\x80\x80"; // blank or ideographic blank
}

// Puts a value's glyphs over the template row from cell on; template glyphs
// under them give way. True when a non-blank template glyph was covered.
bool overlay(TextRow& row, const std::vector<Glyph>& value, int cell, int value_line) {
    // The value covers the half-open cells [cell, end).
    const int end = cell + cell_count(value);
    bool covered_text = false;
    std::vector<PlacedGlyph> kept;
    for (PlacedGlyph& g : row.glyphs) {
        // A template glyph that overlaps the value by any cell is dropped whole. A two-cell glyph
        // at cell 9 goes under a value starting at cell 10.
        const bool hit = g.cell < end && g.cell + g.glyph.cells > cell;
        if (!hit) {
            kept.push_back(std::move(g));
            continue;
        }
        // Covered blanks give way silently; only covered printed text is reported.
        if (!is_blank_glyph(g.glyph)) covered_text = true;
    }
    for (PlacedGlyph& g : place_glyphs(value, cell, value_line))
        kept.push_back(std::move(g));
    // The row is sorted back into cell order, since row_end reads its last glyph as its end.
    std::sort(kept.begin(), kept.end(),
              [](const PlacedGlyph& a, const PlacedGlyph& b) { return a.cell < b.cell; });
    row.glyphs = std::move(kept);
    return covered_text;
}

// A field on a line past the template's last line gets a new empty row, added after the others.
// put selects rows by their line, not by their order, so that order does no harm.
TextRow& row_at(BlockContent& block, int line) {
    for (TextRow& row : block.rows) {
        if (row.line == line) return row;
    }
    block.rows.push_back({line, {}, {}, 0});
    return block.rows.back();
}

void fill_template(BlockContent& block, const PageEntry& entry, const PageTemplate& form,
                   const std::string& file, Problems& problems) {
    // Template line i becomes row i and is reported as line i + 3 of the template file.
    for (std::size_t i = 0; i < form.lines.size(); ++i)
        block.rows.push_back(page_text_row(static_cast<int>(i), form.lines[i], form.name,
                                           static_cast<int>(i) + 3, problems));
    for (const ValueLine& value : entry.values) {
        // A template may show one value in several places (a unit after two
        // quantities, a term repeated in a formula): it goes to each of them.
        std::vector<const TemplateField*> fields;
        for (const TemplateField& f : form.fields) {
            if (f.code == value.code) fields.push_back(&f);
        }
        // A code with no field is an error, and its value is left off the block.
        if (fields.empty()) {
            problems.push_back(
                {file, value.line, true,
                 "code " + std::to_string(value.code) + " is not a field of " + form.name});
            continue;
        }
        MarkedText text = decode_page_text(value.text);
        for (const std::string& message : text.problems)
            problems.push_back({file, value.line, true, message});
        for (const TemplateField* field : fields) {
            // Field lines count from 1 and rows from 0; the field's column is the first cell of
            // the value. Covering template text is filed with false, not as an error.
            if (overlay(row_at(block, field->line - 1), text.glyphs, field->column, value.line))
                problems.push_back({file, value.line, false,
                                    "the value of code " + std::to_string(value.code) +
                                        " overlays text of " + form.name});
        }
    }
}

// Rows for a block whose template cannot be found: the template name in brackets, then one row per
// value, its code in two digits, two blanks and the value's own text. Code 7 with "ABC" gives "07
// ABC". The brackets are turned into CP932 because page_text_row decodes CP932.
void fill_fallback(BlockContent& block, const PageEntry& entry, const std::string& file,
                   Problems& problems) {
    const std::string head = utf8_to_cp932("〔") + entry.template_name + utf8_to_cp932("〕");
    block.rows.push_back(page_text_row(0, head, file, entry.line, problems));
    int line = 1;
    for (const ValueLine& value : entry.values) {
        char code[8];
        std::snprintf(code, sizeof code, "%02d  ", value.code);
        block.rows.push_back(page_text_row(line++, code + value.text, file, value.line, problems));
    }
}

} // namespace

// The first folder, in order, holding a regular file of that name wins. File system errors count
// as not found, and no match gives an empty path.
std::string ResourceCache::find(const std::string& name) const {
    for (const std::string& folder : folders_) {
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

// A failed lookup is cached as an empty entry, so the file is not read again. Problems from
// reading or parsing are reported only on the first lookup, and later calls return null at once.
const PageTemplate* ResourceCache::page_template(const std::string& name, Problems& problems) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        std::optional<PageTemplate> form;
        std::vector<std::string> lines;
        const std::string path = find(name);
        if (!path.empty() && read_resource_lines(path, name, lines, problems))
            form = parse_page_template(name, lines, problems);
        it = templates_.emplace(name, std::move(form)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// A drawing is cached like a template, a null pointer standing for one missing or unreadable.
std::shared_ptr<const Drawing> ResourceCache::drawing(const std::string& name, Problems& problems) {
    auto it = drawings_.find(name);
    if (it == drawings_.end()) {
        std::shared_ptr<const Drawing> drawing;
        std::vector<std::string> lines;
        const std::string path = find(name);
        if (!path.empty() && read_resource_lines(path, name, lines, problems)) {
            if (std::optional<Drawing> read = parse_drawing(name, lines, problems))
                drawing = std::make_shared<const Drawing>(std::move(*read));
        }
        it = drawings_.emplace(name, std::move(drawing)).first;
    }
    return it->second;
}

BlockContent build_block(const PageEntry& entry, const std::string& page_file,
                         ResourceCache& resources, Problems& problems) {
    BlockContent block;
    int drawing_line = 0;
    if (!entry.template_name.empty()) {
        const PageTemplate* form = resources.page_template(entry.template_name, problems);
        if (form != nullptr) {
            fill_template(block, entry, *form, page_file, problems);
            drawing_line =
                form->drawing_line ? *form->drawing_line - 1 : static_cast<int>(form->lines.size());
        } else {
            problems.push_back({page_file, entry.line, true,
                                "missing template " + cp932_to_utf8_lossy(entry.template_name)});
            fill_fallback(block, entry, page_file, problems);
            drawing_line = static_cast<int>(block.rows.size());
        }
    } else if (!entry.values.empty()) {
        problems.push_back({page_file, entry.values.front().line, true,
                            "value lines after a block without a template"});
    }
    // The block's height is its last row's line plus one, so empty rows that row_at added still
    // count.
    for (TextRow& row : block.rows) {
        if (row_end(row) > kBodyCells)
            problems.push_back({page_file, entry.line, false,
                                "a line of " + cp932_to_utf8_lossy(entry.template_name) +
                                    " is wider than the body (" + std::to_string(row_end(row)) +
                                    " cells)"});
        block.height = std::max(block.height, row.line + 1);
    }
    if (!entry.drawing_name.empty()) {
        DrawingBox box;
        box.line = drawing_line;
        box.name = entry.drawing_name;
        box.drawing = resources.drawing(entry.drawing_name, problems);
        box.lines = box.drawing ? box.drawing->lines : kMissingDrawingLines;
        if (!box.drawing)
            problems.push_back({page_file, entry.line, true,
                                "missing drawing " + cp932_to_utf8_lossy(entry.drawing_name)});
        // A missing drawing still takes kMissingDrawingLines lines, so the layout keeps a box
        // where it would stand.
        block.height = std::max(block.height, box.line + box.lines);
        block.drawings.push_back(std::move(box));
    }
    return block;
}

namespace {

// Made for one document and run once. used_ counts the lines already filled on the last page of
// the report.
class PageFileLayout {
  public:
    PageFileLayout(const PageDocument& doc, ResourceCache& resources, Report& report,
                   Problems& problems)
        : doc_(doc), resources_(resources), report_(report), problems_(problems) {}

    // The chapter records the index of its first page, which start_page appends next. A document
    // with no entries still gets one empty page.
    void run() {
        report_.chapters.push_back(
            {doc_.file_name, doc_.title, static_cast<int>(report_.pages.size())});
        start_page();
        for (const PageEntry& entry : doc_.entries)
            take(entry);
    }

  private:
    void take(const PageEntry& entry) {
        switch (entry.kind) {
        case EntryKind::block:
            // A forced new page is skipped while the current page is empty, so no blank page is
            // left.
            if (entry.new_page && used_ > 0) start_page();
            place(build_block(entry, doc_.file_name, resources_, problems_));
            break;
        case EntryKind::reserve:
            // Only the lines left on the page count; the footing's lines do not. For example, on a
            // 60-line body with 50 used, a reserve of 12 breaks the page.
            if (used_ > 0 && kBodyLines - used_ < entry.reserve_lines) break_page();
            break;
        case EntryKind::table_begin:
            in_table_ = true;
            break;
        case EntryKind::heading:
            // A heading or footing is only kept here. It is placed at page breaks, and only while
            // in_table_ is set; table_end clears both.
            heading_ = build_block(entry, doc_.file_name, resources_, problems_);
            break;
        case EntryKind::footing:
            footing_ = build_block(entry, doc_.file_name, resources_, problems_);
            break;
        case EntryKind::clear_heading:
            heading_.reset();
            break;
        case EntryKind::clear_footing:
            footing_.reset();
            break;
        case EntryKind::table_end:
            in_table_ = false;
            heading_.reset();
            footing_.reset();
            break;
        }
    }

    int footing_height() const { return in_table_ && footing_ ? footing_->height : 0; }

    void place(const BlockContent& block) {
        // A block that does not fit moves on; one taller than a page cannot
        // fit any page and is split from where it stands.
        const bool taller_than_page = block.height > kBodyLines;
        // For example, with a 60-line body, 40 lines used, a block of 15 and a footing of 6, 40 +
        // 15 + 6 = 61 is too many lines. The footing closes the page and the block moves on.
        if (!taller_than_page && used_ > 0 &&
            used_ + block.height + footing_height() > kBodyLines) {
            if (in_table_ && footing_) put(*footing_, 0, footing_->height);
            break_page();
        }
        // A page filled to its last line has no room for the first piece of
        // a block split across pages: it starts on the next page instead of
        // running below the body into the page number and off the sheet.
        if (used_ > 0 && room() <= 0) {
            if (in_table_ && footing_) put(*footing_, 0, footing_->height);
            break_page();
        }
        int from = 0;
        while (block.height - from > room() && room() > 0) {
            const int take = room();
            put(block, from, from + take);
            from += take;
            if (in_table_ && footing_) put(*footing_, 0, footing_->height);
            break_page();
        }
        put(block, from, block.height);
    }

    // Lines left on the page for a block, the footing's lines kept free.
    int room() const { return kBodyLines - used_ - footing_height(); }

    // Puts lines [from, to) of block at the current line.
    void put(const BlockContent& block, int from, int to) {
        LaidPage& page = report_.pages.back();
        for (const TextRow& row : block.rows) {
            if (row.line < from || row.line >= to) continue;
            page.rows.push_back({used_ + row.line - from, row.glyphs, row.source, row.source_line});
        }
        for (const DrawingBox& box : block.drawings) {
            if (box.line < from || box.line >= to) continue;
            DrawingBox placed = box;
            placed.line = used_ + box.line - from;
            page.drawings.push_back(std::move(placed));
        }
        used_ += to - from;
    }

    // The page belongs to the chapter that run last pushed, and takes the document's title, stamp
    // and data name.
    void start_page() {
        LaidPage page;
        page.chapter = static_cast<int>(report_.chapters.size()) - 1;
        page.title = doc_.title;
        page.stamp = doc_.stamp;
        page.data_name = doc_.data_name;
        report_.pages.push_back(std::move(page));
        used_ = 0;
    }

    // A new page; inside a table its heading comes first.
    void break_page() {
        start_page();
        if (in_table_ && heading_) {
            // At most half the body's lines of the heading are repeated, so a tall heading still
            // leaves room for the table's rows.
            put(*heading_, 0, std::min(heading_->height, kBodyLines / 2));
        }
    }

    const PageDocument& doc_;
    ResourceCache& resources_;
    Report& report_;
    Problems& problems_;
    int used_ = 0; // lines taken on the current page
    bool in_table_ = false;
    std::optional<BlockContent> heading_;
    std::optional<BlockContent> footing_;
};

} // namespace

// Each call appends one chapter and its pages to the report, so several documents can be laid out
// into one report, one after another.
void lay_out_page_file(const PageDocument& doc, ResourceCache& resources, Report& report,
                       Problems& problems) {
    PageFileLayout(doc, resources, report, problems).run();
}

} // namespace wtn::viewer

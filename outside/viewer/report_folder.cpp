#include "report_folder.h"

#include "file_names.h"
#include "file_replace.h"
#include "marked_text.h"
#include "run_record_file.h"
#include "text_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace wtn::viewer {

namespace {

bool has_ending(const std::string& name, const std::string& ending) {
    return name.size() >= ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// Commands of a drawing that reach outside its box: X from the body's left
// edge to its right, Y from the box's top down its lines.
void check_drawing(const Drawing& drawing, Problems& problems) {
    const int min_x = -kDrawingOffsetX;
    const int max_x = kBodyCells * kUnitsPerCell - kDrawingOffsetX;
    const int max_y = drawing.lines * kUnitsPerLine;
    for (const DrawCommand& command : drawing.commands) {
        const std::size_t points = command.letter == 'P' ? 3 : command.letter == 'K' ? 1 : 2;
        bool outside = false;
        for (std::size_t p = 0; p < points; ++p) {
            const int x = command.numbers[2 * p];
            const int y = command.numbers[2 * p + 1];
            outside = outside || x < min_x || x > max_x || y < 0 || y > max_y;
        }
        if (outside)
            problems.push_back({drawing.name, command.line, false,
                                "the command reaches outside the drawing's box"});
        if (command.letter == 'K') {
            for (const std::string& message : decode_drawing_text(command.text).problems)
                problems.push_back({drawing.name, command.line + 1, true, message});
        }
    }
}

// Reads the page file at path, named name in problems, as lines (CR LF or
// LF ends, no CR kept). Returns the fault that leaves its chapter
// incomplete, if any; the lines of a file cut short are kept, so its pages
// still show what it holds. A file ending before its header line is left
// to the page file's parser to report.
std::optional<PageFileFault> read_page_file(const std::string& path, const std::string& name,
                                            std::vector<std::string>& lines, Problems& problems) {
    lines.clear();
    // Only a regular file is opened: a pipe of that name would never end.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        fs::is_regular_file(status) ? std::fopen(path.c_str(), "rb") : nullptr, &std::fclose);
    if (!file) {
        const bool missing = status.type() == fs::file_type::not_found ||
                             (fs::is_regular_file(status) && errno == ENOENT);
        problems.push_back({name, 0, true, missing ? "missing" : "cannot be read"});
        return missing ? PageFileFault::missing : PageFileFault::unreadable;
    }
    LineReader reader(file.get());
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    if (reader.failed()) {
        problems.push_back({name, 0, true, "cannot be read"});
        return PageFileFault::unreadable;
    }
    if (lines.empty()) {
        problems.push_back({name, 0, true, "empty page file"});
        return PageFileFault::empty;
    }
    const bool ended = std::fseek(file.get(), -1, SEEK_END) == 0 && std::fgetc(file.get()) == '\n';
    if (!ended) {
        problems.push_back({name, static_cast<int>(lines.size()), true,
                            "the last line has no line end: the page file was cut short"});
        return PageFileFault::cut;
    }
    if (lines.size() < kPageHeadLines) return PageFileFault::cut;
    return std::nullopt;
}

// The drawings a page file's blocks name, each checked once.
void check_named_drawings(const PageDocument& doc, ResourceCache& resources, Problems& problems,
                          std::set<std::string>& drawings_seen) {
    for (const PageEntry& entry : doc.entries) {
        if (entry.drawing_name.empty() || drawings_seen.count(entry.drawing_name)) continue;
        drawings_seen.insert(entry.drawing_name);
        if (std::shared_ptr<const Drawing> drawing =
                resources.drawing(entry.drawing_name, problems))
            check_drawing(*drawing, problems);
    }
}

void add_broken(LoadedReport& loaded, const std::string& name, PageFileFault fault) {
    for (const BrokenPageFile& broken : loaded.broken) {
        if (broken.file == name) return;
    }
    loaded.broken.push_back({name, fault});
}

// The run record's bytes, or nothing when the folder has none. A record
// being rewritten when its program was killed is left under its temporary
// name alone: a damaged record, since no byte of it is vouched for.
std::optional<std::string> run_record_bytes(const std::string& folder) {
    const std::string path = (fs::path(folder) / kRunRecordFileName).string();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        const std::string rewriting = temporary_name_of(path);
        if (fs::exists(fs::symlink_status(rewriting, ec))) return std::string();
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        fs::is_regular_file(fs::status(path, ec)) ? std::fopen(path.c_str(), "rb") : nullptr,
        &std::fclose);
    // A record that cannot be read is a damaged one: no byte is a start.
    if (!file) return std::string();
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, got);
    if (std::ferror(file.get()) != 0) return std::string();
    return bytes;
}

// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> regular_file_bytes(const std::string& path) {
    std::error_code ec;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        fs::is_regular_file(fs::status(path, ec)) ? std::fopen(path.c_str(), "rb") : nullptr,
        &std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, got);
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

// Each file the record lists is there as recorded: its size and the sum of
// its bytes, so a byte changed after its program wrote it is found.
void check_recorded_files(const std::string& folder, const RunRecord& record,
                          LoadedReport& loaded) {
    for (const RecordedFile& recorded : record.files) {
        const std::string path = (fs::path(folder) / recorded.name).string();
        std::error_code ec;
        if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
            loaded.problems.push_back({recorded.name, 0, true, "missing"});
            add_broken(loaded, recorded.name, PageFileFault::missing);
            continue;
        }
        const std::optional<std::string> bytes = regular_file_bytes(path);
        if (!bytes) {
            loaded.problems.push_back({recorded.name, 0, true, "cannot be read"});
            add_broken(loaded, recorded.name, PageFileFault::unreadable);
        } else if (bytes->size() != static_cast<std::size_t>(recorded.size)) {
            loaded.problems.push_back({recorded.name, 0, true,
                                       std::to_string(bytes->size()) + " bytes where " +
                                           kRunRecordFileName + " records " +
                                           std::to_string(recorded.size)});
            add_broken(loaded, recorded.name, PageFileFault::resized);
        } else if (!matches_record(recorded, *bytes)) {
            loaded.problems.push_back(
                {recorded.name, 0, true,
                 std::string("the bytes are not those ") + kRunRecordFileName + " records"});
            add_broken(loaded, recorded.name, PageFileFault::changed);
        }
    }
}

// The programs of a run that studies a stage, in their order.
struct ChainProgram {
    const char* program;
    RunStage stage;
};
constexpr ChainProgram kRunChain[] = {
    {"AUDSHEET", RunStage::none},       {"TVNDAT", RunStage::completed},
    {"TVNCAL", RunStage::completed},    {"SOLPRT", RunStage::completed},
    {"TVNPRN", RunStage::completed},    {"TVNWAV", RunStage::construction},
    {"TVNCAL", RunStage::construction}, {"SRGPRT", RunStage::construction},
    {"TVNPRN", RunStage::construction},
};

// The programs of the stages the run's input studies that did not end in
// the run: their chapters are not in the report, which the window and the
// export tell (the lint judges the files there are). Nothing is known of a
// run whose first program did not list what its input studies.
void note_missing_chapters(const RunRecord& record, LoadedReport& loaded) {
    if (!record.studies) return;
    for (const ChainProgram& chain : kRunChain) {
        if (!studies_stage(*record.studies, chain.stage)) continue;
        const bool ended =
            std::any_of(record.ended.begin(), record.ended.end(), [&](const EndedProgram& p) {
                return p.program == chain.program && p.stage == chain.stage;
            });
        if (ended) continue;
        loaded.missing.push_back({chain.program, chain.stage});
    }
}

// The page files of the report: those the run record lists, checked against
// it, or every page file of the folder when it has no record. A damaged
// record vouches for no file: its report has no page, and refuses output.
std::vector<std::string> report_page_names(const std::string& folder, LoadedReport& loaded) {
    const std::optional<std::string> bytes = run_record_bytes(folder);
    if (!bytes) return page_file_names(folder);
    const RunRecord record = parse_run_record(*bytes);
    if (record.damaged_line != 0) {
        loaded.record_damaged = true;
        loaded.problems.push_back({kRunRecordFileName, record.damaged_line, true, record.damage});
        return {};
    }
    note_missing_chapters(record, loaded);
    for (const std::string& program : record.unfinished) {
        loaded.unfinished.push_back(program);
        loaded.problems.push_back(
            {kRunRecordFileName, 0, true, program + " started and did not finish"});
    }
    check_recorded_files(folder, record, loaded);
    std::vector<std::string> names;
    for (const RecordedFile& recorded : record.files) {
        if (is_page_file_name(recorded.name)) names.push_back(recorded.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void lint_file(const std::string& path, ResourceCache& resources, Report& report,
               Problems& problems, std::set<std::string>& drawings_seen) {
    const std::string name = fs::path(path).filename().string();
    std::vector<std::string> lines;
    const bool drawing = has_ending(name, ".PZK");
    const bool page_template = has_ending(name, ".PFM");
    if (!drawing && !page_template) {
        const std::optional<PageFileFault> fault = read_page_file(path, name, lines, problems);
        if (fault == PageFileFault::missing || fault == PageFileFault::unreadable) return;
    } else if (!read_resource_lines(path, name, lines, problems)) {
        problems.push_back({name, 0, true, "cannot be read"});
        return;
    }
    if (drawing) {
        if (std::optional<Drawing> drawing = parse_drawing(name, lines, problems))
            check_drawing(*drawing, problems);
        drawings_seen.insert(name);
        return;
    }
    if (page_template) {
        if (std::optional<PageTemplate> form = parse_page_template(name, lines, problems)) {
            for (std::size_t i = 0; i < form->lines.size(); ++i) {
                for (const std::string& message : decode_page_text(form->lines[i]).problems)
                    problems.push_back({name, static_cast<int>(i) + 3, true, message});
            }
        }
        return;
    }
    const PageDocument doc = parse_page_file(name, lines, problems);
    lay_out_page_file(doc, resources, report, problems);
    check_named_drawings(doc, resources, problems, drawings_seen);
}

// Problems of a file read through the cache are reported once, however
// many page files name it.
Problems without_repeats(const Problems& problems) {
    Problems out;
    std::set<std::string> seen;
    for (const Problem& p : problems) {
        if (seen.insert(problem_text(p)).second) out.push_back(p);
    }
    return out;
}

} // namespace

std::vector<std::string> page_file_names(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (is_page_file_name(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string installed_templates_folder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "templates";
    return (self.parent_path() / "templates").string();
}

LoadedReport load_report(const std::string& folder, const std::string& templates_folder) {
    LoadedReport loaded;
    ResourceCache resources({folder, templates_folder});
    std::set<std::string> drawings_seen;
    for (const std::string& name : report_page_names(folder, loaded)) {
        std::vector<std::string> lines;
        const std::optional<PageFileFault> fault =
            read_page_file((fs::path(folder) / name).string(), name, lines, loaded.problems);
        if (fault) add_broken(loaded, name, *fault);
        if (fault == PageFileFault::missing || fault == PageFileFault::unreadable) continue;
        const PageDocument doc = parse_page_file(name, lines, loaded.problems);
        lay_out_page_file(doc, resources, loaded.report, loaded.problems);
        check_named_drawings(doc, resources, loaded.problems, drawings_seen);
    }
    loaded.problems = without_repeats(loaded.problems);
    return loaded;
}

bool output_refused(const LoadedReport& loaded) {
    return loaded.record_damaged || !loaded.unfinished.empty() || !loaded.broken.empty() ||
           std::any_of(loaded.problems.begin(), loaded.problems.end(),
                       [](const Problem& p) { return p.error; });
}

std::string missing_chapters_message(const LoadedReport& loaded) {
    std::string text;
    for (const MissingChapter& missing : loaded.missing) {
        const char* stage = missing.stage == RunStage::completed      ? "完成時の"
                            : missing.stage == RunStage::construction ? "施工時の"
                                                                      : "";
        text += std::string(stage) + "プログラム(" + missing.program +
                ")が最後まで実行されていないため、その帳票はありません。\n";
    }
    return text;
}

std::string refusal_message(const LoadedReport& loaded) {
    if (!output_refused(loaded)) return {};
    std::string text;
    if (loaded.record_damaged)
        text += std::string("実行記録(") + kRunRecordFileName + ")が壊れています。\n";
    for (const std::string& program : loaded.unfinished)
        text += "プログラム(" + shown_file_name(program) + ")が最後まで実行されていません。\n";
    text += missing_chapters_message(loaded);
    std::set<std::string> named;
    for (const BrokenPageFile& page : loaded.broken) {
        named.insert(page.file);
        text += (is_recorded_file_name(page.file) ? "帳票ファイル(" : "ファイル(") +
                shown_file_name(page.file) + ")";
        switch (page.fault) {
        case PageFileFault::missing:
            text += "がありません。\n";
            break;
        case PageFileFault::unreadable:
            text += "を読み込めません。\n";
            break;
        case PageFileFault::empty:
            text += "が空です。\n";
            break;
        case PageFileFault::cut:
            text += "が途中で切れています。\n";
            break;
        case PageFileFault::resized:
            text += "の大きさが実行記録と違います。\n";
            break;
        case PageFileFault::changed:
            text += "の内容が実行記録と違います。\n";
            break;
        }
    }
    for (const Problem& p : loaded.problems) {
        if (p.error && p.file != kRunRecordFileName && named.insert(p.file).second)
            text += "帳票ファイル(" + shown_file_name(p.file) + ")に誤りがあります。\n";
    }
    text += "帳票が欠けているため出力できません。もう一度計算してください。";
    return text;
}

std::string opening_notice(const LoadedReport& loaded) {
    if (output_refused(loaded)) return refusal_message(loaded);
    return missing_chapters_message(loaded);
}

Problems lint_report(const std::string& folder, const std::string& templates_folder,
                     const std::vector<std::string>& files, const GlyphInk& ink,
                     FigureReading reading) {
    Problems problems;
    ResourceCache resources({folder, templates_folder});
    Report report;
    std::set<std::string> drawings_seen;
    if (files.empty()) {
        LoadedReport loaded = load_report(folder, templates_folder);
        problems = std::move(loaded.problems);
        report = std::move(loaded.report);
    } else {
        for (const std::string& path : files)
            lint_file(path, resources, report, problems, drawings_seen);
    }
    if (ink) {
        const Problems overlaps = overlap_problems(report, ink, reading);
        problems.insert(problems.end(), overlaps.begin(), overlaps.end());
    }
    return without_repeats(problems);
}

} // namespace wtn::viewer

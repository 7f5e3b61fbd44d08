#include "section_chain.h"

#include "adopted_values.h"
#include "cal_writer.h"
#include "file_names.h"
#include "result_tables.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace wtn::test {
namespace {

// The run information as the front end writes it before the check list
// stamps it: project name, title, and a zero stamp.
constexpr const char* kRunInfo = "RANDOM\r\ntitle\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

// The engineer goes on at every yes/no warning and takes the first level the
// virtual-seabed chooser offers.
constexpr const char* kChooserChoiceVariable = "WTN_ZEVOVE_CHOICE";

struct Branch {
    const char* load_program;
    int stage; // 0 completed state, 1 construction stage
    const char* report_program;
};
constexpr Branch kCompleted{"TVNDAT", 0, "SOLPRT"};
constexpr Branch kConstruction{"TVNWAV", 1, "SRGPRT"};

bool sanitizer_report(const std::string& err) {
    for (const char* mark :
         {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

// False when the program stopped; run then says how.
bool go_on(const ProgramFolder& folder, const char* program, ChainRun& run) {
    ChildRun child;
    child.program = program_path(program);
    child.work_dir = folder.path();
    child.unset_env = {"WTN_UI_PIPE"};
    child.env = {{"WTN_ANSWER", "yes"}, {kChooserChoiceVariable, "1"}};
    const ChildResult r = run_child(child);
    if (r.exit_code == 0 && !sanitizer_report(r.err)) return true;
    run.program = program;
    run.message = r.err;
    const bool own_stop = r.exit_code == 1 && !r.err.empty() && !sanitizer_report(r.err);
    run.end = own_stop ? ChainEnd::refused : ChainEnd::failed;
    if (r.exit_code < 0) run.message += "\n(ended by signal " + std::to_string(r.signal) + ")";
    return false;
}

#ifdef WTN_WITH_VIEWER
constexpr bool kViewerBuilt = true;
#else
constexpr bool kViewerBuilt = false;
#endif

bool any_pages(const ProgramFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (is_page_file_name(entry.path().filename().string())) return true;
    return false;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

bool viewer_lints() {
    return kViewerBuilt;
}

ChainRun run_section_chain(DesignData data, const ProgramFolder& folder, LintReading reading) {
    ChainRun run;
    write_cal_file(data, folder.file(kInputFileName));
    folder.write(kRunInfoFileName, kRunInfo);
    const bool completed = data.sekkei_dat.kanseiji_sw != CheckBox::Clear;
    const bool construction = data.sekkei_dat.sekouji_sw != CheckBox::Clear;
    bool adopted = false;
    AdoptedValues values;
    bool going = go_on(folder, "AUDSHEET", run);
    for (const Branch& b : {kCompleted, kConstruction}) {
        if (!going || !(b.stage == 0 ? completed : construction)) continue;
        going = go_on(folder, b.load_program, run) && go_on(folder, "TVNCAL", run);
        if (!going) break;
        // The results dialog proposes what was adopted before in this run,
        // else the computed tip level and length, and OK adopts them.
        if (!adopted) {
            const PileResultLine line =
                read_pile_result_line(folder.file(kPileResultFiles[b.stage]));
            values = {line.embedment_depth.value_or(0.0), line.pile_length.value_or(0.0)};
            adopted = true;
        }
        if (!write_adopted_values(folder.file(kCalNeiFile), values)) {
            run.end = ChainEnd::failed;
            run.program = "results dialog";
            run.message = "the computed embedment does not fit the adopted-value boxes";
            return run;
        }
        going = go_on(folder, b.report_program, run) && go_on(folder, "TVNPRN", run);
    }
    // A chain that stopped shows its message and no report: the pages of a
    // program that did not finish are the viewer's to refuse, not to lint.
    if (kViewerBuilt && run.end == ChainEnd::reported && any_pages(folder)) {
        const char* option = reading == LintReading::at_a_glance ? "--lint-glance" : "--lint";
        const ChildResult lint = run_offscreen(program_path("VIEWKSO"), {option}, folder.path());
        run.lint_warnings = lines_of(lint.out);
        if (lint.exit_code != 0)
            run.lint_warnings.push_back("lint exit code " + std::to_string(lint.exit_code) + ": " +
                                        lint.err);
    }
    return run;
}

} // namespace wtn::test

// A report as the viewer finds it: the page files (*.PDT) of a folder in
// file-name order, laid out with the templates and drawings found in that
// folder first and then in the installed templates folder. Where the run
// record CAL_LOG.DAT is, the pages are those it lists (without what a
// program that stopped with its message wrote), and it tells whether it is
// whole itself, every program of the run ended or stopped, and every file
// it lists is as recorded, byte for byte.
#pragma once

#include "page_layout.h"
#include "page_overlaps.h"
#include "run_record_file.h"

#include <string>
#include <vector>

namespace wtn::viewer {

// Names of the page files of folder, sorted by name: every entry whose name
// ends like a page file's, so one that cannot be read is still a chapter of
// the report, and a broken one.
std::vector<std::string> page_file_names(const std::string& folder);

// The installed templates folder: "templates" beside the executable.
std::string installed_templates_folder();

// Why a page file leaves its chapter incomplete. The report programs end
// every line they write, a page file's head included, so a last line
// without its end, or a file ending before its header line, was cut short.
// A file of the run record whose size, or whose bytes' sum, is not the one
// recorded was cut or changed after its program wrote it.
enum class PageFileFault { missing, unreadable, empty, cut, resized, changed };

struct BrokenPageFile {
    std::string file;
    PageFileFault fault;
};

// A program of the run's studied stages that did not end in it: the
// chapter it writes is not in the report.
struct MissingChapter {
    std::string program;
    RunStage stage = RunStage::none;
};

struct LoadedReport {
    Report report;
    Problems problems;
    // Page files whose pages are missing or incomplete, and files of the run
    // record that are not as recorded.
    std::vector<BrokenPageFile> broken;
    // Programs of the run record that started and neither ended nor stopped
    // (killed).
    std::vector<std::string> unfinished;
    // The run record itself lost a line or its end, or is damaged: no page
    // of the folder is vouched for, so the report has none.
    bool record_damaged = false;
    // The programs of the studied stages that did not end in the run (a
    // chain stopped on purpose or by a program's message): told, and the
    // pages the run wrote are still the report.
    std::vector<MissingChapter> missing;
};

// True when the report may not be printed or exported: a broken file, an
// unfinished program, a damaged record or any error of the lint's. Such a
// report is shown as far as it goes.
bool output_refused(const LoadedReport& loaded);

// The message refusing to print or export (UTF-8): one line for the record,
// each unfinished program, each missing chapter, each broken file and each
// other file with an error (names as shown_file_name shows them), then what
// to do. Empty when output is not refused.
std::string refusal_message(const LoadedReport& loaded);

// The lines telling each missing chapter (UTF-8); empty when none is.
std::string missing_chapters_message(const LoadedReport& loaded);

// What the window says in a box when it opens, in the words --pdf uses: the
// refusal of output, or else the missing chapters; empty when the report is
// whole.
std::string opening_notice(const LoadedReport& loaded);

// Lays out the page files of folder (those of its run record when it has
// one); templates_folder is searched after it. Its problems are the lint's
// without the overlaps of the laid-out pages.
LoadedReport load_report(const std::string& folder, const std::string& templates_folder);

// Checks every page file of folder and the templates and drawings they name,
// or only the files given (page files, templates or drawings by their
// ending). Warnings are data-dependent: a value overlaying template text, a
// line wider than the body, a drawing command outside its box and, given
// the ink of the glyphs, a text struck through by a line or two texts
// printed over each other on the laid-out pages.
// With reading at_a_glance the figures are also read as the eye reads them.
Problems lint_report(const std::string& folder, const std::string& templates_folder,
                     const std::vector<std::string>& files, const GlyphInk& ink = {},
                     FigureReading reading = FigureReading::struck);

} // namespace wtn::viewer

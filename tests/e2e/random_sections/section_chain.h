// A wall section run through the chain as the front end runs it on 計算:
// the calculation input written by the front end's writer, the check list,
// then for each study the load program, the stability calculation, the
// computed embedment adopted as the results dialog proposes it, and the two
// report programs; then the viewer's lint on the pages.
#pragma once

#include "design_data.h"
#include "program_folder.h"
#include "viewer_check.h"

#include <string>
#include <vector>

namespace wtn::test {

enum class ChainEnd {
    reported, // every program went on: the report is complete
    refused,  // a program stopped with its own message (exit code 1)
    failed,   // a crash, a sanitizer report, or a stop without a message
};

struct ChainRun {
    ChainEnd end = ChainEnd::reported;
    std::string program;                    // the program that stopped, if one did
    std::string message;                    // what it wrote to standard error
    std::vector<std::string> lint_warnings; // the viewer's lint, line by line
};

// True when the viewer is built, so the chain's pages are linted.
bool viewer_lints();

// How the lint reads the figures: struck and overprinted texts, or also as
// the eye reads them at a glance (the viewer's --lint-glance).
enum class LintReading { struck, at_a_glance };

// Runs data in folder. The lint runs when the viewer is built and the chain
// wrote pages (also after a refusal, on the pages written so far).
ChainRun run_section_chain(DesignData data, const ProgramFolder& folder,
                           LintReading reading = LintReading::at_a_glance);

} // namespace wtn::test

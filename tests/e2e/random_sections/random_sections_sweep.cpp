// Runs the random sections of a range of seeds through the chain and the
// viewer's lint and prints one line per section, then each lint warning with
// the seed it came from and the kind of fault it names, and each stop; last
// a tally of the warnings by kind and figure file:
//   random_sections_sweep [--crowded | --detailed | --deep | --row-limit] FIRST_SEED COUNT
//                         [KEEP_FOLDER]
// KEEP_FOLDER: each section's program folder is copied to KEEP_FOLDER/SEED.
// Exit code 1 when a section crashed, drew a sanitizer report or stopped
// without a message. Not a test: a tool to try fresh samples.
#include "random_section.h"
#include "section_chain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace {

// The kind of fault a lint warning names, read from its wording (the words
// the viewer's checks write); the first that matches.
const char* fault_class(const std::string& warning) {
    struct Kind {
        const char* words;
        const char* name;
    };
    static constexpr Kind kKinds[] = {
        {"is struck through by", "text struck"},
        {"print over each other", "texts printed over each other"},
        {"run into one number", "numbers run together"},
        {"is touched by the water mark", "mark on a text"},
        {"stands on the water mark", "mark on a mark"},
        {"is touched by", "line touches / ends on a text"},
        {" past ", "ink outside the frame"},
        {"runs out of", "text out of its frame"},
        {"stands outside", "text out of its frame"},
        {"runs in a bundle", "leaders in a bundle"},
        {"crosses that of", "leaders crossing"},
        {"where its underline would stand", "leader under another text"},
        {"ends in a knot", "leaders in a knot"},
        {"crosses the wall", "leader crossing the wall or a level line"},
        {"crosses the level line", "leader crossing the wall or a level line"},
        {"from the point its leader ties it to", "label far from what it names"},
        {"far from what it names", "label far from what it names"},
        {"from its level's line with no leader", "label far from what it names"},
        {"touch, row on row", "rows of texts touching"},
        {"stands under", "levels out of order"},
        {"printed nowhere", "level drawn and printed nowhere"},
        {"share a part of a line", "values run together on a part of a line"},
        {"read as one entry", "values run together on one line"},
        {"raised or lowered digits", "number half a line off a text"},
        {"out of their order", "numbers of a row out of order"},
        {"less than a full blank", "number less than a full blank from a text"},
    };
    for (const Kind& k : kKinds)
        if (warning.find(k.words) != std::string::npos) return k.name;
    return "other";
}

// The file a warning is about ("JOKEN_Z0.PZK:120: warning: ...").
std::string warned_file(const std::string& warning) {
    return warning.substr(0, warning.find(':'));
}

const char* end_word(wtn::test::ChainEnd end) {
    switch (end) {
    case wtn::test::ChainEnd::reported:
        return "reported";
    case wtn::test::ChainEnd::refused:
        return "refused";
    case wtn::test::ChainEnd::failed:
        return "FAILED";
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    using wtn::test::SectionProfile;
    struct Option {
        const char* flag;
        SectionProfile profile;
    };
    constexpr Option kOptions[] = {{"--crowded", SectionProfile::crowded},
                                   {"--detailed", SectionProfile::detailed},
                                   {"--deep", SectionProfile::deep},
                                   {"--row-limit", SectionProfile::row_limit}};
    SectionProfile profile = SectionProfile::plain;
    for (const Option& o : kOptions) {
        if (argc >= 2 && std::strcmp(argv[1], o.flag) == 0) {
            profile = o.profile;
            --argc;
            ++argv;
            break;
        }
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: random_sections_sweep [--crowded | --detailed | --deep | "
                             "--row-limit] FIRST_SEED COUNT [KEEP_FOLDER]\n");
        return 2;
    }
    const unsigned long first = std::strtoul(argv[1], nullptr, 10);
    const unsigned long count = std::strtoul(argv[2], nullptr, 10);
    int failures = 0;
    // Warnings and seeds by kind of fault and figure file.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> tally;
    for (unsigned long seed = first; seed < first + count; ++seed) {
        const wtn::DesignData data =
            wtn::test::random_section(static_cast<std::uint32_t>(seed), profile);
        const wtn::test::ProgramFolder folder;
        const wtn::test::ChainRun run =
            wtn::test::run_section_chain(data, folder, wtn::test::LintReading::at_a_glance);
        std::printf("seed %lu: %s, %zu lint warnings [%s]\n", seed, end_word(run.end),
                    run.lint_warnings.size(), wtn::test::random_section_summary(data).c_str());
        if (run.end != wtn::test::ChainEnd::reported)
            std::printf("  stop %s: %s\n", run.program.c_str(), run.message.c_str());
        std::map<std::pair<std::string, std::string>, int> of_seed;
        for (const std::string& w : run.lint_warnings) {
            const char* kind = fault_class(w);
            std::printf("  lint seed %lu [%s]: %s\n", seed, kind, w.c_str());
            ++of_seed[{kind, warned_file(w)}];
        }
        for (const auto& [key, count] : of_seed) {
            tally[key].first += count;
            ++tally[key].second;
        }
        std::fflush(stdout);
        if (run.end == wtn::test::ChainEnd::failed) ++failures;
        if (argc == 4) {
            const std::filesystem::path keep =
                std::filesystem::path(argv[3]) / std::to_string(seed);
            std::filesystem::create_directories(keep);
            std::filesystem::copy(folder.path(), keep,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
    }
    std::printf("tally: warnings, seeds, kind of fault, figure file\n");
    for (const auto& [key, counts] : tally)
        std::printf("  %d %d %s | %s\n", counts.first, counts.second, key.first.c_str(),
                    key.second.c_str());
    return failures == 0 ? 0 : 1;
}

// Runs the random sections of a range of seeds through the chain and the
// viewer's lint and prints one line per section, then each lint warning and
// each stop with the seed it came from:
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
#include <string>

namespace {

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
    for (unsigned long seed = first; seed < first + count; ++seed) {
        const wtn::DesignData data =
            wtn::test::random_section(static_cast<std::uint32_t>(seed), profile);
        const wtn::test::ProgramFolder folder;
        const wtn::test::ChainRun run = wtn::test::run_section_chain(data, folder);
        std::printf("seed %lu: %s, %zu lint warnings [%s]\n", seed, end_word(run.end),
                    run.lint_warnings.size(), wtn::test::random_section_summary(data).c_str());
        if (run.end != wtn::test::ChainEnd::reported)
            std::printf("  stop %s: %s\n", run.program.c_str(), run.message.c_str());
        for (const std::string& w : run.lint_warnings)
            std::printf("  lint seed %lu: %s\n", seed, w.c_str());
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
    return failures == 0 ? 0 : 1;
}

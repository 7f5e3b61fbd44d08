// A fixed sample of random sections through the chain and the viewer's lint.
// A section the system refuses with its own message completes without a
// report; a crash, a sanitizer report or a stop without a message fails, and
// so does every lint warning of a page.
#include "random_section.h"
#include "section_chain.h"

#include <gtest/gtest.h>

#include <string>

namespace wtn::test {
namespace {

// The sample: seeds kFirstSeed to kFirstSeed + kShards * kSectionsPerShard - 1,
// in shards that the test runner can run side by side.
constexpr std::uint32_t kFirstSeed = 1;
constexpr int kShards = 10;
constexpr int kSectionsPerShard = 5;

class RandomSections : public ::testing::TestWithParam<int> {};

TEST_P(RandomSections, RunThroughTheChainAndLintClean) {
    for (int i = 0; i < kSectionsPerShard; ++i) {
        const std::uint32_t seed =
            kFirstSeed + static_cast<std::uint32_t>(GetParam() * kSectionsPerShard + i);
        const DesignData data = random_section(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + random_section_summary(data));
        const ProgramFolder folder;
        const ChainRun run = run_section_chain(data, folder);
        EXPECT_NE(run.end, ChainEnd::failed) << run.program << ": " << run.message;
        for (const std::string& warning : run.lint_warnings)
            ADD_FAILURE() << warning;
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, RandomSections, ::testing::Range(0, kShards));

} // namespace
} // namespace wtn::test

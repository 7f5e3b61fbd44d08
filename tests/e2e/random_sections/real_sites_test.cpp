// Real sites that the relations between items once refused, each run through
// the chain as the front end runs it on 計算: none of the items they hold
// against one another enters the calculation their input studies. And the
// guide's table of the messages a first run meets: every message it quotes
// is one the programs print, and the first run it describes stops with one
// of them.
#include "cp932_codec.h"
#include "design_data.h"
#include "error_messages.h"
#include "project_reader.h"
#include "random_section.h"
#include "section_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace wtn::test {
namespace {

constexpr std::size_t kHwl = 1;
constexpr std::size_t kLwl = 2;
constexpr std::size_t kGivenResidual = 4;

// A plain section of both cases studied in the completed state alone, the
// R.W.L. given at the L.W.L.: the base of the river wall and the revetment.
DesignData completed_section() {
    DesignData d = random_section(7);
    SekkeiData& s = d.sekkei_dat;
    s.kanseiji_sw = CheckBox::Checked;
    s.sekouji_sw = CheckBox::Clear;
    s.rwl_sw = ResidualLevelRule::Given;
    s.tide_lvl[kGivenResidual] = s.tide_lvl[kLwl];
    return d;
}

// The last land-side layer in use: wholly under the residual water.
DosouRec& lowest_land_layer(DesignData& d) {
    std::size_t last = 0;
    for (std::size_t k = 0; k < d.dosou_dat.dosou_riku.size(); ++k)
        if (d.dosou_dat.dosou_riku[k].unit_w[1] > 0.0) last = k;
    return d.dosou_dat.dosou_riku[last];
}

TEST(RealSites, ComputeThroughTheChain) {
    struct Site {
        const char* name;
        std::function<void(DesignData&)> make;
    };
    const Site sites[] = {
        {"a river wall: the ground 1.6 m under the H.W.L., the R.W.L. given",
         [](DesignData& d) {
             SekkeiData& s = d.sekkei_dat;
             s.tide_lvl[kHwl] = s.crown_jobu + 1.6;
             s.tide_lvl[0] = s.tide_lvl[kHwl];
         }},
        {"a flood revetment: the H.W.L. 3 m over the crown, the R.W.L. given",
         [](DesignData& d) {
             SekkeiData& s = d.sekkei_dat;
             s.tide_lvl[kHwl] = s.crown_jobu + 3.0;
             s.tide_lvl[0] = s.tide_lvl[kHwl];
         }},
        {"a construction stage alone with the completed seabed left at 0",
         [](DesignData& d) {
             SekkeiData& s = d.sekkei_dat;
             s.kanseiji_sw = CheckBox::Clear;
             s.sekouji_sw = CheckBox::Checked;
             s.seabed_kansei = 0.0;
         }},
        {"a peat of saturated weight 10.0 under a site water of 10.1",
         [](DesignData& d) {
             d.sekkei_dat.water_w = 10.1;
             d.kanseiji_dat.jyo_sw = CheckBox::Checked;
             d.kanseiji_dat.jis_sw = CheckBox::Clear;
             DosouRec& peat = lowest_land_layer(d);
             peat.unit_w = {0.0, 10.0, 0.0};
         }},
    };
    for (const Site& site : sites) {
        DesignData d = completed_section();
        site.make(d);
        SCOPED_TRACE(std::string(site.name) + ": " + random_section_summary(d));
        const ProgramFolder folder;
        const ChainRun run = run_section_chain(d, folder);
        EXPECT_EQ(run.end, ChainEnd::reported) << run.program << ": " << run.message;
    }
}

// The guide's table of the messages that stop a first run: its first column.
std::vector<std::string> guide_messages() {
    std::ifstream in(std::string(WTN_SOURCE_DIR) + "/docs/guide.md");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> messages;
    bool in_table = false;
    std::string line;
    while (std::getline(text, line)) {
        if (line.starts_with("| メッセージ |")) {
            in_table = true;
            continue;
        }
        if (!in_table || line.starts_with("|---")) continue;
        if (!line.starts_with("| ")) break;
        messages.push_back(line.substr(2, line.find(" | ", 2) - 2));
    }
    return messages;
}

// Every message of the programs' tables as a pattern: its marks (%CAPTION and
// the like) stand for any text.
std::vector<std::regex> program_messages() {
    std::vector<std::string> texts;
    for (int k = 0; k < kErrorMessageCount; ++k)
        texts.push_back(error_message(static_cast<ErrorCode>(k)));
    for (int k = 0; k < kWaveErrorMessageCount; ++k)
        texts.push_back(error_message(static_cast<WaveErrorCode>(k)));
    for (int k = 0; k < kInputCheckMessageCount; ++k)
        texts.push_back(error_message(static_cast<InputCheckCode>(k)));
    std::vector<std::regex> patterns;
    const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    const std::regex mark("%[A-Z]+");
    for (const std::string& text : texts) {
        const std::string escaped = std::regex_replace(cp932_to_utf8(text), special, R"(\$&)");
        patterns.emplace_back(std::regex_replace(escaped, mark, ".*"));
    }
    return patterns;
}

TEST(GuideMessages, EveryMessageTheGuideQuotesIsOneTheProgramsPrint) {
    const std::vector<std::string> quoted = guide_messages();
    ASSERT_FALSE(quoted.empty());
    const std::vector<std::regex> printed = program_messages();
    for (const std::string& message : quoted) {
        const bool found = std::any_of(printed.begin(), printed.end(), [&](const std::regex& p) {
            return std::regex_match(message, p);
        });
        EXPECT_TRUE(found) << message;
    }
}

// The guide's first run: the template with the completed state ticked and
// nothing else typed stops with a message the guide's table holds.
TEST(GuideMessages, TheGuidesFirstRunStopsWithAMessageItsTableHolds) {
    DesignData d;
    read_data_file(d, std::string(WTN_SOURCE_DIR) + "/installed/新規.tn2");
    d.sekkei_dat.kanseiji_sw = CheckBox::Checked;
    const ProgramFolder folder;
    const ChainRun run = run_section_chain(d, folder);
    ASSERT_EQ(run.end, ChainEnd::refused) << run.program;
    const std::string& stop = run.message;
    const std::vector<std::string> quoted = guide_messages();
    const bool held = std::any_of(quoted.begin(), quoted.end(), [&](const std::string& m) {
        return stop.find(m) != std::string::npos;
    });
    EXPECT_TRUE(held) << run.program << ": " << stop;
}

} // namespace
} // namespace wtn::test

// The calculation input file read as the front end writes it: items with a
// blank before and after, ".5" for 0.5, CR LF line ends, code page 932 texts.
#include "cal_file_keys.h"
#include "cp932_codec.h"
#include "current_folder.h"
#include "input_file.h"
#include "input_file_writer.h"
#include "input_items.h"
#include "program_folder.h"
#include "program_stop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

namespace wtn {
namespace {

// The "swdat" items as the file carries them.
std::vector<int> swdat_values(const CalcSwitches& s) {
    std::vector<int> values;
    for (const Item<CalcSwitches>& item : kSwdatItems)
        values.push_back(item.get_integer(s));
    return values;
}

using test::ProgramFolder;

// A 36-character full-width title: 72 bytes in code page 932, more than the
// 64 bytes an old reader slot held.
const std::string kTitleUtf8 =
    "岸壁（－７．５ｍ）自立式鋼矢板の設計計算書第一期工事区間の検討結果ＡＢＣ";

// Converts each UTF-8 line to code page 932 and ends every line, the last one included, with CR
// LF; an empty list gives an empty text. The cut cases below rely on that final CR LF being
// present, since they strip exactly two bytes from the end to leave the last line without its line
// end.
std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += utf8_to_cp932(line) + "\r\n";
    return text;
}

// A wall section as the front end writes it, line by line; with_added_conditions
// false gives a file of an earlier release: version number 0, without the
// "tjkn1" and "caldt" lines.
std::vector<std::string> front_end_lines(bool with_added_conditions) {
    // The lines stand at fixed places that the tests address by their 1-based number in the file:
    // versi 1, gyonm 2, swdat 3, wavsw 4, joken 5, and in the current release tjkn1 6, with add_1
    // last at 29. Every item carries a blank on each side, as the front end writes it. Reordering,
    // adding or dropping a line here shifts every number the cases use.
    std::vector<std::string> lines = {
        with_added_conditions ? "versi,\"<2.00>\", 1 " : "versi,\"\", 0 ",
        "gyonm,\"" + kTitleUtf8 + "\"",
        "swdat, 1 , 2 , 1 , 2 , 2 , 3 , 2 , 1 , 10 , 1 , 2 , 1 , 3 , 2 ",
        "wavsw,\"朔望平均満潮位\", 1 , 2 , .8 , 1 , 1 , 1 , 2 , 2 , 2 , 1 , 1 ",
        "joken, 1.8 , 0 , 1 , 1.2 , 3.5 , -10 , -20.5 , -30 , 0 , 5.5 , 10.1 , 10 , 5 , 15 , 20 , "
        "4 , 2 , 2 ",
    };
    // Inserted right after joken, so in a file of the earlier release every line after joken
    // stands one place higher than in the current one.
    if (with_added_conditions) {
        lines.push_back("tjkn1, 2.2 , 1.1 , 4 , 3.8 , -10 , 25 , 180 , 270 , 200 , -9 , 200 , 0 ");
    }
    std::vector<std::string> rest = {
        "neire, 1 , 10 , .5 , 0 , 1 , .15 , .15 , 1 , 1 , 1 , 0 , 2 , 1 , 1 , 3000 ",
        "fsyok, .03 , .03 , .1 , .03 , .03 , .03 , .02 , 0 , 0 , 50 , 90 , 80 , 1 ",
        "tugit, .8 , 1 , .6 ",
        "tyait, 101 , 102 , 103 ",
        "apdyt, 7 ",
        "josai, 0 , 5 , 10 , 5 ",
        "josai, 5 , 20 , 20 , 10 ",
        "etcjo,\"係船柱牽引力\", -12.5 , 2.5 ",
        "etcjs,\"係船柱牽引力\", 6 , 2.5 ",
        "kokan, 800 , 12 , 2 ",
        "sdatu, 3.5 , 18 , 10 , 20 , 30 , 0 , 0 , 1 , 0 , 3000 ",
        "sdatu, -5 , 17 , 8 , 18 , 0 , 20 , 1.5 , 2 , 4 , 6000 ",
        "jdatu, -10 , 17 , 8 , 18 , 0 , 15 , .5 , 3 , 5 , 7500 ",
        "tikei, 0 , 3.5 ",
        "tikei, 10 , 4.25 ",
        "morid, 5 , 18 , 10 , 20 ",
        "wlvl_, 1 , -5 , -8 , -10 , 2 , 0 , 1.5 , 2.5 , 3.5 , 4.5 ",
        "hhwl_, 2 , 3.5 , 6.3 , 2 , 10 , 80 , 15 ",
        "hwl__, 1 , 3 , 5.4 , 1 , 9 , 70.25 , 0 ",
        "caldt, 12.5 , 20 ",
        "nir_t, 1 , 2 , 30000 , .6 , 0 , 1 ",
        "wav_t, 1 ",
        "add_1, 15 , -15 , 7.5 , 0 ",
    };
    // rfind with a start of 0 is a prefix test, so only the line that begins with caldt is
    // dropped. An earlier-release file then holds 27 lines, with add_1 last.
    for (const std::string& line : rest)
        if (with_added_conditions || line.rfind("caldt", 0) != 0) lines.push_back(line);
    return lines;
}

// The whole file as the reader meets it: code page 932 bytes with CR LF line ends.
std::string front_end_file(bool with_added_conditions) {
    return crlf_lines(front_end_lines(with_added_conditions));
}

// Each call writes the text into a fresh ProgramFolder, so no file left by an earlier case is
// read. The record is reset and given its defaults before read_input, in the same order the
// defaults test uses. Any item the text lacks keeps its default, and every row count starts
// afresh.
InputRecord read_text(const std::string& text) {
    ProgramFolder folder(false);
    folder.write("CAL_FILE.DAT", text);
    InputRecord input;
    reset_input_counters(input);
    set_input_defaults(input);
    read_input(input, folder.file("CAL_FILE.DAT"));
    return input;
}

// Every key of the front end's file lands in its own field, item by item. The values checked are
// those written by front_end_lines: ".5" reads as 0.5, and the blanks around each item are not
// part of its value.
TEST(InputFile, FrontEndFileIsReadFieldByField) {
    const InputRecord in = read_text(front_end_file(true));

    // The quoted text of versi loses its quotes, and the item after it becomes version_number.
    EXPECT_EQ(in.version_text, "<2.00>");
    EXPECT_EQ(in.version_number, 1);
    EXPECT_EQ(in.title, utf8_to_cp932(kTitleUtf8)); // kept whole: 72 bytes
    EXPECT_EQ(in.title.size(), 72u);

    const CalcSwitches& s = in.swdat;
    // Compared with the swdat line's items in file order; the decision code 10 is item 9.
    EXPECT_EQ(swdat_values(s), (std::vector<int>{1, 2, 1, 2, 2, 3, 2, 1, 10, 1, 2, 1, 3, 2}));

    // The quoted name ahead of the numbers is kept as code page 932 bytes. Quoted texts are not
    // counted among the numbered items, so wave_formula is item 1, dissipating_works item 2 and
    // lambda1 item 3.
    EXPECT_EQ(in.wavsw.user_tide_name, utf8_to_cp932("朔望平均満潮位"));
    EXPECT_EQ(to_file_value(in.wavsw.wave_formula), 1);
    EXPECT_EQ(to_file_value(in.wavsw.dissipating_works), 2);
    EXPECT_DOUBLE_EQ(in.wavsw.lambda1, 0.8);
    // Items 4 to 11 of wavsw are taken in pairs, examine then draw, one pair per level. The file's
    // pairs (1,1), (1,2), (2,2), (1,1) give examine 1,1,2,1 here and draw 1,2,2,1 below.
    EXPECT_EQ((std::array<int, 4>{
                  to_file_value(in.wavsw.examine[0]), to_file_value(in.wavsw.examine[1]),
                  to_file_value(in.wavsw.examine[2]), to_file_value(in.wavsw.examine[3])}),
              (std::array<int, 4>{1, 1, 2, 1}));
    EXPECT_EQ(
        (std::array<int, 4>{to_file_value(in.wavsw.draw[0]), to_file_value(in.wavsw.draw[1]),
                            to_file_value(in.wavsw.draw[2]), to_file_value(in.wavsw.draw[3])}),
        (std::array<int, 4>{1, 2, 2, 1}));

    // The joken items in order, 1 to 18. Item 9 (0 in the file) is not checked here, so
    // seabed_angle is item 10, water_weight item 11, the two surcharges items 12 and 13, the
    // allowed displacements 14 and 15, and the three codes 16 to 18.
    const DesignConditions& j = in.joken;
    EXPECT_DOUBLE_EQ(j.hwl, 1.8);
    EXPECT_DOUBLE_EQ(j.lwl, 0.0);
    EXPECT_EQ(to_file_value(j.residual_level_rule), 1);
    EXPECT_DOUBLE_EQ(j.residual_level, 1.2);
    EXPECT_DOUBLE_EQ(j.ground_crown, 3.5);
    EXPECT_DOUBLE_EQ(j.design_seabed, -10.0);
    EXPECT_DOUBLE_EQ(j.embedment_level, -20.5);
    EXPECT_DOUBLE_EQ(j.soil_bottom, -30.0);
    EXPECT_DOUBLE_EQ(j.seabed_angle, 5.5);
    EXPECT_DOUBLE_EQ(j.water_weight, 10.1);
    EXPECT_DOUBLE_EQ(j.surcharge_normal, 10.0);
    EXPECT_DOUBLE_EQ(j.surcharge_seismic, 5.0);
    EXPECT_DOUBLE_EQ(j.allow_disp_normal, 15.0);
    EXPECT_DOUBLE_EQ(j.allow_disp_seismic, 20.0);
    EXPECT_EQ(to_file_value(j.pile_type), 4);
    EXPECT_EQ(to_file_value(j.u_variant), 2);
    EXPECT_EQ(to_file_value(j.steel_grade), 2);

    // The twelve tjkn1 items in file order, from the H.H.W.L. at item 1 to the exponent of Young's
    // modulus at item 12. The coefficient of that modulus is item 11.
    const AddedConditions& t = in.tjkn1;
    EXPECT_DOUBLE_EQ(t.hhwl, 2.2);
    EXPECT_DOUBLE_EQ(t.user_tide_level, 1.1);
    EXPECT_DOUBLE_EQ(t.superstructure_crown, 4.0);
    EXPECT_DOUBLE_EQ(t.pile_crown, 3.8);
    EXPECT_DOUBLE_EQ(t.cohesion_ref_level, -10.0);
    EXPECT_DOUBLE_EQ(t.allow_disp_construction, 25.0);
    EXPECT_DOUBLE_EQ(t.allow_stress_normal, 180.0);
    EXPECT_DOUBLE_EQ(t.allow_stress_seismic, 270.0);
    EXPECT_DOUBLE_EQ(t.allow_stress_construction, 200.0);
    EXPECT_DOUBLE_EQ(t.construction_seabed, -9.0);
    EXPECT_DOUBLE_EQ(t.young_coefficient, 200.0);
    EXPECT_DOUBLE_EQ(t.young_exponent, 0.0);

    // Items 1 to 4 fill the sea side (method, two values, kh), items 5 to 11 the seismic rule,
    // coefficient, three factors and the apparent coefficient, and items 12 to 15 the land side.
    // Items 13 and 14 of the land side are not checked here.
    const EmbedmentConditions& n = in.neire;
    EXPECT_EQ(to_file_value(n.sea.method), 1);
    EXPECT_DOUBLE_EQ(n.sea.first_value, 10.0);
    EXPECT_DOUBLE_EQ(n.sea.second_value, 0.5);
    EXPECT_DOUBLE_EQ(n.sea.kh, 0.0);
    EXPECT_EQ(to_file_value(n.seismic_rule), 1);
    EXPECT_DOUBLE_EQ(n.seismic_coefficient, 0.15);
    EXPECT_DOUBLE_EQ(n.regional_factor, 0.15);
    EXPECT_DOUBLE_EQ(n.ground_factor, 1.0);
    EXPECT_DOUBLE_EQ(n.importance_factor, 1.0);
    EXPECT_EQ(to_file_value(n.apparent_rule), 1);
    EXPECT_DOUBLE_EQ(n.apparent_coefficient, 0.0);
    EXPECT_EQ(to_file_value(n.land.method), 2);
    EXPECT_DOUBLE_EQ(n.land.kh, 3000.0);

    // Items 1 to 4 are the sea rates and 5 to 7 the land rates, so sea_rates[2] is item 3 (.1) and
    // land_rates[2] item 7 (.02). The allowances, service life, the two reductions and the check
    // range follow as items 8 to 13.
    const CorrosionData& c = in.fsyok;
    EXPECT_DOUBLE_EQ(c.sea_rates[2], 0.1);
    EXPECT_DOUBLE_EQ(c.land_rates[2], 0.02);
    EXPECT_DOUBLE_EQ(c.allowance_water, 0.0);
    EXPECT_EQ(c.service_life, 50);
    EXPECT_DOUBLE_EQ(c.reduction_sea_water, 90.0);
    EXPECT_DOUBLE_EQ(c.reduction_seabed_mud, 80.0);
    EXPECT_EQ(to_file_value(c.check_range), 1);

    // Item 1 is the embedment factor, item 2 the section factor on I.
    EXPECT_DOUBLE_EQ(in.tugit.embedment_inertia, 0.8);
    EXPECT_DOUBLE_EQ(in.tugit.section_inertia, 1.0);
    EXPECT_DOUBLE_EQ(in.tugit.section_modulus, 0.6);

    // The three ids of tyait and the single id of apdyt each fill their own list and set its
    // count.
    ASSERT_EQ(in.catalogue_piles.count, 3);
    EXPECT_EQ(in.catalogue_piles.ids[2], 103);
    ASSERT_EQ(in.added_piles.count, 1);
    EXPECT_EQ(in.added_piles.ids[0], 7);

    // Each josai line is one row, kept in file order. The second row reads 5, 20, 20, 10 as start,
    // end, normal and seismic.
    ASSERT_EQ(in.surcharge_count, 2);
    EXPECT_DOUBLE_EQ(in.surcharges[1].start, 5.0);
    EXPECT_DOUBLE_EQ(in.surcharges[1].end, 20.0);
    EXPECT_DOUBLE_EQ(in.surcharges[1].normal, 20.0);
    EXPECT_DOUBLE_EQ(in.surcharges[1].seismic, 10.0);

    // A force line carries a quoted name followed by force and height; etcjo fills the normal list
    // and etcjs the seismic one.
    ASSERT_EQ(in.force_normal_count, 1);
    EXPECT_EQ(in.forces_normal[0].name, utf8_to_cp932("係船柱牽引力"));
    EXPECT_DOUBLE_EQ(in.forces_normal[0].force, -12.5);
    EXPECT_DOUBLE_EQ(in.forces_normal[0].height, 2.5);
    ASSERT_EQ(in.force_seismic_count, 1);
    EXPECT_DOUBLE_EQ(in.forces_seismic[0].force, 6.0);

    // The one kokan line gives one pipe: diameter, thickness and joint in item order.
    ASSERT_EQ(in.steel_pipe_count, 1);
    EXPECT_DOUBLE_EQ(in.steel_pipes[0].diameter, 800.0);
    EXPECT_DOUBLE_EQ(in.steel_pipes[0].thickness, 12.0);
    EXPECT_DOUBLE_EQ(in.steel_pipes[0].joint, 2.0);

    // The two sdatu lines are the land rows and the jdatu line is the sea row. A row's ten items
    // are: top, wet, submerged and saturated weight, friction angle, cohesion, its increase, the
    // resistance option, N value and kh.
    ASSERT_EQ(in.land_layer_count, 2);
    const SoilLayerRow& clay = in.land_layers[1];
    EXPECT_DOUBLE_EQ(clay.top, -5.0);
    EXPECT_DOUBLE_EQ(clay.wet_weight, 17.0);
    EXPECT_DOUBLE_EQ(clay.submerged_weight, 8.0);
    EXPECT_DOUBLE_EQ(clay.saturated_weight, 18.0);
    EXPECT_DOUBLE_EQ(clay.friction_angle, 0.0);
    EXPECT_DOUBLE_EQ(clay.cohesion, 20.0);
    EXPECT_DOUBLE_EQ(clay.cohesion_increase, 1.5);
    EXPECT_EQ(to_file_value(clay.resistance_option), 2);
    EXPECT_DOUBLE_EQ(clay.n_value, 4.0);
    EXPECT_DOUBLE_EQ(clay.kh, 6000.0);
    EXPECT_EQ(to_file_value(in.land_layers[2].resistance_option), 1); // beyond the count: default
    ASSERT_EQ(in.sea_layer_count, 1);
    EXPECT_DOUBLE_EQ(in.sea_layers[0].cohesion_increase, 0.5);
    EXPECT_EQ(to_file_value(in.sea_layers[0].resistance_option), 3);

    // Each tikei line is one ground point (distance, then level). The morid line is one fill,
    // whose item 1 is its top and item 4 its saturated weight.
    ASSERT_EQ(in.ground_point_count, 2);
    EXPECT_DOUBLE_EQ(in.ground_points[1].distance, 10.0);
    EXPECT_DOUBLE_EQ(in.ground_points[1].level, 4.25);
    ASSERT_EQ(in.fill_count, 1);
    EXPECT_DOUBLE_EQ(in.fills[0].top, 5.0);
    EXPECT_DOUBLE_EQ(in.fills[0].saturated_weight, 20.0);

    // wlvl_ items 1 to 5 are the depth rule, d, h', h and the hb rule. hb[0] to hb[3] are items 7
    // to 10; item 6 is not checked.
    const WaveConditions& w = in.wlvl;
    EXPECT_EQ(to_file_value(w.depth_rule), 1);
    EXPECT_DOUBLE_EQ(w.d, -5.0);
    EXPECT_DOUBLE_EQ(w.h_dash, -8.0);
    EXPECT_DOUBLE_EQ(w.h, -10.0);
    EXPECT_EQ(to_file_value(w.hb_rule), 2);
    EXPECT_DOUBLE_EQ(w.hb[0], 1.5);
    EXPECT_DOUBLE_EQ(w.hb[3], 4.5);

    // hhwl_ and hwl__ each fill their own row of tide_levels with: breaking influence, H1/3, Hmax,
    // wave-length method, period, wave length and incidence angle, in file order.
    const TideLevelRow& hhwl = in.tide_levels[kTideHhwl];
    EXPECT_EQ(to_file_value(hhwl.breaking_influence), 2);
    EXPECT_DOUBLE_EQ(hhwl.h13, 3.5);
    EXPECT_DOUBLE_EQ(hhwl.hmax, 6.3);
    EXPECT_EQ(to_file_value(hhwl.wave_length_method), 2);
    EXPECT_DOUBLE_EQ(hhwl.period, 10.0);
    EXPECT_DOUBLE_EQ(hhwl.wave_length, 80.0);
    EXPECT_DOUBLE_EQ(hhwl.incidence_angle, 15.0);
    EXPECT_DOUBLE_EQ(in.tide_levels[kTideHwl].wave_length, 70.25);
    EXPECT_EQ(to_file_value(in.tide_levels[kTideLwl].wave_length_method),
              2); // no line: default row

    // The six nir_t items in order. static_water comes from the single wav_t item, and only
    // add_1's first three items are checked here.
    EXPECT_EQ(to_file_value(in.nir_t.dynamic_water), 1);
    EXPECT_EQ(to_file_value(in.nir_t.pipe_secondary_check), 2);
    EXPECT_DOUBLE_EQ(in.nir_t.pipe_kh, 30000.0);
    EXPECT_DOUBLE_EQ(in.nir_t.lambda2, 0.6);
    EXPECT_EQ(to_file_value(in.nir_t.clay_normal_formula), 0);
    EXPECT_EQ(to_file_value(in.nir_t.okabe_when_negative), 1);
    EXPECT_EQ(to_file_value(in.static_water), 1);
    EXPECT_DOUBLE_EQ(in.add_1.normal_active, 15.0);
    EXPECT_DOUBLE_EQ(in.add_1.normal_passive, -15.0);
    EXPECT_DOUBLE_EQ(in.add_1.seismic_active, 7.5);
}

// The earlier file has version 0 and neither a tjkn1 nor a caldt line. The tjkn1 items that joken
// also holds are taken from joken: its crown for both crowns, its seabed for the construction
// seabed. Every other tjkn1 item stays 0.
TEST(InputFile, FileOfAnEarlierReleaseFillsTheAddedConditionsFromJoken) {
    const InputRecord in = read_text(front_end_file(false));
    const AddedConditions& t = in.tjkn1;
    // joken item 5 (crown) is 3.50 and item 6 (seabed) -10.00.
    EXPECT_DOUBLE_EQ(t.superstructure_crown, 3.5);
    EXPECT_DOUBLE_EQ(t.pile_crown, 3.5);
    EXPECT_DOUBLE_EQ(t.construction_seabed, -10.0);
    EXPECT_DOUBLE_EQ(t.hhwl, 0.0);
    EXPECT_DOUBLE_EQ(t.cohesion_ref_level, 0.0);
    EXPECT_DOUBLE_EQ(t.allow_stress_normal, 0.0);
    EXPECT_DOUBLE_EQ(t.allow_stress_construction, 0.0);
    EXPECT_DOUBLE_EQ(t.young_coefficient, 0.0);
    // The line's own 90 and 80 are replaced: the old release knew no reduction.
    EXPECT_DOUBLE_EQ(in.fsyok.reduction_sea_water, 100.0);
    EXPECT_DOUBLE_EQ(in.fsyok.reduction_seabed_mud, 100.0);
}

// Each field changed before the two calls shows what they do. version_number has no default and
// keeps its 2. The others are overwritten: lambda2 back to 0, land row 24 back to option 1, and
// the studies switch back to 1.
TEST(InputRecordDefaults, ResetAndDefaultsAloneGiveTheDefaultWall) {
    InputRecord in;
    in.version_number = 2; // no default: must survive
    in.nir_t.dynamic_water = YesNo::Yes;
    in.nir_t.lambda2 = 0.7;
    in.land_layers[24].resistance_option = LayerKhOption::ChartFirstLine;
    in.swdat.studies = Studies::ConstructionOnly;
    reset_input_counters(in);
    set_input_defaults(in);

    const CalcSwitches& s = in.swdat;
    // The default switches in file order. The decision code is item 9 at 111, and item 13 is the
    // studies switch set to ConstructionOnly above, now 1 again.
    EXPECT_EQ(swdat_values(s), (std::vector<int>{1, 1, 1, 1, 2, 3, 1, 1, 111, 1, 1, 2, 1, 1}));
    const CorrosionData& c = in.fsyok;
    // The eleven corrosion defaults in the order of fsyok items 1 to 9, 11 and 12; the service
    // life, item 10, is checked next.
    EXPECT_EQ(
        (std::vector<double>{c.sea_rates[0], c.sea_rates[1], c.sea_rates[2], c.sea_rates[3],
                             c.land_rates[0], c.land_rates[1], c.land_rates[2], c.allowance_water,
                             c.allowance_land, c.reduction_sea_water, c.reduction_seabed_mud}),
        (std::vector<double>{0.03, 0.03, 0.03, 0.03, 0.03, 0.03, 0.02, 1.0, 1.0, 100.0, 100.0}));
    EXPECT_EQ(c.service_life, 30);
    // Only the sum of the three joint factors is checked, so any three defaults adding up to 3
    // pass.
    EXPECT_DOUBLE_EQ(
        in.tugit.section_inertia + in.tugit.embedment_inertia + in.tugit.section_modulus, 3.0);
    // Every row of both layer tables, including row 24 changed above, gets resistance option 1.
    for (int i = 0; i < kMaxSoilLayerRows; ++i) {
        EXPECT_EQ(to_file_value(in.land_layers[i].resistance_option), 1);
        EXPECT_EQ(to_file_value(in.sea_layers[i].resistance_option), 1);
    }
    EXPECT_EQ(to_file_value(in.neire.sea.method), 1);
    EXPECT_DOUBLE_EQ(in.neire.land.second_value, 1.0);
    EXPECT_EQ(in.version_number, 2);
    EXPECT_EQ(to_file_value(in.nir_t.dynamic_water), 1);
    EXPECT_DOUBLE_EQ(in.nir_t.lambda2, 0.0);
    // Index 9 of the pipe table and index 4 of examine lie beyond what the front end's file fills,
    // so the defaults must reach them too.
    EXPECT_DOUBLE_EQ(in.steel_pipes[9].joint, 1.0);
    EXPECT_EQ(to_file_value(in.wavsw.examine[4]), 1);
}

// Each case is a short file holding only its own lines; its check sees the record after reset,
// defaults and the read.
TEST(InputFile, LineRules) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::function<void(const InputRecord&)> check;
    };
    const std::vector<Case> cases = {
        {"key compared without case",
         {"SWDAT,1,2,1,1,2,3,1,1,111,1,1,2,1,2"},
         [](const InputRecord& in) {
             // The upper-case key is matched to swdat. Its item 2 is 2, item 13 is 1 and item 14
             // is 2, as the expectations read back.
             EXPECT_EQ(to_file_value(in.swdat.embedment_method), 2);
             EXPECT_EQ(to_file_value(in.swdat.studies), 1);
             EXPECT_EQ(to_file_value(in.swdat.lwl_seismic), 2);
         }},
        {"studies 0, both boxes clear in the front end, kept as neither study",
         {"swdat,1,1,1,1,2,3,1,1,111,1,1,2,0,1"},
         [](const InputRecord& in) { EXPECT_EQ(in.swdat.studies, Studies::Neither); }},
        {"ids stop at the first empty item",
         {"tyait,101,102,,104"},
         [](const InputRecord& in) {
             // The empty fourth item ends the list: 101 and 102 are kept, and 104 after the gap is
             // not read.
             ASSERT_EQ(in.catalogue_piles.count, 2);
             EXPECT_EQ(in.catalogue_piles.ids[1], 102);
         }},
        {"two id lines append in line order",
         {"tyait,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24", "tyait,25,26,27"},
         [](const InputRecord& in) {
             // 24 ids on the first line and 3 on the second give a count of 27. ids[23] is the
             // last id of the first line and ids[26] the last of the second, so the second line
             // continues the first.
             ASSERT_EQ(in.catalogue_piles.count, 27);
             EXPECT_EQ(in.catalogue_piles.ids[23], 24);
             EXPECT_EQ(in.catalogue_piles.ids[26], 27);
         }},
        {"comments, empty and unknown lines change nothing",
         {"# comment,1,2", "", "xxxxx,1,2"},
         [](const InputRecord& in) {
             // None of the three lines changes the record: the decision code keeps its default of
             // 111, and no id is counted.
             EXPECT_EQ(in.swdat.decision_code, 111);
             EXPECT_EQ(in.catalogue_piles.count, 0);
         }},
        {"a tide-level line fills its own row",
         {"lwl__,2,2.5,3,1,5,6,7"},
         [](const InputRecord& in) {
             // lwl__ fills only the L.W.L. row; the H.W.L. row keeps an h13 of 0.
             EXPECT_EQ(to_file_value(in.tide_levels[kTideLwl].breaking_influence), 2);
             EXPECT_DOUBLE_EQ(in.tide_levels[kTideLwl].h13, 2.5);
             EXPECT_DOUBLE_EQ(in.tide_levels[kTideHwl].h13, 0.0);
         }},
        {"a file without swdat keeps the default switches",
         {"gyonm,\"A\""},
         [](const InputRecord& in) {
             // Without a swdat line every switch keeps its default, as the decision code 111
             // shows. With no versi line the version stays 0, and with no wav_t line static_water
             // stays 0.
             EXPECT_EQ(to_file_value(in.swdat.decide_by_seabed_reaction), 2);
             EXPECT_EQ(in.swdat.decision_code, 111);
             EXPECT_EQ(to_file_value(in.swdat.earth_pressure_method), 2);
             EXPECT_EQ(in.version_number, 0);
             EXPECT_EQ(to_file_value(in.static_water), 0);
         }},
        {"a file of another version lacks later keys and keeps their defaults",
         {"versi,\"<1.00>\", 1 ", "gyonm,\"A\""},
         [](const InputRecord& in) {
             // The version number is taken from versi even when it differs from the current
             // release's. fsyok, absent here, keeps its default service life of 30.
             EXPECT_EQ(in.version_number, 1);
             EXPECT_EQ(in.fsyok.service_life, 30);
         }},
        {"LF line ends read like CR LF, no CR kept in a text", {}, [](const InputRecord&) {}},
    };
    // Every case is built by crlf_lines, so each of its lines ends in CR LF. The LF case cannot be
    // built that way; its list is empty, and its real check is the raw text read after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(read_text(crlf_lines(c.lines)));
    }
    // Lines ended by LF alone: the title keeps no CR, and sdatu's item 10, the last before the
    // line end, reads as 10.
    const InputRecord lf = read_text("gyonm,\"abc\"\nsdatu,1,2,3,4,5,6,7,2,9,10\n");
    EXPECT_EQ(lf.title, "abc");
    EXPECT_DOUBLE_EQ(lf.land_layers[0].kh, 10.0);
}

// Each text breaks one limit of the reader: one sdatu line more than kMaxSoilLayerRows, three
// apdyt lines of 20 ids, six morid lines, 1e999 (which overflows a double to infinity), and "nan".
// Only the "(ERROR)-" mark in the message is checked.
TEST(InputFile, BadInputStopsTheProgram) {
    std::string full_table;
    for (int i = 0; i <= kMaxSoilLayerRows; ++i)
        full_table += "sdatu,1,2,3,4,5,6,7,1,9,10\r\n";
    std::string ids;
    for (int line = 0; line < 3; ++line) {
        ids += "apdyt";
        for (int i = 0; i < 20; ++i)
            ids += ",5";
        ids += "\r\n";
    }
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"26 land layers", full_table},
        {"60 added ids", ids},
        {"6 fills", "morid,1,2,3,4\r\nmorid,1,2,3,4\r\nmorid,1,2,3,4\r\nmorid,1,2,3,4\r\n"
                    "morid,1,2,3,4\r\nmorid,1,2,3,4\r\n"},
        {"infinite level", "joken,1e999\r\n"},
        {"not a number", "tugit,nan\r\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        EXPECT_THROW(read_text(text), ProgramStop);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("(ERROR)-"), std::string::npos);
    }

    // A folder with no CAL_FILE.DAT. The record is used without reset or defaults, and the message
    // is compared whole. It ends with two line ends, unlike the single line end of the messages
    // below.
    ProgramFolder empty(false);
    InputRecord in;
    testing::internal::CaptureStderr();
    EXPECT_THROW(read_input(in, empty.file("CAL_FILE.DAT")), ProgramStop);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "エラー: (ERROR)-データファイルが選択されていません.\n\n");
}

// The front end writes every item of its keys as a number and every key on
// each run, so a field that is no number, an empty or missing one, a lost
// line or a value beyond what a box of the screens can hold is damage: read
// as 0 or as written it would design another wall. Each case stops the
// program naming the key, the item and the line.
TEST(InputFile, DamagedFrontEndFileStopsNamingKeyItemAndLine) {
    // Where a cut file ends: after the line end of the case's line, or before it.
    enum class Cut { None, AfterLine, InLine };
    // A case replaces or deletes one line of the front end's file, and may then end the file at
    // that line.
    struct Case {
        const char* damage;
        std::size_t line; // 1-based line replaced, the last one kept when cut
        const char* text; // its new text, or nullptr to delete it
        const char* message;
        Cut cut = Cut::None;
    };
    const Case cases[] = {
        {"decision switch no number", 3,
         "swdat, 1 , 2 , 1 , 2 , 2 , 3 , 2 , 1 , abc , 1 , 2 , 1 , 3 , 2 ",
         "(ERROR)-断面の決定方法 の値が数値ではありません (基本条件、CAL_FILE.DAT swdat "
         "9番目、3行目)."},
        {"land-side unit weight no number", 17,
         "sdatu, 3.5 , abc , 10 , 20 , 30 , 0 , 0 , 1 , 0 , 3000 ",
         "(ERROR)-陸側土層 No.1 単位体積重量 湿潤 の値が数値ではありません (土層、CAL_FILE.DAT "
         "sdatu 2番目、17行目)."},
        {"an empty field", 5,
         "joken, 1.8 , 0 , 1 , 1.2 , 3.5 , -10 , -20.5 , -30 , 0 , 5.5 ,, 10 , 5 , 15 , 20 , 4 , 2 "
         ", "
         "2 ",
         "(ERROR)-水の単位体積重量 の値が数値ではありません (基本条件、CAL_FILE.DAT joken "
         "11番目、5行目)."},
        {"a line cut short", 9, "tugit, .8 , 1 ",
         "(ERROR)-矢板の継ぎ手効率 矢板断面計算時（Ｚ） の値が数値ではありません "
         "(矢板、CAL_FILE.DAT "
         "tugit 3番目、9行目)."},
        {"a whole number with a fraction", 28, "wav_t, 1.5 ",
         "(ERROR)-静水圧考慮SW 1.5 は整数でなければなりません (施工時、CAL_FILE.DAT wav_t 1番目、"
         "28行目)."},
        {"a switch with a fraction", 3,
         "swdat, 1 , 2 , 1 , 2 , 2 , 3 , 2 , 1 , 10.5 , 1 , 2 , 1 , 3 , 2 ",
         "(ERROR)-断面の決定方法 10.5 は整数でなければなりません (基本条件、CAL_FILE.DAT swdat "
         "9番目、"
         "3行目)."},
        {"an infinite value", 20, "tikei, 0 , 1e999 ",
         "(ERROR)-地表面形状 No.1 Ｙ座標 の値が数値ではありません (地表面、CAL_FILE.DAT tikei "
         "2番目、"
         "20行目)."},
        {"adopted length no number", 26, "caldt, 12.5 , x ",
         "(ERROR)-採用値 矢板長 の値が数値ではありません (計算結果、CAL_FILE.DAT caldt "
         "2番目、26行目)."},
        {"friction angle beyond its box", 17,
         "sdatu, 3.5 , 18 , 10 , 20 , 1e30 , 0 , 0 , 1 , 0 , 3000 ",
         "(ERROR)-陸側土層 No.1 内部摩擦角 1e+30 が範囲(0以上50以下)を外れています (土層、"
         "CAL_FILE.DAT sdatu 5番目、17行目)."},
        {"surcharge zone start beyond its box", 12, "josai, -1e308 , 5 , 10 , 5 ",
         "(ERROR)-上載荷重 No.1 作用範囲 Xmin -1e+308 が範囲(0以上10000以下)を外れています "
         "(地表面、CAL_FILE.DAT josai 1番目、12行目)."},
        {"adopted depth beyond its box", 26, "caldt, 12345 , 20 ",
         "(ERROR)-採用値 施工根入れ深度 12345.00 が範囲(-10000以上10000以下)を外れています "
         "(計算結果、CAL_FILE.DAT caldt 1番目、26行目)."},
        {"a switch beyond a whole number of the screens", 28, "wav_t, 99999 ",
         "(ERROR)-静水圧考慮SW 99999 は 0,1 のいずれかでなければなりません (施工時、CAL_FILE.DAT "
         "wav_t 1番目、28行目)."},
        {"corrosion line lost", 8, nullptr,
         "(ERROR)-CAL_FILE.DATの入力データに(fsyok)の行がありません."},
        {"version line lost", 1, nullptr,
         "(ERROR)-CAL_FILE.DATの入力データに(versi)の行がありません."},
        {"corrosion line commented out", 8,
         "#fsyok, .03 , .03 , .03 , .03 , .03 , .03 , .02 , 1 , 1 , 30 , 100 , 100 , 0 ",
         "(ERROR)-CAL_FILE.DATの入力データに(fsyok)の行がありません(8行目の(fsyok)の行は「#」で始"
         "まる注釈になっています)."},
        {"cut before the adopted values", 25, "hwl__, 1 , 3 , 5.4 , 1 , 9 , 70.25 , 0 ",
         "(ERROR)-CAL_FILE.DATの入力データに(caldt)の行がありません.", Cut::AfterLine},
        {"cut before the corrosion line", 7,
         "neire, 1 , 10 , .5 , 0 , 1 , .15 , .15 , 1 , 1 , 1 , 0 , 2 , 1 , 1 , 3000 ",
         "(ERROR)-CAL_FILE.DATの入力データに(fsyok)の行がありません.", Cut::AfterLine},
        {"last line cut in a number", 29, "add_1, 15 , -15 , 7.5 , 2",
         "(ERROR)-CAL_FILE.DATの入力データの最終行が途中で切れています(29行目).", Cut::InLine},
        {"cut in the adopted length (20000 to 200)", 26, "caldt, 12.5 , 200",
         "(ERROR)-CAL_FILE.DATの入力データの最終行が途中で切れています(26行目).", Cut::InLine},
    };
    // Every case starts from a fresh copy of the current release's lines, so one case's damage
    // never reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::vector<std::string> lines = front_end_lines(true);
        if (c.text != nullptr) {
            lines[c.line - 1] = c.text;
        } else {
            // Deleting moves every later line one place up. No case that deletes a line also cuts
            // the file.
            lines.erase(lines.begin() + static_cast<long>(c.line - 1));
        }
        if (c.cut != Cut::None) lines.resize(c.line);
        std::string text = crlf_lines(lines);
        // Drops the final CR LF, so the last line ends without a line end, as in a file cut while
        // it was written.
        if (c.cut == Cut::InLine) text.resize(text.size() - 2);
        testing::internal::CaptureStderr();
        EXPECT_THROW(read_text(text), ProgramStop);
        // Exact text: the "エラー: " prefix, the case's message and one line end.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("エラー: ") + c.message + "\n");
    }
    // The largest values the boxes hold are read, and a level at its bound.
    std::vector<std::string> lines = front_end_lines(true);
    lines[16] = "sdatu, 200 , 18 , 10 , 20 , 30 , 0 , 0 , 1 , 0 , 999999.9 ";
    const InputRecord in = read_text(crlf_lines(lines));
    EXPECT_DOUBLE_EQ(in.land_layers[0].top, 200.0);
    EXPECT_DOUBLE_EQ(in.land_layers[0].kh, 999999.9);
}

// A file saved in another encoding, or with a text broken inside its line,
// is refused before any item is read: the title would print as other
// characters, or a cut or damaged string would end where no one wrote it.
TEST(InputFile, TextsNotAsTheFrontEndWritesThemStopTheProgram) {
    // Builds the current file with the given line put in as bytes already encoded, not passed
    // through utf8_to_cp932, so a broken or foreign byte reaches the file as written. The line is
    // counted from 1.
    auto file_with = [](std::size_t line, const std::string& cp932) {
        std::string text;
        std::vector<std::string> lines = front_end_lines(true);
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i + 1 == line ? cp932 : utf8_to_cp932(lines[i])) + "\r\n";
        return text;
    };
    // The same lines left in UTF-8, each with CR LF.
    std::string utf8;
    for (const std::string& line : front_end_lines(true))
        utf8 += line + "\r\n";
    const struct {
        const char* damage;
        std::string text;
        const char* message;
    } cases[] = {
        {"saved as UTF-8", utf8,
         "(ERROR)-CAL_FILE.DATはUTF-8で保存されています.シフトJIS(CP932)のファイルでなければ読め"
         "ません."},
        {"saved as UTF-16", "\xFF\xFE" + utf8,
         "(ERROR)-CAL_FILE.DATはUTF-16で保存されています.シフトJIS(CP932)のファイルでなければ読め"
         "ません."},
        {"title cut inside its quotes", file_with(2, "gyonm,\"" + utf8_to_cp932("岸壁（－７")),
         "(ERROR)-CAL_FILE.DATの入力データの文字列が途中で切れています(閉じる「\"」がありません)(2"
         "行目)."},
        {"a NUL in the title", file_with(2, std::string("gyonm,\"ab\0c\"", 11)),
         "(ERROR)-CAL_FILE.DATの入力データに制御文字(0x00)があります(2行目)."},
        {"a lone CR in the tide name",
         file_with(4, "wavsw,\"a\rb\", 1 , 2 , .8 , 1 , 1 , 1 , 2 , "
                      "2 , 2 , 1 , 1 "),
         "(ERROR)-CAL_FILE.DATの入力データに制御文字(0x0D)があります(4行目)."},
        {"a byte no character of code page 932", file_with(2, "gyonm,\"ab\x81\""),
         "(ERROR)-CAL_FILE.DATの入力データにシフトJIS(CP932)でない文字があります(2行目)."},
    };
    // Each message is compared whole, and none of these files is read as far as its items.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        testing::internal::CaptureStderr();
        EXPECT_THROW(read_text(c.text), ProgramStop);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("エラー: ") + c.message + "\n");
    }
    // A tab is a blank, and a doubled quote one quote of the title.
    const InputRecord in = read_text(file_with(2, "gyonm,\"a\t\"\"b\""));
    EXPECT_EQ(in.title, "a\t\"b");
}

// Reads the front end's file with one line replaced; the message of the stop,
// or empty when the file was read.
std::string stop_message(const std::vector<std::string>& file, std::size_t line,
                         const std::string& text) {
    // Works on a copy, so the caller's lines are never changed.
    std::vector<std::string> lines = file;
    lines[line - 1] = text;
    testing::internal::CaptureStderr();
    // Only ProgramStop is caught; any other exception reaches the test. A file that reads writes
    // nothing the tests expect, so an empty result means read.
    try {
        read_text(crlf_lines(lines));
    } catch (const ProgramStop&) {
    }
    std::string message = testing::internal::GetCapturedStderr();
    const std::string shown = "エラー: ";
    // Strips the "エラー: " prefix and one trailing line end, so cases compare the bare message.
    if (message.rfind(shown, 0) == 0) message = message.substr(shown.size());
    if (!message.empty() && message.back() == '\n') message.pop_back();
    return message;
}

// A field inserted into a line (a decimal comma among them) moves every item
// after it one place on; a damaged key drops the line; a submerged weight
// other than the saturated weight less water's is a changed digit or sign.
// The front end of the current release writes each key with its items, no
// other key and the submerged weight so derived, so these are refused in its
// files; files of earlier releases keep their rule.
TEST(InputFile, LinesOfTheCurrentReleaseHoldTheirItemsUnderKnownKeys) {
    // Each damage is tried twice: its exact message in the current release's file, and only
    // whether it reads in the earlier release's file.
    struct Case {
        const char* damage;
        std::size_t line;
        const char* text;
        const char* message; // in a file of the current release
        bool old_file_reads; // the same line in a file of an earlier release
    };
    const Case cases[] = {
        {"decimal comma in a wall friction angle", 29, "add_1, 15,5 , -15 , 7.5 , 0 ",
         "(ERROR)-CAL_FILE.DATの入力データ(add_1)の項目数が正しくありません(29行目).", true},
        {"decimal comma in the last item of a layer", 17,
         "sdatu, 3.5 , 18 , 10 , 20 , 30 , 0 , 0 , 1 , 0 , 3000,5 ",
         "(ERROR)-CAL_FILE.DATの入力データ(sdatu)の項目数が正しくありません(17行目).", true},
        {"field inserted into a land layer", 17,
         "sdatu, 3.5 , 18 , 10 , 20 , 30 , 0 , 0 , 1 , 5 , 0 , 3000 ",
         "(ERROR)-CAL_FILE.DATの入力データ(sdatu)の項目数が正しくありません(17行目).", true},
        {"empty field appended to a steel pipe", 16, "kokan, 800 , 12 , 2 ,",
         "(ERROR)-CAL_FILE.DATの入力データ(kokan)の項目数が正しくありません(16行目).", true},
        {"second quoted name on a force line", 14, "etcjo,\"係船柱\",\"牽引力\", -12.5 , 2.5 ",
         "(ERROR)-CAL_FILE.DATの入力データ(etcjo)の項目数が正しくありません(14行目).", true},
        {"25 ids on one line", 10,
         "tyait,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25",
         "(ERROR)-CAL_FILE.DATの入力データ(tyait)の項目数が正しくありません(10行目).", true},
        {"steel pipe key damaged", 16, "kokam, 800 , 12 , 2 ",
         "(ERROR)-CAL_FILE.DATの入力データの16行目のキー(kokam)が正しくありません.", true},
        {"land layer key damaged", 17, "sdatz, 3.5 , 18 , 10 , 20 , 30 , 0 , 0 , 1 , 0 , 3000 ",
         "(ERROR)-CAL_FILE.DATの入力データの17行目のキー(sdatz)が正しくありません.", true},
        {"key lost before its items", 13, ", 5 , 20 , 20 , 10 ",
         "(ERROR)-CAL_FILE.DATの入力データの13行目のキー()が正しくありません.", true},
        {"submerged weight of a layer not its saturated weight less water", 18,
         "sdatu, -5 , 17 , -8 , 18 , 0 , 20 , 1.5 , 2 , 4 , 6000 ",
         "(ERROR)-陸側土層 No.2 単位体積重量 水中 -8.000 が飽和重量から水の単位体積重量(10.0)"
         "を引いた値ではありません (画面に入力欄のない項目、CAL_FILE.DAT sdatu 3番目、18行目).",
         true},
        {"submerged weight of a fill not its saturated weight less water", 22,
         "morid, 5 , 18 , 11 , 20 ",
         "(ERROR)-盛土 No.1 水中 11.000 が飽和重量から水の単位体積重量(10.0)"
         "を引いた値ではありません (画面に入力欄のない項目、CAL_FILE.DAT morid 3番目、22行目).",
         true},
        {"a sign after a sign", 5,
         "joken, 1.8 , 0 , 1 , 1.2 , 3.5 , +-10 , -20.5 , -30 , 0 , 5.5 , 10.1 , 10 , 5 , 15 , "
         "20 , 4 , 2 , 2 ",
         "(ERROR)-設計海底面高 完成時 の値が数値ではありません (基本条件、CAL_FILE.DAT joken "
         "6番目、"
         "5行目).",
         false},
        {"an empty line is no damage", 13, "", "", true},
    };
    const std::vector<std::string> current = front_end_lines(true);
    // The earlier release's file lacks "tjkn1" (line 6) and "caldt" (line
    // 26): its lines stand one or two places up.
    const std::vector<std::string> earlier = front_end_lines(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(stop_message(current, c.line, c.text), c.message);
        const std::size_t old_line = c.line - (c.line > 26 ? 2 : c.line > 5 ? 1 : 0);
        // For the earlier file only read-or-stopped is compared, through an empty message. "A sign
        // after a sign" is refused in both files.
        EXPECT_EQ(stop_message(earlier, old_line, c.text).empty(), c.old_file_reads);
    }
    // Read positionally, the earlier release's file takes the decimal comma's
    // digits as the next angle: the reason the current one refuses it.
    std::vector<std::string> lines = earlier;
    // In the earlier file, add_1 is the last line. Split at every comma, "15,5" gives the items
    // 15, 5, -15, 7.5 and 0: normal_passive takes 5, seismic_passive 7.5, and every angle after
    // the comma moves one place on.
    lines.back() = "add_1, 15,5 , -15 , 7.5 , 0 ";
    const InputRecord in = read_text(crlf_lines(lines));
    EXPECT_DOUBLE_EQ(in.add_1.normal_passive, 5.0);
    EXPECT_DOUBLE_EQ(in.add_1.seismic_passive, 7.5);
}

// Values no wall can have are refused in every file, naming the key, the
// item, the line and the range: one case per kind of range, each just beyond
// its bound, and each bound itself read where it belongs to the range.
TEST(InputFile, ValuesOutsideTheirPhysicalRangeStopTheProgram) {
    // A line replaced whole, with the message expected, or empty where the value must read.
    struct Case {
        const char* item;
        std::size_t line;
        const char* text;
        const char* message; // empty: read
    };
    // Each range shown includes both its bounds, so a friction angle of 50 reads and 90 is
    // refused. A fill with submerged -10 and saturated 0 reads, since 0 less the water's 10.0 is
    // -10, the low bound. Each message prints the value in its item's digits (-18.000, 90.0,
    // -3.50), but -0.0001 keeps its own digits.
    const Case cases[] = {
        {"negative wet unit weight", 17, "sdatu, 3.5 , -18 , 10 , 20 , 30 , 0 , 0 , 1 , 0 , 3000 ",
         "(ERROR)-陸側土層 No.1 単位体積重量 湿潤 -18.000 が範囲(0以上30以下)を外れています "
         "(土層、CAL_FILE.DAT sdatu 2番目、17行目)."},
        {"friction angle of 90 degrees", 18, "sdatu, -5 , 17 , 8 , 18 , 90 , 0 , 0 , 2 , 4 , 6000 ",
         "(ERROR)-陸側土層 No.2 内部摩擦角 90.0 が範囲(0以上50以下)を外れています (土層、"
         "CAL_FILE.DAT sdatu 5番目、18行目)."},
        {"friction angle of 50 degrees", 18, "sdatu, -5 , 17 , 8 , 18 , 50 , 0 , 0 , 2 , 4 , 6000 ",
         ""},
        {"negative friction angle", 19, "jdatu, -10 , 17 , 8 , 18 , -30 , 15 , .5 , 3 , 5 , 7500 ",
         "(ERROR)-海側土層 No.1 内部摩擦角 -30.0 が範囲(0以上50以下)を外れています "
         "(土層、CAL_FILE.DAT "
         "jdatu 5番目、19行目)."},
        {"negative cohesion", 19, "jdatu, -10 , 17 , 8 , 18 , 0 , -15 , .5 , 3 , 5 , 7500 ",
         "(ERROR)-海側土層 No.1 粘着力 C0 -15.000 が範囲(0以上1000以下)を外れています (土層、"
         "CAL_FILE.DAT "
         "jdatu 6番目、19行目)."},
        {"submerged weight below minus water", 22, "morid, 5 , 18 , -10.5 , 20 ",
         "(ERROR)-盛土 No.1 水中 -10.500 が範囲(-10以上20以下)を外れています "
         "(画面に入力欄のない項目、CAL_FILE.DAT morid 3番目、22行目)."},
        {"submerged weight of a fill with no saturated weight", 22, "morid, 5 , 18 , -10 , 0 ", ""},
        {"negative corrosion rate", 8,
         "fsyok, .03 , .03 , -.1 , .03 , .03 , .03 , .02 , 0 , 0 , 50 , 90 , 80 , 1 ",
         "(ERROR)-腐食速度 海側 海中部 -0.100 が範囲(0以上1以下)を外れています "
         "(矢板、CAL_FILE.DAT fsyok 3番目、8行目)."},
        {"negative pipe diameter", 16, "kokan,-800 , 9 , 2 ",
         "(ERROR)-鋼管矢板 No.1 外径 -800.0 が範囲(300以上3000以下)を外れています "
         "(矢板、CAL_FILE.DAT kokan 1番目、16行目)."},
        {"pipe wall of no thickness", 16, "kokan, 800 , 0 , 2 ",
         "(ERROR)-鋼管矢板 No.1 厚さ 0.0 が範囲(6以上50以下)を外れています (矢板、CAL_FILE.DAT "
         "kokan 2番目、16行目)."},
        {"negative wave height", 24, "hhwl_, 2 , -3.5 , 6.3 , 2 , 10 , 80 , 15 ",
         "(ERROR)-有義波高 Ｈ1/3 -3.50 が範囲(0以上20以下)を外れています (施工時、CAL_FILE.DAT "
         "hhwl_ 2番目、24行目)."},
        {"negative wave period", 25, "hwl__, 1 , 3 , 5.4 , 1 , -9 , 70.25 , 0 ",
         "(ERROR)-周期 Ｔ -9.00 が範囲(0以上25以下)を外れています (施工時、CAL_FILE.DAT hwl__ "
         "5番目、25行目)."},
        {"negative Young's modulus", 6,
         "tjkn1, 2.2 , 1.1 , 4 , 3.8 , -10 , 25 , 180 , 270 , 200 , -9 , -200 , 0 ",
         "(ERROR)-ヤング係数 -200.0 が範囲(0以上10000以下)を外れています (矢板、CAL_FILE.DAT tjkn1 "
         "11番目、6行目)."},
        {"negative allowable stress", 6,
         "tjkn1, 2.2 , 1.1 , 4 , 3.8 , -10 , 25 , -180 , 270 , 200 , -9 , 200 , 0 ",
         "(ERROR)-矢板の許容応力度 常時 -180.0 が範囲(0以上390以下)を外れています "
         "(矢板、CAL_FILE.DAT tjkn1 7番目、6行目)."},
        {"negative unit weight of water", 5,
         "joken, 1.8 , 0 , 1 , 1.2 , 3.5 , -10 , -20.5 , -30 , 0 , 5.5 , -10.1 , 10 , 5 , 15 , 20 "
         ", "
         "4 , 2 , 2 ",
         "(ERROR)-水の単位体積重量 -10.10 が範囲(9.5以上10.5以下)を外れています "
         "(基本条件、CAL_FILE.DAT joken 11番目、5行目)."},
        {"negative lateral constant beyond a box of six digits", 7,
         "neire, 1 , 10 , .5 , 0 , 1 , .15 , .15 , 1 , 1 , 1 , 0 , 2 , 1 , 1 , -3000 ",
         "(ERROR)-陸側 Ｃ型地盤、Ｓ型地盤 直接入力 -3000.0 が範囲(0以上1000000以下)を外れています "
         "(土層、CAL_FILE.DAT neire 15番目、7行目)."},
        {"negative service life, a whole number named by its box", 8,
         "fsyok, .03 , .03 , .1 , .03 , .03 , .03 , .02 , 0 , 0 , -1 , 90 , 80 , 1 ",
         "(ERROR)-耐用年数 -1 が範囲(0以上100以下)を外れています (矢板、CAL_FILE.DAT fsyok 10番目、"
         "8行目)."},
        {"service life beyond a century", 8,
         "fsyok, .03 , .03 , .1 , .03 , .03 , .03 , .02 , 0 , 0 , 101 , 90 , 80 , 1 ",
         "(ERROR)-耐用年数 101 が範囲(0以上100以下)を外れています (矢板、CAL_FILE.DAT fsyok "
         "10番目、"
         "8行目)."},
        {"service life of a fraction of a year", 8,
         "fsyok, .03 , .03 , .1 , .03 , .03 , .03 , .02 , 0 , 0 , 2.5 , 90 , 80 , 1 ",
         "(ERROR)-耐用年数 2.5 は整数でなければなりません (矢板、CAL_FILE.DAT fsyok "
         "10番目、8行目)."},
        {"corrosion allowance, an item with no box", 8,
         "fsyok, .03 , .03 , .1 , .03 , .03 , .03 , .02 , -1 , 0 , 50 , 90 , 80 , 1 ",
         "(ERROR)-腐食しろ 水中 -1.00 が範囲(0以上50以下)を外れています (画面に入力欄のない項目、"
         "CAL_FILE.DAT fsyok 8番目、8行目)."},
        {"service life of a century", 8,
         "fsyok, .03 , .03 , .1 , .03 , .03 , .03 , .02 , 0 , 0 , 100 , 90 , 80 , 1 ", ""},
        {"a rate below zero by less than the box shows, in its own digits", 8,
         "fsyok, .03 , .03 , -.0001 , .03 , .03 , .03 , .02 , 0 , 0 , 50 , 90 , 80 , 1 ",
         "(ERROR)-腐食速度 海側 海中部 -0.0001 が範囲(0以上1以下)を外れています "
         "(矢板、CAL_FILE.DAT "
         "fsyok 3番目、8行目)."},
        {"negative joint efficiency", 9, "tugit, .8 , 1 , -.6 ",
         "(ERROR)-矢板の継ぎ手効率 矢板断面計算時（Ｚ） -0.60 "
         "が範囲(0.3以上1以下)を外れています (矢板、CAL_FILE.DAT tugit 3番目、9行目)."},
        {"levels, slopes, wall friction and passive forces may be negative", 29,
         "add_1, -15 , -15 , -7.5 , -1 ", ""},
    };
    const std::vector<std::string> current = front_end_lines(true);
    // Each case replaces its one line of the current release's file and compares the whole
    // message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(stop_message(current, c.line, c.text), c.message);
    }
}

// The item with its value in place of item `item` of the line (the quoted
// texts of the line not counted).
std::string with_item(const std::string& line, std::size_t item, const std::string& value) {
    // Splits the line at every comma, quoted or not. The key is parts[0], and a part holding a
    // quote is skipped when counting, so in wavsw item 1 is the part after the tide name. The
    // count holds for lines whose quoted texts hold no comma, as in every front-end line.
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    std::size_t n = 0;
    for (std::size_t k = 1; k < parts.size(); ++k) {
        if (parts[k].find('"') != std::string::npos) continue;
        // The new value gets a blank on each side, as the front end writes items. An item number
        // beyond the line's count leaves the line unchanged.
        if (++n == item) parts[k] = " " + value + " ";
    }
    // Rejoins the parts with the commas the split removed; the blanks inside untouched parts stay
    // as they were.
    std::string text = parts[0];
    for (std::size_t k = 1; k < parts.size(); ++k)
        text += "," + parts[k];
    return text;
}

// The line of the key in the front end's file (1-based).
std::size_t line_of(const std::vector<std::string>& lines, const std::string& key) {
    // Finds the first line starting with the key and a comma, compared case by case as written,
    // and returns 0 when there is none, which the callers assert against. For a row key it finds
    // only the first row.
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind(key + ",", 0) == 0) return k + 1;
    return 0;
}

// Values that mean nothing for the wall, each just beyond the bound of what
// its item means, and the values just inside read: a joint efficiency typed
// as a percentage, an angle at or beyond a right angle, water of another
// weight, a seismic coefficient of gravity or more, soils, steel and waves
// that no site has (a unit weight of 200 typed for 20.0, an N value of
// 5000, an allowable stress above the yield of any grade, a wave of 50 m).
TEST(InputFile, ValuesBeyondWhatTheItemMeansStopTheProgram) {
    struct Case {
        const char* key;
        std::size_t item;
        const char* value;
        const char* range; // empty: read
    };
    // The range texts exactly as the messages print them; ranges used in one case only are written
    // in the case itself.
    constexpr const char* kFactor = "0より大きく1以下";
    constexpr const char* kJoint = "0.3以上1以下";
    constexpr const char* kSlope = "-90より大きく90未満";
    constexpr const char* kWallFriction = "-50以上50以下";
    constexpr const char* kWater = "9.5以上10.5以下";
    constexpr const char* kIncidence = "0以上90未満";
    constexpr const char* kPercent = "0以上100以下";
    constexpr const char* kSeismic = "0以上1未満";
    constexpr const char* kDesignSeismic = "0以上0.5以下";
    constexpr const char* kUnitWeight = "0以上30以下";
    constexpr const char* kN = "0以上300以下";
    constexpr const char* kSurcharge = "0以上200以下";
    constexpr const char* kDisplacement = "0以上100以下";
    constexpr const char* kStress = "0以上390以下";
    constexpr const char* kSubgrade = "0以上1000000以下";
    const Case cases[] = {
        {"tugit", 1, "45", kJoint},
        {"tugit", 2, "0", kJoint},
        {"tugit", 3, "1.01", kJoint},
        {"tugit", 3, "0.05", kJoint},
        {"tugit", 3, "0.29", kJoint},
        {"tugit", 1, "1", ""},
        {"tugit", 3, "0.3", ""},
        {"joken", 9, "100", kSlope},
        {"joken", 9, "90", kSlope},
        {"joken", 9, "89.9", ""},
        {"joken", 10, "-90", kSlope},
        {"joken", 10, "-89.9", ""},
        {"joken", 11, "500", kWater},
        {"joken", 11, "9.49", kWater},
        {"joken", 11, "10.51", kWater},
        {"joken", 11, "9.5", ""},
        {"joken", 11, "10.5", ""},
        {"add_1", 1, "100", kWallFriction},
        {"add_1", 2, "-50.1", kWallFriction},
        {"add_1", 3, "30", ""}, // at the friction angle of the land-side sand
        {"add_1", 4, "-50", ""},
        {"hhwl_", 7, "90", kIncidence},
        {"hhwl_", 7, "-15", kIncidence},
        {"hwl__", 7, "89.9", ""},
        // Goda's waves studied in the construction stage: one range for all.
        {"wavsw", 3, "1.2", kFactor},
        {"wavsw", 3, "0", kFactor},
        {"wavsw", 3, "-0.01", kFactor},
        {"wavsw", 3, "1", ""},
        {"nir_t", 4, "1.01", "0以上1以下"},
        {"nir_t", 4, "0", ""},
        {"fsyok", 11, "-1", kPercent},
        {"fsyok", 11, "0", ""}, // catalogue piles: the rate is not used
        {"fsyok", 12, "101", kPercent},
        {"fsyok", 12, "100", ""},
        {"fsyok", 1, "1.01", "0以上1以下"}, // a loss over the service life typed as a rate
        {"fsyok", 7, "1", ""},
        {"fsyok", 8, "50.1", "0以上50以下"},
        {"neire", 6, "15", kDesignSeismic}, // 15 % typed for 0.15
        {"neire", 6, "0.95", kDesignSeismic},
        {"neire", 6, "0.51", kDesignSeismic},
        {"neire", 6, "0.5", ""},
        {"neire", 7, "20", kDesignSeismic},
        {"neire", 7, "0", ""},
        {"neire", 8, "2.01", "0以上2以下"},
        {"neire", 9, "2", ""},
        {"neire", 11, "1", kSeismic},
        {"neire", 11, "0.99", ""},
        {"neire", 2, "300.1", kN},
        {"neire", 13, "300", ""},
        {"neire", 3, "50.1", "0以上50以下"},
        {"neire", 14, "-0.5", "0以上50以下"},
        {"neire", 14, "50", ""},
        {"neire", 4, "1000000.1", kSubgrade},
        {"neire", 15, "1000000", ""},
        {"sdatu", 2, "200", kUnitWeight}, // 200 typed for 20.0
        {"sdatu", 2, "30.01", kUnitWeight},
        {"sdatu", 2, "20", ""}, // at the saturated weight
        {"sdatu", 4, "30.01", kUnitWeight},
        {"morid", 2, "30.01", kUnitWeight},
        {"morid", 2, "0.5", ""}, // a lightweight fill of foam blocks
        {"sdatu", 5, "80", "0以上50以下"},
        {"sdatu", 5, "50.1", "0以上50以下"},
        {"sdatu", 6, "5000", "0以上1000以下"},
        {"sdatu", 6, "1000.01", "0以上1000以下"},
        {"sdatu", 6, "1000", ""},
        {"sdatu", 7, "50.01", "0以上50以下"},
        {"sdatu", 7, "50", ""},
        {"sdatu", 9, "5000", kN},
        {"sdatu", 9, "300.1", kN},
        {"sdatu", 9, "300", ""},
        {"sdatu", 10, "1000000.1", kSubgrade},
        {"joken", 12, "200.01", kSurcharge},
        {"joken", 13, "200", ""},
        {"josai", 3, "201", kSurcharge},
        {"josai", 4, "200", ""},
        {"joken", 14, "5000", kDisplacement},
        {"joken", 15, "100.01", kDisplacement},
        {"tjkn1", 6, "100", ""},
        {"tjkn1", 7, "5000", kStress},
        {"tjkn1", 8, "390.5", kStress},
        {"tjkn1", 9, "390", ""},
        {"kokan", 1, "100", "300以上3000以下"}, // no pipe the standards know
        {"kokan", 1, "3000.1", "300以上3000以下"},
        {"kokan", 1, "300", ""},
        {"kokan", 2, "90", "6以上50以下"},
        {"kokan", 2, "5.9", "6以上50以下"},
        {"kokan", 2, "6", ""},
        {"kokan", 3, "1000.1", "0より大きく1000以下"},
        {"hhwl_", 2, "50", "0以上20以下"},
        {"hhwl_", 3, "36.1", "0以上36以下"},
        {"hhwl_", 3, "7", ""}, // twice H1/3
        {"hhwl_", 5, "25.1", "0以上25以下"},
        {"hhwl_", 5, "25", ""},
        {"hhwl_", 6, "1000.1", "0以上1000以下"},
        {"hhwl_", 6, "1000", ""},
    };
    // Each value weighed by its range alone: the design coefficient given
    // (not the product of its factors), a sheet pile of SY390, the
    // H.H.W.L.'s waves not examined; the relations between items are the
    // tests below.
    std::vector<std::string> current = front_end_lines(true);
    // The three changes in the order the comment above gives: neire item 5 to 0, joken item 16 to
    // 1, and wavsw item 4 to 2. They stay in current for every case.
    const std::tuple<const char*, std::size_t, const char*> alone[] = {
        {"neire", 5, "0"}, {"joken", 16, "1"}, {"wavsw", 4, "2"}};
    for (const auto& [key, item, value] : alone) {
        // A reference, so the change is made to current itself.
        std::string& line = current[line_of(current, key) - 1];
        line = with_item(line, item, value);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " item " + std::to_string(c.item) + " " + c.value);
        const std::size_t line = line_of(current, c.key);
        ASSERT_NE(line, 0u);
        // Each case changes one item of its key's first line in the prepared file and reads the
        // result.
        const std::string message =
            stop_message(current, line, with_item(current[line - 1], c.item, c.value));
        // An empty range marks a value that must read, with no message at all.
        if (*c.range == '\0') {
            EXPECT_EQ(message, "");
            continue;
        }
        // How the item itself is named is the table of the test above; here
        // the range and the place.
        EXPECT_NE(message.find("が範囲(" + std::string(c.range) + ")を外れています ("),
                  std::string::npos)
            << message;
        // The place must name the key, the item number and the key's file line, in the message's
        // own words.
        EXPECT_NE(message.find("CAL_FILE.DAT " + std::string(c.key) + " " + std::to_string(c.item) +
                               "番目、" + std::to_string(line) + "行目)."),
                  std::string::npos)
            << message;
    }
}

// λ1 of 0 takes the whole wave pressure away: refused where Goda's waves are
// studied, read where the construction stage is not (the front end writes 0
// there, and so does the installed default).
TEST(InputFile, AGodaReductionRateOfZeroIsRefusedOnlyWhereTheWavesAreStudied) {
    std::vector<std::string> lines = front_end_lines(true);
    const std::size_t wavsw = line_of(lines, "wavsw");
    const std::size_t swdat = line_of(lines, "swdat");
    lines[wavsw - 1] = with_item(lines[wavsw - 1], 3, "0");
    // stop_message changes its own copy, so lines keeps the swdat line with item 13 at 3.
    EXPECT_EQ(stop_message(lines, swdat, with_item(lines[swdat - 1], 13, "1")), "");
    EXPECT_EQ(stop_message(lines, swdat, with_item(lines[swdat - 1], 13, "2")),
              "(ERROR)-波圧の低減率 λ1 0.00 が範囲(0より大きく1以下)を外れています (施工時、"
              "CAL_FILE.DAT wavsw 3番目、4行目).");
    // Formula 2 and a breaking code of 0 on both tide rows leave λ1 as the only item that could
    // stop the read, and it is not weighed under formula 2.
    lines[wavsw - 1] = with_item(lines[wavsw - 1], 1, "2"); // Kuroda / Hiroi: no λ1
    for (const char* level : {"hhwl_", "hwl__"}) {
        const std::size_t row = line_of(lines, level);
        lines[row - 1] = with_item(lines[row - 1], 1, "0"); // the rows of that formula
    }
    // Putting swdat back as it stands just reads the changed file: under formula 2 and item 13 at
    // 3, a λ1 of 0 is read.
    EXPECT_EQ(stop_message(lines, swdat, lines[swdat - 1]), "");
}

// A key the file holds once, written on a second line, stops the program
// naming both lines, in every file and whatever the case of the key: read on,
// whichever line came last would decide the wall (a second "joken" with other
// surcharges gives another pile). Row keys add their rows.
TEST(InputFile, AKeyGivenOnceWrittenTwiceStopsNamingBothLines) {
    const std::vector<std::string> current = front_end_lines(true);
    const std::size_t joken = line_of(current, "joken");
    std::vector<std::string> lines = current;
    lines.push_back(with_item(with_item(current[joken - 1], 12, "30"), 13, "15"));
    EXPECT_EQ(stop_message(lines, lines.size(), lines.back()),
              "(ERROR)-CAL_FILE.DATの入力データの(joken)の行は1行だけのはずが、5行目と30行目の2行に"
              "あります.");
    // The second line before the first: still both named, in file order.
    lines = current;
    lines.insert(lines.begin() + 1, "JOKEN" + current[joken - 1].substr(5));
    EXPECT_EQ(stop_message(lines, 2, lines[1]),
              "(ERROR)-CAL_FILE.DATの入力データの(joken)の行は1行だけのはずが、2行目と6行目の2行に"
              "あります.");

    // Every line of both files is appended once more at the end. The key is the text before the
    // first comma.
    for (const bool of_current_release : {true, false}) {
        const std::vector<std::string> file = front_end_lines(of_current_release);
        for (std::size_t k = 0; k < file.size(); ++k) {
            const std::string key = file[k].substr(0, file[k].find(','));
            SCOPED_TRACE(key + (of_current_release ? " current" : " earlier"));
            std::vector<std::string> twice = file;
            twice.push_back(file[k]);
            const std::string message = stop_message(twice, twice.size(), twice.back());
            // A row key may still stop for another reason, such as its rows out of order, so only
            // the absence of the once-only text is checked.
            if (is_row_key(key)) {
                // A row line written twice is a second row (which may break
                // the order of the rows, not the once-only rule).
                EXPECT_EQ(message.find("1行だけ"), std::string::npos) << message;
                continue;
            }
            // Any other key must name its own line, k + 1, and the appended last line.
            EXPECT_NE(message.find("(" + key + ")の行は1行だけのはずが、" + std::to_string(k + 1) +
                                   "行目と" + std::to_string(twice.size()) + "行目の2行に"),
                      std::string::npos)
                << message;
        }
    }

    // Rows of a row key written on further lines are kept.
    lines = current;
    // A third land row with top -15 under row 2's -5, and a third surcharge zone starting at 20
    // where row 2 ends, so both tables stay in order and the file reads.
    lines.push_back("sdatu, -15 , 17 , 8 , 18 , 0 , 20 , 1.5 , 2 , 4 , 6000 ");
    lines.push_back("josai, 20 , 30 , 10 , 5 ");
    const InputRecord in = read_text(crlf_lines(lines));
    EXPECT_EQ(in.land_layer_count, 3);
    EXPECT_DOUBLE_EQ(in.land_layers[2].top, -15.0);
    EXPECT_EQ(in.surcharge_count, 3);
    EXPECT_DOUBLE_EQ(in.surcharges[2].start, 20.0);
}

// The line number of row n (from 1) of a key in the front end's lines.
std::size_t row_line_of(const std::vector<std::string>& lines, const std::string& key,
                        std::size_t row) {
    // Counts the matching lines down from row, so row 1 is the key's first line. A row of 0
    // matches no line and gives 0.
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind(key + ",", 0) == 0 && --row == 0) return k + 1;
    return 0;
}

// One change: key, item number as with_item counts it, new value, and the row for keys written on
// several lines.
struct ItemChange {
    const char* key;
    std::size_t item;
    const char* value;
    std::size_t row = 1; // for a row key, its row from 1
};

// The front end's file with the items changed.
std::vector<std::string> changed_lines(const std::vector<ItemChange>& changes) {
    // Changes are applied in order to one set of lines, so several changes to one line all stay. A
    // key not found fails the expectation and is skipped.
    std::vector<std::string> lines = front_end_lines(true);
    for (const ItemChange& change : changes) {
        const std::size_t line = row_line_of(lines, change.key, change.row);
        EXPECT_NE(line, 0u) << change.key;
        if (line == 0) continue;
        lines[line - 1] = with_item(lines[line - 1], change.item, change.value);
    }
    return lines;
}

// Items that contradict one another are refused naming both items by their
// captions and values, then one place where they share screen, key and
// line, else both places. Values that mean "not given" (a level or a stage
// not studied, no maximum wave where breaking does not influence it) are not
// weighed.
TEST(InputFile, ItemsThatContradictEachOtherStopTheProgram) {
    // Worked numbers: an L.W.L. of 1.85 over the H.W.L. of 1.80; an H.W.L. of 2.3 over tjkn1's
    // H.H.W.L. of 2.2, read when that level is not examined (wavsw item 4 at 2) or swdat item 13
    // is 1; a seabed of 3.51 over the crown of 3.50; an Hmax of 30 beyond twice an H1/3 of 1.2.
    struct Case {
        const char* name;
        std::vector<ItemChange> changes;
        const char* message; // empty: read
    };
    const Case cases[] = {
        {"L.W.L. above the H.W.L.",
         {{"joken", 2, "1.85"}},
         "(ERROR)-Ｌ．Ｗ．Ｌ． 1.85 は Ｈ．Ｗ．Ｌ． 1.80 以下でなければなりません (基本条件、"
         "CAL_FILE.DAT joken 2番目・1番目、5行目)."},
        {"H.W.L. above the H.H.W.L. examined",
         {{"joken", 1, "2.3"}},
         "(ERROR)-Ｈ．Ｗ．Ｌ． 2.30 は Ｈ．Ｈ．Ｗ．Ｌ． 2.20 以下でなければなりません (基本条件、"
         "CAL_FILE.DAT joken 1番目、5行目／基本条件、CAL_FILE.DAT tjkn1 1番目、6行目)."},
        {"H.W.L. above an H.H.W.L. not examined", {{"joken", 1, "2.3"}, {"wavsw", 4, "2"}}, ""},
        {"H.W.L. above an H.H.W.L. of a construction stage not studied",
         {{"joken", 1, "2.3"}, {"swdat", 13, "1"}},
         ""},
        {"seabed above the crown",
         {{"joken", 6, "3.51"}},
         "(ERROR)-設計海底面高 完成時 3.51 は 陸側土層 層上限の標高 3.50 以下でなければなりません "
         "(基本条件、CAL_FILE.DAT joken 6番目、5行目／土層、CAL_FILE.DAT joken 5番目、5行目)."},
        {"seabeds at -30 below a crown of +5.5",
         {{"joken", 5, "5.5"},
          {"tjkn1", 3, "5.5"},
          {"joken", 6, "-30"},
          {"tjkn1", 10, "-12"},
          {"joken", 8, "-45"},
          {"joken", 7, "-40"}},
         ""},
        {"layers out of order",
         {{"sdatu", 1, "4", 2}},
         "(ERROR)-陸側土層 No.2 層上限の標高 4.00 は 陸側土層 No.1 層上限の標高 3.50 "
         "未満でなければなりま"
         "せん (土層、CAL_FILE.DAT sdatu 1番目、18行目／土層、CAL_FILE.DAT sdatu 1番目、17行目)."},
        {"maximum wave below the significant one where breaking influences it",
         {{"hhwl_", 3, "3.49"}},
         "(ERROR)-Ｈ．Ｈ．Ｗ．Ｌ． 波高 Ｈmax 3.49 は Ｈ．Ｈ．Ｗ．Ｌ． 有義波高 Ｈ1/3 3.50 以上でな"
         "ければなりません (施工時、CAL_FILE.DAT hhwl_ 3番目・2番目、24行目)."},
        {"maximum wave given below the significant one",
         {{"hwl__", 3, "2.9"}},
         "(ERROR)-Ｈ．Ｗ．Ｌ． 波高 Ｈmax 2.90 は Ｈ．Ｗ．Ｌ． 有義波高 Ｈ1/3 3.00 以上でなければな"
         "りません (施工時、CAL_FILE.DAT hwl__ 3番目・2番目、25行目)."},
        {"a wall friction beyond the friction angle",
         {{"add_1", 1, "35"}},
         "(ERROR)-壁面摩擦角 主働 常時 35.0 は 陸側土層 No.1 内部摩擦角 30.0 "
         "の±の範囲内でなければな"
         "りません (基本条件、CAL_FILE.DAT add_1 1番目、29行目／土層、CAL_FILE.DAT sdatu 5番目、"
         "17行目)."},
        {"a maximum wave no record holds",
         {{"hhwl_", 2, "1.2"}, {"hhwl_", 3, "30"}},
         "(ERROR)-Ｈ．Ｈ．Ｗ．Ｌ． 波高 Ｈmax 30.00 は Ｈ．Ｈ．Ｗ．Ｌ． 有義波高 Ｈ1/3 1.20 の2倍以"
         "下でなければなりません (施工時、CAL_FILE.DAT hhwl_ 3番目・2番目、24行目)."},
        {"no maximum wave where breaking does not influence it", {{"hwl__", 3, "0"}}, ""},
        {"an 8 m wave of 14 s",
         {{"hhwl_", 2, "8"}, {"hhwl_", 3, "14.4"}, {"hhwl_", 5, "14"}, {"hhwl_", 6, "110"}},
         ""},
        {"Kuroda / Hiroi: the design height may lie below H1/3",
         {{"hhwl_", 3, "3"}, {"wavsw", 1, "2"}, {"hhwl_", 1, "0"}, {"hwl__", 1, "0"}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = changed_lines(c.changes);
        EXPECT_EQ(stop_message(lines, 1, lines[0]), c.message);
    }
}

// Every relation between items, one at a time: what no quay, soil or sea can
// have is refused naming both items (caption, row as the screen numbers it,
// value); the near cases a site can have are read. The file of the front end
// studies both stages with both completed cases, a multi-layer method, an
// embankment, Goda's waves of the H.H.W.L. and the H.W.L.
TEST(InputFile, RelationsBetweenItemsRefuseWhatNoSiteHas) {
    // A case lists its changes and two fragments of the expected message, or two nullptrs where
    // the file must read.
    struct Case {
        const char* name;
        std::vector<ItemChange> changes;
        const char* first;  // the first item named with its value; nullptr: read
        const char* second; // the second one
    };
    // The file's values set these bounds. H.W.L. and H.H.W.L. may be at most the crown 3.5 plus 4
    // m, so 7.6 is refused and 7.5 read. The L.W.L. must be at least the H.W.L. 1.8 less 16 m, so
    // -30.2 is refused and -4.2 read. A force height may be at most the coping 4.0 plus 5 m, so
    // 9.01 is refused. The front ground must be at least -9 less 5 m, so -36 is refused and -13
    // read.
    const Case cases[] = {
        // Real sites whose studied calculation none of the items refused
        // enters.
        {"a river wall in a subsided area: ground +0.50, H.W.L. +2.10, R.W.L. given",
         {{"swdat", 13, "1"},
          {"joken", 1, "2.1"},
          {"joken", 3, "0"},
          {"joken", 4, "0.3"},
          {"joken", 5, "0.5"},
          {"sdatu", 1, "0.5"},
          {"tjkn1", 3, "2.6"},
          {"tjkn1", 4, "2.4"}},
         nullptr,
         nullptr},
        {"a flood revetment: H.W.L. +5.00 over a crown of +2.00, R.W.L. given",
         {{"swdat", 13, "1"},
          {"joken", 1, "5"},
          {"joken", 3, "0"},
          {"joken", 4, "1.5"},
          {"joken", 5, "2"},
          {"sdatu", 1, "2"},
          {"tjkn1", 3, "6"},
          {"tjkn1", 4, "5.8"}},
         nullptr,
         nullptr},
        {"a construction stage alone with the completed seabed left at 0",
         {{"swdat", 13, "2"}, {"joken", 6, "0"}},
         nullptr,
         nullptr},
        // Levels.
        {"a crown under the H.W.L., the R.W.L. under the crown",
         {{"joken", 5, "1.7"}},
         nullptr,
         nullptr},
        {"R.W.L. worked out over the crown",
         {{"joken", 5, "1.1"}, {"sdatu", 1, "1.1"}},
         "残留水位 1.20",
         "陸側土層 層上限の標高 1.10 以下"},
        {"an H.W.L. examined far over the crown",
         {{"joken", 1, "7.6"}, {"tjkn1", 1, "7.6"}},
         "Ｈ．Ｗ．Ｌ． 7.60",
         "陸側土層 層上限の標高 3.50 +4m以下"},
        {"the Ariake Sea's 6 m of tide", {{"joken", 2, "-4.2"}}, nullptr, nullptr},
        {"an L.W.L. 32 m under the H.W.L.",
         {{"joken", 2, "-30.2"}},
         "Ｌ．Ｗ．Ｌ． -30.20",
         "Ｈ．Ｗ．Ｌ． 1.80 -16m以上"},
        {"a coping 40 m over the ground",
         {{"tjkn1", 3, "40"}},
         "天端高 上部工 40.00",
         "陸側土層 層上限の標高 3.50 +10m以下"},
        {"a parapet 3 m over the ground", {{"tjkn1", 3, "6.5"}}, nullptr, nullptr},
        {"a pile head 40 m over the ground of a construction stage alone",
         {{"swdat", 13, "2"}, {"tjkn1", 4, "40"}},
         "天端高 矢板 40.00",
         "陸側土層 層上限の標高 3.50 +10m以下"},
        {"crown under the L.W.L. of a construction stage alone",
         {{"swdat", 13, "2"},
          {"wavsw", 6, "2"},
          {"wavsw", 8, "1"},
          {"joken", 2, "-0.5"},
          {"joken", 5, "-1"},
          {"tjkn1", 10, "-12"},
          {"joken", 6, "-12"}},
         "Ｌ．Ｗ．Ｌ． -0.50",
         "陸側土層 層上限の標高 -1.00"},
        {"an H.H.W.L. of +60 m",
         {{"tjkn1", 1, "60"}},
         "Ｈ．Ｈ．Ｗ．Ｌ． 60.00",
         "陸側土層 層上限の標高 3.50 +4m以下"},
        {"a storm tide over a low crown, its waves longer in the deeper water",
         {{"tjkn1", 1, "7.5"}, {"hhwl_", 6, "100"}},
         nullptr,
         nullptr},
        {"a user's level far over the crown",
         {{"tjkn1", 2, "8"}},
         "任意潮位 8.00",
         "陸側土層 層上限の標高 3.50"},
        {"R.W.L. given under the L.W.L.",
         {{"joken", 3, "0"}, {"joken", 4, "-0.5"}},
         "残留水位 -0.50",
         "Ｌ．Ｗ．Ｌ． 0.00 以上"},
        {"R.W.L. at the L.W.L.", {{"joken", 3, "0"}, {"joken", 4, "0"}}, nullptr, nullptr},
        {"R.W.L. given over the crown",
         {{"joken", 3, "0"}, {"joken", 4, "3.6"}},
         "残留水位 3.60",
         "陸側土層 層上限の標高 3.50 以下"},
        {"ground over the coping",
         {{"tjkn1", 3, "3.4"}, {"tjkn1", 4, "3"}},
         "陸側土層 層上限の標高 3.50",
         "天端高 上部工 3.40"},
        {"pile crown over the coping",
         {{"tjkn1", 4, "4.5"}},
         "天端高 矢板 4.50",
         "天端高 上部工 4.00"},
        {"pile crown at the coping", {{"tjkn1", 4, "4"}}, nullptr, nullptr},
        {"pile head under the construction seabed",
         {{"tjkn1", 4, "-9.5"}},
         "設計海底面高 施工時 -9.00",
         "天端高 矢板 -9.50 未満"},
        {"pile tip above the seabed",
         {{"joken", 7, "-9.5"}},
         "矢板の根入れ高 -9.50",
         "設計海底面高 完成時 -10.00 未満"},
        {"pile tip below the soil bottom",
         {{"joken", 7, "-31"}},
         "最終土層の下限高 -30.00",
         "矢板の根入れ高 -31.00"},
        {"pile tip of a method that takes none",
         {{"swdat", 2, "1"}, {"joken", 7, "0"}},
         nullptr,
         nullptr},
        {"sea-side layers out of order",
         {{"jdatu", 1, "-10"}, {"swdat", 2, "1"}},
         nullptr,
         nullptr},
        {"sea-side layers beginning under the seabed",
         {{"jdatu", 1, "-11"}},
         "海側土層 No.1 層上限の標高 -11.00",
         "設計海底面高 完成時 -10.00 以上"},
        {"soil bottom above the last layer",
         {{"swdat", 2, "1"}, {"joken", 8, "-5"}},
         "最終土層の下限高 -5.00",
         "陸側土層 No.2 層上限の標高 -5.00 未満"},
        {"fills out of order", {{"morid", 1, "3"}}, nullptr, nullptr},
        {"ground points running back to the wall",
         {{"tikei", 1, "12", 1}},
         "地表面形状 No.2 Ｘ座標 10.000",
         "地表面形状 No.1 Ｘ座標 12.000 以上"},
        {"a vertical step of the ground",
         {{"tikei", 1, "10", 1}, {"tikei", 2, "3.5", 1}},
         nullptr,
         nullptr},
        {"ground points of a straight ground",
         {{"tikei", 1, "12", 1}, {"swdat", 7, "1"}},
         nullptr,
         nullptr},
        {"a surcharge zone typed backwards",
         {{"josai", 1, "20", 2}, {"josai", 2, "5", 2}},
         "上載荷重 No.2 作用範囲 Xmin 20.00",
         "上載荷重 No.2 作用範囲 Xmax 5.00 以下"},
        {"surcharge zones overlapping on the embankment",
         {{"josai", 1, "4", 2}},
         "上載荷重 No.2 作用範囲 Xmin 4.00",
         "上載荷重 No.1 作用範囲 Xmax 5.00 以上"},
        {"a narrow zone", {{"josai", 2, "5.1", 2}}, nullptr, nullptr},
        {"a force far above the coping",
         {{"etcjo", 2, "9.01"}},
         "常時 No.1 作用高さ 9.010",
         "天端高 上部工 4.00 +5m以下"},
        {"a bollard's pull above the coping", {{"etcjo", 2, "4.5"}}, nullptr, nullptr},
        {"a force inside the ground under the seabed",
         {{"etcjo", 2, "-12"}},
         "常時 No.1 作用高さ -12.000",
         "設計海底面高 完成時 -10.00 以上"},
        {"a seismic force below the soil",
         {{"etcjs", 2, "-30.5"}},
         "地震時 No.1 作用高さ -30.500",
         "設計海底面高 完成時 -10.00 以上"},
        {"a force at the seabed", {{"etcjo", 2, "-10"}}, nullptr, nullptr},
        {"a normal force of a seismic study alone",
         {{"etcjo", 2, "-12"}, {"swdat", 6, "2"}},
         nullptr,
         nullptr},
        // Soils.
        {"wall friction at the friction angle", {{"add_1", 1, "30"}}, nullptr, nullptr},
        {"passive wall friction beyond a sea-side sand",
         {{"jdatu", 5, "30"}, {"add_1", 2, "-35"}},
         "壁面摩擦角 受働 常時 -35.0",
         "海側土層 No.1 内部摩擦角 30.0 の±の範囲内"},
        {"seismic wall friction beyond the land-side sand",
         {{"add_1", 3, "-31"}},
         "壁面摩擦角 主働 地震時 -31.0",
         "陸側土層 No.1 内部摩擦角 30.0"},
        {"seismic wall friction of the normal case alone",
         {{"add_1", 3, "-31"}, {"swdat", 6, "1"}},
         nullptr,
         nullptr},
        {"wall friction over clay", {{"add_1", 4, "-40"}}, nullptr, nullptr},
        {"wet weight above the saturated one",
         {{"sdatu", 2, "20.5"}},
         "陸側土層 No.1 単位体積重量 湿潤 20.500",
         "陸側土層 No.1 単位体積重量 飽和 20.000 以下"},
        {"wet weight at the saturated one", {{"sdatu", 2, "20"}}, nullptr, nullptr},
        {"a fill wetter than saturated",
         {{"morid", 2, "21"}},
         "盛土 No.1 湿潤 21.000",
         "盛土 No.1 飽和 20.000"},
        {"a soil lighter than water",
         {{"sdatu", 2, "0", 2}, {"sdatu", 3, "-2", 2}, {"sdatu", 4, "8", 2}},
         "陸側土層 No.2 単位体積重量 飽和 8.000",
         "土の水中重量に用いる水の単位体積重量 10.00 以上"},
        {"a sea-side soil lighter than water",
         {{"jdatu", 2, "0"}, {"jdatu", 3, "-1"}, {"jdatu", 4, "9"}},
         "海側土層 No.1 単位体積重量 飽和 9.000",
         "土の水中重量に用いる水の単位体積重量 10.00"},
        {"a peat of 10.0 under a site water of 10.1",
         {{"sdatu", 2, "0", 2}, {"sdatu", 3, "0", 2}, {"sdatu", 4, "10", 2}, {"neire", 10, "2"}},
         nullptr,
         nullptr},
        {"a peat of 10.0 under the general formula of the apparent coefficient",
         {{"sdatu", 2, "0", 2}, {"sdatu", 3, "0", 2}, {"sdatu", 4, "10", 2}},
         "陸側土層 No.2 単位体積重量 飽和 10.000",
         "土の水中重量に用いる水の単位体積重量 10.00 より大きい値"},
        {"a layer over the water weighing nothing",
         {{"sdatu", 2, "0"}},
         "陸側土層 No.1 単位体積重量 湿潤 0.000",
         "残留水位 1.20 より上にある層では0より大きい値"},
        {"a fill over the water weighing nothing",
         {{"morid", 2, "0"}},
         "盛土 No.1 湿潤 0.000",
         "残留水位 1.20 より上にある層では"},
        {"a layer wholly under water without a wet weight",
         {{"sdatu", 2, "0", 2}},
         nullptr,
         nullptr},
        {"a light soil",
         {{"sdatu", 2, "10", 2}, {"sdatu", 3, "1", 2}, {"sdatu", 4, "11", 2}},
         nullptr,
         nullptr},
        {"a light fill above the water",
         {{"morid", 2, "8"}, {"morid", 3, "-2"}, {"morid", 4, "8"}},
         nullptr,
         nullptr},
        // Seismic.
        {"apparent coefficient under the design one",
         {{"neire", 10, "0"}, {"neire", 11, "0.08"}},
         "見かけの震度 0.08",
         "設計震度 0.15 以上"},
        {"apparent coefficient at the design one",
         {{"neire", 10, "0"}, {"neire", 11, "0.15"}},
         nullptr,
         nullptr},
        {"apparent coefficient of the normal case alone",
         {{"neire", 10, "0"}, {"neire", 11, "0.08"}, {"swdat", 6, "1"}},
         nullptr,
         nullptr},
        {"a seismic case with no coefficient",
         {{"neire", 6, "0"}, {"neire", 7, "0"}},
         "設計震度 0.00",
         "常時・地震時検討 3 のとき0より大きい値"},
        {"no coefficient for a normal case alone",
         {{"neire", 6, "0"}, {"neire", 7, "0"}, {"swdat", 6, "1"}},
         nullptr,
         nullptr},
        {"a coefficient unlike the product of its factors",
         {{"neire", 6, "0.05"}},
         "設計震度 0.05",
         "地域別震度×地盤種別係数×重要度係数 0.150 を丸めた値"},
        {"the product rounded to 0.05",
         {{"neire", 7, "0.18"}, {"neire", 6, "0.2"}},
         nullptr,
         nullptr},
        {"a coefficient given beside other factors",
         {{"neire", 6, "0.05"}, {"neire", 5, "0"}},
         nullptr,
         nullptr},
        // The pile.
        {"an allowable stress over the yield of SY295",
         {{"joken", 16, "1"}, {"joken", 18, "1"}, {"tjkn1", 7, "390"}},
         "矢板の許容応力度 常時 390.0",
         "材質の降伏点 295.0 以下"},
        {"SY390 at its yield", {{"joken", 16, "1"}, {"tjkn1", 8, "390"}}, nullptr, nullptr},
        {"a steel pipe over the yield of SKY490",
         {{"tjkn1", 9, "330"}},
         "矢板の許容応力度 施工時 330.0",
         "材質の降伏点 315.0"},
        {"an allowable stress of a concrete pile",
         {{"joken", 16, "6"}, {"tjkn1", 7, "390"}},
         nullptr,
         nullptr},
        // The checks that decide the pile.
        {"no check deciding the pile",
         {{"swdat", 9, "0"}},
         "断面の決定方法 応力度 2",
         "断面の決定方法 変位量 2 と少なくとも一方が1"},
        {"the virtual-seabed reaction alone deciding the completed state's pile",
         {{"swdat", 9, "100"}},
         nullptr,
         nullptr},
        {"the reaction alone where the construction stage is studied alone",
         {{"swdat", 9, "100"}, {"swdat", 13, "2"}},
         "断面の決定方法 応力度 2",
         "断面の決定方法 変位量 2 と少なくとも一方が1"},
        {"the ring stress of a steel pipe alone deciding it",
         {{"swdat", 9, "0"}, {"nir_t", 2, "1"}},
         nullptr,
         nullptr},
        {"the ring stress of a concrete pile",
         {{"swdat", 9, "0"}, {"nir_t", 2, "1"}, {"joken", 16, "6"}},
         "断面の決定方法 応力度 2",
         "断面の決定方法 変位量 2"},
        {"the stress alone deciding it", {{"swdat", 9, "1"}}, nullptr, nullptr},
        // Waves.
        {"a ground in front 27 m under the construction seabed",
         {{"wlvl_", 4, "-36"}},
         "ｈ：構造物前面における地盤高 -36.00",
         "設計海底面高 施工時 -9.00 -5m以上"},
        {"a mound crown 30 m under the construction seabed",
         {{"wlvl_", 2, "-39"}},
         "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高 -39.00",
         "設計海底面高 施工時 -9.00"},
        {"a berth pocket 4 m deep", {{"wlvl_", 4, "-13"}}, nullptr, nullptr},
        {"a wave length of 3 m for a 5 s period",
         {{"hhwl_", 5, "5"}, {"hhwl_", 6, "3"}},
         "Ｈ．Ｈ．Ｗ．Ｌ． 波長 Ｌ 3.00",
         "Ｈ．Ｈ．Ｗ．Ｌ． 周期 Ｔ と水深から求めた波長"},
        {"a wave length over the deep-water length",
         {{"hwl__", 6, "130"}},
         "Ｈ．Ｗ．Ｌ． 波長 Ｌ 130.00",
         "Ｈ．Ｗ．Ｌ． 周期 Ｔ 9.00 の深海波長"},
        {"a swell of 25 s", {{"hhwl_", 5, "25"}, {"hhwl_", 6, "900"}}, nullptr, nullptr},
        {"the deep-water length itself", {{"hwl__", 6, "126.34"}}, nullptr, nullptr},
        {"a wave length of a level not examined",
         {{"hwl__", 6, "130"}, {"wavsw", 6, "2"}},
         nullptr,
         nullptr},
        // Waves.
        {"Hmax twice H1/3", {{"hhwl_", 3, "7"}}, nullptr, nullptr},
        {"Hmax without H1/3",
         {{"hhwl_", 2, "0"}, {"hhwl_", 3, "5"}},
         "Ｈ．Ｈ．Ｗ．Ｌ． 波高 Ｈmax 5.00",
         "Ｈ．Ｈ．Ｗ．Ｌ． 有義波高 Ｈ1/3 0.00 の2倍以下"},
        {"a given Hmax beyond twice H1/3",
         {{"hwl__", 3, "6.1"}},
         "Ｈ．Ｗ．Ｌ． 波高 Ｈmax 6.10",
         "Ｈ．Ｗ．Ｌ． 有義波高 Ｈ1/3 3.00"},
        {"waves of a level not examined",
         {{"hwl__", 3, "6.1"}, {"wavsw", 6, "2"}},
         nullptr,
         nullptr},
        {"a breaking code of the other formula",
         {{"hhwl_", 1, "0"}},
         "Ｈ．Ｈ．Ｗ．Ｌ． 砕波の影響 0",
         "波圧算定式 1 に合う値"},
        {"a Kuroda / Hiroi row with a Goda code",
         {{"wavsw", 1, "2"}, {"hwl__", 1, "0"}},
         "Ｈ．Ｈ．Ｗ．Ｌ． 砕波の影響 2",
         "波圧算定式 2"},
    };
    // More worked numbers: 0.18 × 1 × 1 rounded to 0.05 is 0.2, read, while 0.05 differs from
    // 0.150. An Hmax of 7 is twice the H1/3 of 3.5, read; 6.1 over twice 3.0 is refused. For T = 9
    // s, g·T²/(2π) with g = 9.8 is 126.34, read, and 130 is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = changed_lines(c.changes);
        const std::string message = stop_message(lines, 1, lines[0]);
        if (c.first == nullptr) {
            EXPECT_EQ(message, "");
            continue;
        }
        // A prefix test: the message must begin with the error mark, the first item's caption and
        // value, and " は ". The second item, its value and its bound follow a later " は ".
        EXPECT_EQ(message.rfind(std::string("(ERROR)-") + c.first + " は ", 0), 0u) << message;
        EXPECT_NE(message.find(std::string(" は ") + c.second), std::string::npos) << message;
    }
}

// Young's modulus is judged as a whole, coefficient times ten to the power:
// the bench's 2.0 x 10^5 kN/mm2 (a thousand times steel) is refused, steel
// written with another power of ten is read, 1 kN/mm2 (softer than any
// concrete) is refused, and a coefficient of 0 takes the pile's own modulus
// whatever the power.
TEST(InputFile, YoungsModulusIsJudgedAsAWhole) {
    const std::vector<std::string> current = front_end_lines(true);
    const std::size_t line = line_of(current, "tjkn1");
    // Refused as the modulus, in the range of a modulus given, whatever the
    // coefficient's own range: 200,000 typed in the coefficient's box for 200
    // among them.
    const auto refused = [](const char* modulus) {
        // The modulus refused as typed, named at item 11, the coefficient's place.
        return "(ERROR)-ヤング係数 " + std::string(modulus) +
               " が範囲(20以上300以下)を外れています (矢板、CAL_FILE.DAT tjkn1 11番目、6行目).";
    };
    // The values as given: the coefficient alone where the power is 0, else
    // with its power on the power's item; a power with a fraction is no
    // power of ten of a typed modulus.
    const auto with_power = [](const char* given) {
        // The value named with its power, at item 12, the exponent's place.
        return "(ERROR)-ヤング係数 " + std::string(given) +
               " が範囲(20以上300以下)を外れています (矢板、CAL_FILE.DAT tjkn1 12番目、6行目).";
    };
    // Worked cases: 2.0 × 10^2 and 2000 × 10^-1 are both 200 and read, while 2.0 × 10^5 is 200000
    // and refused. 20 and 300 are read at the bounds; 19.9 and 300.5 are refused. A coefficient of
    // 0 reads with any power. The exponent 1e9 is whole and printed in all its digits; 2.5 is
    // refused as no whole number.
    const std::vector<std::tuple<const char*, const char*, std::string>> cases = {
        {"2.0", "5", with_power("2.0×10^5")},
        {"300.5", "0", refused("300.5")},
        {"200000", "0", refused("200000.0")},
        {"2", "1e9", with_power("2.0×10^1000000000")},
        {"1", "0", refused("1.0")},
        {"19.9", "0", refused("19.9")},
        {"2", "2.5",
         "(ERROR)-ヤング係数の指数 2.5 は整数でなければなりません (矢板、CAL_FILE.DAT tjkn1 "
         "12番目、"
         "6行目)."},
        {"2.0", "2", ""},
        {"2000", "-1", ""},
        {"0", "9", ""},
        {"300", "0", ""},
        {"20", "0", ""},
    };
    for (const auto& [coefficient, exponent, message] : cases) {
        SCOPED_TRACE(std::string(coefficient) + " x 10^" + exponent);
        const std::string text =
            with_item(with_item(current[line - 1], 11, coefficient), 12, exponent);
        EXPECT_EQ(stop_message(current, line, text), message);
    }
}

// Every code item of the calculation input is read against its list: a value
// outside it is refused naming the item's box and screen, the value, the
// list in ascending order, and the file, key, item and line. The cases of
// the completed state also take 0 (the front end's value when no case box
// is ticked), as the two yes-or-no switches of "nir_t" do (their value
// without the line).
TEST(InputFile, CodesOutsideTheirListStopTheProgram) {
    struct Case {
        const char* key;
        std::size_t item;
        const char* value;
        const char* list; // empty: read
        const char* caption;
        const char* page;
    };
    // The screen names the messages print after the value, in the place part.
    constexpr const char* kBasic = "基本条件";
    constexpr const char* kCompleted = "完成時";
    constexpr const char* kConstruction = "施工時";
    constexpr const char* kPile = "矢板";
    constexpr const char* kSoil = "土層";
    // An empty list marks a value that reads: 0 for swdat items 6 and 13 and for nir_t item 2. The
    // value appears in the message as written in the line, as 1e+300 does.
    const Case cases[] = {
        {"swdat", 1, "4", "1,2,3", "設計基準", kBasic},
        {"swdat", 2, "6", "1,2,3,4,5", "根入れ部の計算方法", kBasic},
        {"swdat", 3, "0", "1,2", "断面の決定方法 応力度", kBasic},
        {"swdat", 4, "3", "1,2", "断面の決定方法 変位量", kBasic},
        {"swdat", 5, "0", "1,2", "仮想海底面反力", kBasic},
        {"swdat", 6, "7", "0,1,2,3", "常時・地震時検討", kCompleted},
        {"swdat", 6, "0", "", "", ""},
        {"swdat", 7, "3", "1,2", "地表面形状", kCompleted},
        {"swdat", 8, "0", "1,2", "荷重計算方法", kCompleted},
        {"swdat", 9, "12", "0,1,10,11,100,101,110,111", "断面の決定方法", kBasic},
        {"swdat", 10, "3", "1,2", "震度の取り扱い Ｒ．Ｗ．Ｌ．位置", kCompleted},
        {"swdat", 11, "0", "1,2", "粘性土の取り扱い 土圧強度式", kCompleted},
        {"swdat", 12, "3", "1,2", "粘性土の取り扱い 土圧計算方法", kCompleted},
        {"swdat", 13, "4", "0,1,2,3", "完成時・施工時検討", kBasic},
        {"swdat", 13, "0", "", "", ""},
        {"swdat", 14, "3", "1,2", "震度の取り扱い Ｌ．Ｗ．Ｌ．位置", kCompleted},
        {"wavsw", 1, "3", "1,2", "波圧算定式", kConstruction},
        {"wavsw", 2, "0", "1,2", "消波工の有無", kConstruction},
        {"wavsw", 4, "0", "1,2", "検討レベル 検討 Ｈ．Ｈ．Ｗ．Ｌ．", kConstruction},
        {"wavsw", 11, "3", "1,2", "検討レベル 作図 任意潮位", kConstruction},
        {"joken", 3, "3", "0,1,2", "残留水位", kBasic},
        {"joken", 16, "8", "1,2,3,4,5,6,7", "矢板形式", kPile},
        {"joken", 17, "7", "1,2,3", "Ｕ型矢板", kPile},
        {"joken", 17, "0", "1,2,3", "Ｕ型矢板", kPile},
        {"joken", 18, "3", "1,2", "材質", kPile},
        {"neire", 1, "3", "1,2", "海側 Ｃ型地盤、Ｓ型地盤", kSoil},
        {"neire", 5, "2", "0,1", "設計震度", kCompleted},
        {"neire", 10, "7", "0,1,2,3", "見かけの震度", kCompleted},
        {"neire", 10, "-1", "0,1,2,3", "見かけの震度", kCompleted},
        {"neire", 12, "0", "1,2", "陸側 Ｃ型地盤、Ｓ型地盤", kSoil},
        {"fsyok", 13, "2", "0,1", "腐食後断面検討SW", kPile},
        {"sdatu", 8, "5", "1,2,3,4", "陸側土層 No.1 横抵抗定数、地盤反力係数", kSoil},
        {"wlvl_", 1, "3", "1,2", "波長・波圧計算用水深", kConstruction},
        {"wlvl_", 5, "0", "1,2", "ｈｂ：有義波高の５倍離れた地点の地盤高", kConstruction},
        {"hhwl_", 1, "3", "0,1,2", "砕波影響", kConstruction},
        {"hhwl_", 4, "0", "1,2", "波長", kConstruction},
        {"nir_t", 1, "3", "0,1,2", "動水圧作用SW", kCompleted},
        {"nir_t", 2, "-1", "0,1,2", "二次応力の検討", kPile},
        {"nir_t", 2, "0", "", "", ""},
        {"nir_t", 5, "2", "0,1", "(常時)粘性土土圧強度式", kCompleted},
        {"nir_t", 6, "2", "0,1", "√内が負の値の場合、岡部式を用いる", kCompleted},
        {"wav_t", 1, "2", "0,1", "静水圧考慮SW", kConstruction},
        {"wav_t", 1, "1e+300", "0,1", "静水圧考慮SW", kConstruction},
    };
    const std::vector<std::string> current = front_end_lines(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " item " + std::to_string(c.item) + " " + c.value);
        const std::size_t line = line_of(current, c.key);
        ASSERT_NE(line, 0u);
        // The expected text is built from the case's caption, value, list and page, and from the
        // key, the item and the key's file line.
        const std::string expected =
            *c.list == '\0'
                ? ""
                : "(ERROR)-" + std::string(c.caption) + " " + c.value + " は " + c.list +
                      " のいずれかでなければなりません (" + c.page + "、CAL_FILE.DAT " + c.key +
                      " " + std::to_string(c.item) + "番目、" + std::to_string(line) + "行目).";
        EXPECT_EQ(stop_message(current, line, with_item(current[line - 1], c.item, c.value)),
                  expected);
    }
}

// An empty name and "New_Data" both read TVNDATA.DEF in place of a data file.
TEST(InputFile, EmptyNameOrNewDataReadsTheInstalledDefaultWall) {
    for (const char* name : {"", "New_Data"}) {
        SCOPED_TRACE(name);
        ProgramFolder folder(false);
        test::CurrentFolder here(folder);
        // This file has no versi line, and its sdatu row has a submerged weight of 3, not 14 less
        // 10, yet it reads.
        folder.write("TVNDATA.DEF", "joken,2,1,1,4,5.5,-10,-20,-30,0,0,10.1,0,0,5,5,1,1,1\r\n"
                                    "sdatu,1,2,3,14,5,6,7,2,9,10\r\n");
        InputRecord in;
        in.swdat.decision_code = 11; // reset to its default first
        in.land_layer_count = 3;     // counted afresh
        // read_input is called here without reset or defaults; the expectations below show that
        // both happen within this read.
        read_input(in, name);
        EXPECT_EQ(in.swdat.decision_code, 111);
        EXPECT_DOUBLE_EQ(in.joken.ground_crown, 5.5);
        // The one sdatu line gives one row, however many rows the record held before.
        EXPECT_EQ(in.land_layer_count, 1);
        EXPECT_DOUBLE_EQ(in.tjkn1.pile_crown, 5.5); // no tjkn1 line: filled from joken

        // std::remove takes the name relative to the current directory. The read that fails next
        // shows the file removed was the one written above.
        std::remove("TVNDATA.DEF");
        testing::internal::CaptureStderr();
        EXPECT_THROW(read_input(in, name), ProgramStop);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "エラー: (ERROR)-データファイル(TVNDATA.DEF)がオープンできません.\n");
    }
}

TEST(InputFile, WrittenFileReadsBackAndCarriesSubmergedWeightAsSaturatedLessTen) {
    // Read from the front end's file, then changed where the writer must show its own rules.
    InputRecord in = read_text(front_end_file(true));
    in.land_layers[0].submerged_weight = 123.0; // ignored by the writer
    // The writer derives the submerged weight from the saturated one: 19 less 10 gives the 9.000
    // in the line checked below.
    in.land_layers[0].saturated_weight = 19.0;
    // 25 ids, from 200 to 224, one more than a tyait line holds.
    in.catalogue_piles.count = 25;
    for (int i = 0; i < 25; ++i)
        in.catalogue_piles.ids[i] = 200 + i;
    // Quotes and commas inside texts must not shift the items after them.
    in.title = "Quay \"A\", 2";
    // A text of two quotes, F, a comma and 1.
    in.forces_normal[0].name = "\"\"F,1";

    ProgramFolder folder(false);
    // write_input returns 0 when written and adds .CAL to the name given.
    ASSERT_EQ(write_input(in, folder.file("OUT")), 0);
    // The L.W.L. row is left out, since its examine switch, from the third pair of wavsw, is 2.
    const std::string text = folder.read("OUT.CAL");
    // Each item is written with its own fixed digits and no blanks: 3.50 for the top, three
    // decimals for the weights, one for the friction angle, none for the option.
    EXPECT_NE(text.find("\r\nsdatu,3.50,18.000,9.000,19.000,30.0,0.000,0.000,1,0.0,3000.0\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\ntyait,224\r\n"), std::string::npos); // 25 ids: lines of 24 and 1
    EXPECT_EQ(text.find("lwl__"), std::string::npos);             // not examined
    // The title opens the file, with each quote doubled, so the comma inside the quotes stays part
    // of the text.
    EXPECT_EQ(text.rfind("gyonm,\"Quay \"\"A\"\", 2\"\r\n", 0), 0u);

    // The written file is read back into a fresh record, with no reset or defaults called first.
    InputRecord back;
    read_input(back, folder.file("OUT.CAL"));
    EXPECT_EQ(back.title, in.title);
    EXPECT_EQ(back.catalogue_piles.count, 25);
    // The 123 set above never reaches the file: 9.0, the saturated 19 less 10, comes back.
    EXPECT_DOUBLE_EQ(back.land_layers[0].submerged_weight, 9.0);
    EXPECT_DOUBLE_EQ(back.joken.embedment_level, -20.5);
    EXPECT_DOUBLE_EQ(back.tide_levels[kTideHwl].wave_length, 70.25);
    EXPECT_EQ(back.forces_normal[0].name, in.forces_normal[0].name);
    EXPECT_DOUBLE_EQ(back.forces_normal[0].force, in.forces_normal[0].force);
    EXPECT_EQ(to_file_value(back.wavsw.draw[1]), 2);
    EXPECT_DOUBLE_EQ(back.tjkn1.allow_stress_seismic, 270.0);

    // A folder that does not exist gives 1 in place of 0.
    EXPECT_EQ(write_input(in, folder.file("no/such/folder/OUT")), 1);
}

TEST(InputFile, ValuesOfEveryMagnitudeAreWrittenWhole) {
    // The largest lateral constant is written in all its digits; a cut
    // figure would read back as a number of another magnitude.
    InputRecord in = read_text(front_end_file(true));
    // kSubgradeCoefficient.high is the upper bound of the lateral constant's range; it must come
    // back equal after writing and reading.
    in.land_layers[0].kh = kSubgradeCoefficient.high;
    ProgramFolder folder(false);
    ASSERT_EQ(write_input(in, folder.file("OUT")), 0);
    InputRecord back;
    read_input(back, folder.file("OUT.CAL"));
    EXPECT_DOUBLE_EQ(back.land_layers[0].kh, kSubgradeCoefficient.high);
}

} // namespace
} // namespace wtn

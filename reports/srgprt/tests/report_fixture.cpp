/*
 * Builds test inputs for the wave report and runs it: a sample H.W.L. Goda block, a Kuroda-Hiroi
 * variant of it, and a fixture holding a quay's input, its conditions and the blocks. run_report
 * writes the input file and appends keys to it, then writes the run info and, as the fixture's
 * flags ask, the switch, customisation, condition and wave data files. It then calls
 * wave_report_main and keeps its stop text. lines_of and has_line let tests look for whole CR LF
 * lines of that text.
 */
#include "report_fixture.h"

#include "cp932_codec.h"
#include "current_folder.h"
#include "file_io.h"
#include "fixed_run_stamp.h"
#include "format_values.h"
#include "input_file.h"
#include "input_file_writer.h"
#include "run_info.h"
#include "stop_capture.h"
#include "tide_level_yes_no.h"
#include "wave_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace wtn::test {

WaveBlock hwl_goda_block() {
    WaveBlock b;
    b.tide_level = kTideHwl;
    b.formula = WaveFormula::Goda;
    // The rows below hang together: each diagram row starts at the value the row before ends on
    // (27.436, 32.569, 22.798), and in each force row the last value is the seventh times the
    // fourth (13.718 × 10.667 = 146.330).
    b.common = {4.23, 2.35, 2.0, 10.0, 8.0, 8.0, 0.0, 60.0, 10.1};
    b.goda = {11.0, 6.345, 32.569, 20.36, 22.798, 0.737, 0.025, 3.783, 0.025, 0, 0.7};
    WaveDiagram& d = b.diagram;
    d.count = 4;
    d.rows[0] = {-1, 8.345, 5.345, 0.0, 27.436};
    d.rows[1] = {1, 3.0, 1.0, 27.436, 32.569};
    d.rows[2] = {0, 2.0, 8.0, 32.569, 22.798};
    d.rows[3] = {-1, -6.0, 2.0, 22.798, 20.36};
    d.rows[4] = {0, -8.0, 0.0, 0.0, 0.0};
    d.wall_top_row = 1;
    d.h_dash_row = 3;
    d.first_loaded_row = 1;
    b.forces.count = 4;
    b.forces[0] = {1, 13.718, 2.5, 10.667, 27.436, 1.0, 13.718, 146.330};
    b.forces[1] = {0, 10.856, 2.667, 10.333, 32.569, 1.0, 16.284, 168.263};
    b.forces[2] = {1, 16.284, -2.0, 7.333, 32.569, 8.0, 130.276, 955.314};
    b.forces[3] = {0, 7.599, -3.333, 4.667, 22.798, 8.0, 91.192, 425.593};
    b.still = {0, 33.667, -4.667, 3.333, 101.0, 10.0, 505.0, 1683.165};
    // The resultant sums the forces and the still water: 251.470 + 505.0 = 756.470 and 1695.500 +
    // 1683.165 = 3378.665, and 3378.665 / 756.470 = 4.466.
    b.resultant = {251.470, 1695.500, 756.470, 3378.665, 4.466};
    return b;
}

// Same diagram and forces as the Goda block; only the formula and its parameters change, and the
// Goda values are cleared so none are left behind.
WaveBlock kuroda_hiroi_block(int breaking, int wide_angle) {
    WaveBlock b = hwl_goda_block();
    b.formula = WaveFormula::KurodaHiroi;
    b.goda = {};
    b.kuroda_hiroi = {breaking, wide_angle, 8.0, 30.3, 20.892, 10.642, 0.369};
    return b;
}

ReportFixture::ReportFixture() {
    // Counters are reset before the defaults are set, and the fields below then override those
    // defaults.
    reset_input_counters(input);
    set_input_defaults(input);
    input.version_number = 1;
    input.wavsw.lambda1 = 1.0;
    input.nir_t.lambda2 = 1.0;
    input.wavsw.examine = yes_no_codes({2, 1, 2, 2, 2});
    input.wavsw.draw = yes_no_codes({2, 1, 2, 2, 2});
    input.swdat.completed_cases = CompletedCases::NormalOnly;
    input.swdat.embedment_method = EmbedmentMethod::Chang;
    input.static_water = StaticWater::On;
    // A quay whose coping, pile head and ground behind stand at +3.00, a
    // metre over the H.W.L., on a seabed at -8.00 in both stages.
    input.joken.hwl = 2.0;
    input.joken.lwl = 0.0;
    input.joken.ground_crown = 3.0;
    input.joken.design_seabed = -8.0;
    input.joken.embedment_level = -20.0;
    input.joken.soil_bottom = -30.0;
    input.joken.water_weight = 10.1;
    // Where a test studies the seismic case, or the H.H.W.L.'s waves.
    input.neire.seismic_coefficient = 0.15;
    input.neire.apparent_coefficient = 0.3;
    input.tjkn1.hhwl = 2.5;
    input.tjkn1.pile_crown = 3.0;
    input.tjkn1.superstructure_crown = 3.0;
    input.tjkn1.construction_seabed = -8.0;
    input.land_layer_count = 2;
    input.land_layers[0] = {3.0, 18, 10, 20, 30, 0, 0, LayerKhOption::Given, 0, 3000};
    input.land_layers[1] = {-5, 17, 7, 17, 0, 20, 1.5, LayerKhOption::LinearInN, 0, 0};
    input.tide_levels[kTideHwl] = {
        BreakingInfluence::NotInfluenced, 2.35, 0.0, WaveLengthMethod::Given, 0.0, 60.0, 0.0};
    conditions.allowable_stress = {180.0, 270.0};
    conditions.allowable_displacement = {5.0, 7.5};
    conditions.corrosion_case = 0;
    conditions.has_layers = true;
    conditions.layer_start = 2;
    ForceLayerRow row;
    row.level = 3.0;
    // Four layer rows at +3.00, then the third moved to the -8.00 seabed and the fourth to the
    // -30.00 soil bottom.
    conditions.layers.assign(4, row);
    conditions.layers[2].level = -8.0;
    conditions.layers[2].resistance_option = 2;
    conditions.layers[2].n_value = 0.838;
    conditions.layers[2].kh = 1257.0;
    conditions.layers[3].level = -30.0;
    blocks = {hwl_goda_block()};
}

std::string wav_data_text(const std::vector<WaveBlock>& blocks) {
    char* data = nullptr;
    std::size_t size = 0;
    // open_memstream grows its own buffer; data and size hold the whole text only once fclose has
    // flushed it, so the copy comes after fclose and the buffer is freed after the copy. With no
    // blocks the text is empty.
    std::FILE* memory = open_memstream(&data, &size);
    for (const WaveBlock& b : blocks)
        write_wav_data_section(memory, b);
    std::fclose(memory);
    std::string text(data, size);
    std::free(data);
    return text;
}

ReportRun run_report(const ReportFixture& f) {
    ReportRun run;
    const ProgramFolder& folder = *run.folder;
    CurrentFolder here(folder);
    write_input(f.input, "CAL_FILE");
    // Renamed before the extra keys are appended in "ab" mode, so they follow the writer's lines
    // in the same file.
    std::filesystem::rename("CAL_FILE.CAL", "CAL_FILE.DAT");
    // Keys the older input writer does not know.
    {
        CFile file = open_file("CAL_FILE.DAT", "ab");
        write_values_line(file.get(), "versi,\"<2.00>\", %d ", f.input.version_number);
        write_values_line(file.get(), "caldt, 0 , 0 ");
        write_values_line(file.get(), "nir_t, 2 , 2 , 0 , %.6f , 0 , 0 ", f.input.nir_t.lambda2);
        write_values_line(file.get(), "wav_t, %d ", to_file_value(f.input.static_water));
        const WallFriction& a = f.input.add_1;
        write_values_line(file.get(), "add_1, %.6f , %.6f , %.6f , %.6f ", a.normal_active,
                          a.normal_passive, a.seismic_active, a.seismic_passive);
    }
    write_run_info(test::stamped_run("WAVE", "wave test"));
    // The switch file holds one value followed by CR LF.
    if (f.with_switch_file) folder.write("PRG_SW.DAT", std::to_string(f.system_switch) + "\r\n");
    if (f.with_customisation) {
        std::string text;
        for (int i = 0; i < 20; ++i)
            text += "1\r\n";
        folder.write("TVNCSTM.DAT", text);
    }
    if (f.with_sjoken) write_sjoken(f.conditions);
    if (f.with_wav_data)
        folder.write("WAV_DATA.PRN", f.wav_data_text ? *f.wav_data_text : wav_data_text(f.blocks));
    for (const std::string& name : f.blocking_folders)
        std::filesystem::create_directory(name);
    // The box text comes as UTF-8; the expectations are code page 932.
    run.stop = utf8_to_cp932(stop_text([] { wave_report_main(); }));
    return run;
}

// Splits at CR LF only: "a\r\n\r\nb" gives "a", "" and "b". A final CR LF adds no empty line, a
// lone LF stays inside its line, and empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A line counts only when it matches the whole of one line of the text.
bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines_of(text))
        if (l == line) return true;
    return false;
}

} // namespace wtn::test

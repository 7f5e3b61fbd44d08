/*
 * Tests the stability calculation's work files. The binary files NEIRE_CM.PRN, NEIRE_TL.PRN and
 * NEIRE.PRN are checked for byte counts, little-endian fields at fixed offsets, round trips
 * through their readers, and stops on short, damaged or out-of-range data. Filler drives the
 * image_fields_* visitors to give every field a distinct value, and same_blocks drives the same
 * visitors with a ByteWriter to compare two results by their byte images. Further tests cover the
 * CAL_NEI.DAT text and its fallbacks, the adoption check, the sizing of each case's work areas
 * from the tip and the division pitch, and the reset of counters and areas.
 */
#include "file_io.h"
#include "program_stop.h"
#include "result_images.h"
#include "stop_capture.h"
#include "work_files.h"
#include "work_folder.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace wtn {
namespace {

// Maps a file's method number to EmbedmentMethod, as in the probe tests.
constexpr EmbedmentMethod method_code(int file_value) {
    return from_file_value<EmbedmentMethod>(file_value);
}

using WorkFiles = test::InWorkFolder;

// Distinct values for every field, so a field written at the wrong place or
// read into the wrong member shows up.
struct Filler {
    // Reals count up from 0.5 in steps of 1.25, giving 0.5, 1.75, 3.0 and so on. Each is exact in
    // binary, so exact comparisons of read-back values hold.
    double next_real = 0.5;
    // Ints count up from 1, one per field, across all blocks visited with the same Filler.
    std::int32_t next_int = 1;
    void field(std::int32_t& v) { v = next_int++; }
    void field(double& v) {
        v = next_real;
        next_real += 1.25;
    }
    // Arrays are filled element by element in index order. Nested arrays recurse through this
    // overload down to their scalar fields.
    template <class T, std::size_t N> void field(std::array<T, N>& values) {
        for (T& v : values)
            field(v);
    }
    // Every text field gets the same value and reserved bytes are left alone. Only numbers are
    // distinct.
    void text(std::string& s, std::size_t) { s = "SP-IIIw"; }
    void reserved(std::size_t) {}
};

// The blocks are visited in the same order as in same_blocks, so the numbering runs on from one
// block into the next.
StabilityResults filled_results() {
    StabilityResults r;
    Filler f;
    image_fields_decided(f, r.decided);
    image_fields_case_result(f, r.case_results);
    image_fields_corrosion(f, r.corrosion);
    image_fields_design_values(f, r.design_values);
    image_fields_pipe_stress(f, r.pipe_stress);
    image_fields_level_solver(f, r.level_solver);
    image_fields_level_displacement(f, r.level_displacement);
    return r;
}

// Reads the whole file byte by byte up to EOF. A missing file is not handled here.
std::string file_bytes(const char* name) {
    CFile file = open_file(name, "rb");
    std::string bytes;
    int c = 0;
    while ((c = std::fgetc(file.get())) != EOF)
        bytes.push_back(static_cast<char>(c));
    return bytes;
}

// Opened with "wb", so the bytes land unchanged, including any CR or LF, and replace the whole
// file.
void put_bytes(const char* name, const std::string& bytes) {
    CFile file = open_file(name, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
}

// Bytes are assembled from the highest offset down, so the value is little-endian on any host. For
// example, 03 00 00 00 gives 3.
std::int32_t int_at(const std::string& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8U) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

// The eight bytes are built the same way and reinterpreted as a double with bit_cast. A NaN's or
// infinity's bits come through unchanged.
double real_at(const std::string& bytes, std::size_t offset) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8U) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return std::bit_cast<double>(v);
}

// The byte images are compared rather than the members, so every field the visitors cover is
// checked, in their order.
bool same_blocks(const StabilityResults& a, const StabilityResults& b) {
    auto image = [](const StabilityResults& r) {
        ByteWriter w;
        image_fields_decided(w, r.decided);
        image_fields_case_result(w, r.case_results);
        image_fields_corrosion(w, r.corrosion);
        image_fields_design_values(w, r.design_values);
        image_fields_pipe_stress(w, r.pipe_stress);
        image_fields_level_solver(w, r.level_solver);
        image_fields_level_displacement(w, r.level_displacement);
        return w.bytes();
    };
    return image(a) == image(b);
}

// The offsets below fix the layout: decided pile from 0, case results from 376, corrosion from
// 1472, design values from 1528 and pipe stress from 1656, ending at 1792.
TEST_F(WorkFiles, NeireCmIs1792LittleEndianBytesAtTheFixedOffsetsAndReadsBack) {
    StabilityResults written = filled_results();
    written.decided.name = "\x82\x72\x82\x6f\x81\x7c\x82\x68\x82\x68\x82\x68w"; // code page 932
    // The case flag is then checked at its offset as the int -1.
    written.corrosion.case_flag = kNoCorrosion;
    written.design_values.adopted = {2.5, 18.0};
    written.case_results.stress_ng[4][1][2] = 7;
    write_neire_cm(written);

    std::string bytes = file_bytes(kNeireCmFile);
    ASSERT_EQ(bytes.size(), 1792u);
    // DecidedPile: id at 0, name at 4 (NUL-ended), added flag at 368.
    EXPECT_EQ(int_at(bytes, 0), written.decided.id);
    EXPECT_EQ(std::string(bytes.data() + 4), written.decided.name);
    EXPECT_EQ(int_at(bytes, 368), written.decided.added);
    EXPECT_EQ(real_at(bytes, 40), written.decided.modulus[0]);
    EXPECT_EQ(real_at(bytes, 344 + 16), written.decided.stress_modulus[2]);
    // CaseResultBlock from 376: the last stress flag [4][1][2] ends the int block at 904.
    EXPECT_EQ(real_at(bytes, 376), written.case_results.stress[0][0][0]);
    // 376 + 900 is the last four bytes of the int block, which ends at 904.
    EXPECT_EQ(int_at(bytes, 376 + 900), 7);
    EXPECT_EQ(int_at(bytes, 376 + 1092), written.case_results.combined_ng[1][1]);
    // CorrosionBlock from 1472: case flag at 48.
    EXPECT_EQ(int_at(bytes, 1472 + 48), -1);
    // DesignValueBlock from 1528: N-value flag at 48, adopted pair at 88 and 96.
    EXPECT_EQ(int_at(bytes, 1528 + 48), written.design_values.n_value_flag);
    EXPECT_EQ(real_at(bytes, 1528 + 56), written.design_values.n_value);
    EXPECT_EQ(real_at(bytes, 1528 + 88), 2.5);
    EXPECT_EQ(real_at(bytes, 1528 + 96), 18.0);
    // PipeStressBlock from 1656: wall thickness [1] is the last double.
    EXPECT_EQ(real_at(bytes, 1656 + 128), written.pipe_stress.wall_thickness[1]);

    StabilityResults read;
    // Copying the two level blocks makes same_blocks compare only what NEIRE_CM.PRN carries.
    read.level_solver = written.level_solver; // not part of this file
    read.level_displacement = written.level_displacement;
    read_neire_cm(read);
    EXPECT_TRUE(same_blocks(read, written));
    EXPECT_EQ(read.decided.name, written.decided.name);
}

// The name's room in the record is shorter than 36 bytes. The two-byte character at indexes 34 and
// 35 is dropped whole with what follows, never split into a lone lead byte.
TEST_F(WorkFiles, PileNameLongerThanItsRoomIsCutWholeCharactersAndTerminated) {
    StabilityResults written;
    written.decided.name =
        std::string(34, 'A') + "\x82\xa0" + "B"; // a double-byte character across byte 35
    write_neire_cm(written);
    StabilityResults read;
    read_neire_cm(read);
    EXPECT_EQ(read.decided.name, std::string(34, 'A'));
}

// Each write appends one 464-byte record and each read takes the next one.
TEST_F(WorkFiles, NeireTlRecordsFollowOneAnother) {
    StabilityResults first = filled_results();
    StabilityResults second;
    second.level_displacement.embedment[1][1] = 9.875;
    {
        CFile file = open_file(kNeireTlFile, "wb");
        write_neire_tl(file.get(), first);
        write_neire_tl(file.get(), second);
    }
    ASSERT_EQ(file_bytes(kNeireTlFile).size(), 2u * 464u);
    CFile file = open_file(kNeireTlFile, "rb");
    StabilityResults read;
    read_neire_tl(file.get(), read);
    EXPECT_EQ(read.level_solver.pipe_combined, first.level_solver.pipe_combined);
    EXPECT_EQ(read.level_displacement.load_sum, first.level_displacement.load_sum);
    read_neire_tl(file.get(), read);
    EXPECT_EQ(read.level_displacement.embedment[1][1], 9.875);
    // The second record's moment is a default 0.0, so this shows the second read replaces the
    // first record's values instead of keeping them.
    EXPECT_EQ(read.level_solver.moment[0][0], 0.0);
    // A third record is not there: the reader stops rather than keep the second.
    EXPECT_THROW(read_neire_tl(file.get(), read), ProgramStop);
}

// Layout: a 4-byte row count, three rows of three reals (72 bytes), then the 80-byte Chang block.
TEST_F(WorkFiles, ChangCaseRecordWithThreeRowsIs156Bytes) {
    CaseAreas areas;
    alloc_chang_area(areas, {3, 0});
    areas.load_item_count = 3;
    areas.load_items[2] = {0.25, 0.026, 1.302};
    areas.chang.beta = {0.31, 0.29, 0.3};
    {
        CFile file = open_file(kNeireFile, "wb");
        write_neire_case(file.get(), areas, method_code(1));
    }
    std::string bytes = file_bytes(kNeireFile);
    ASSERT_EQ(bytes.size(), 4u + 72u + 80u);
    EXPECT_EQ(int_at(bytes, 0), 3);
    // Offset 4 + 48 is the third row, and + 16 is its third real, the term.
    EXPECT_EQ(real_at(bytes, 4 + 48 + 16), 1.302);
    EXPECT_EQ(real_at(bytes, 76 + 8 + 24), 0.31); // status, gap, kh[3], then beta

    CFile file = open_file(kNeireFile, "rb");
    CaseAreas read;
    // The reader is given room for exactly 3 rows and no elements.
    read_neire_case(file.get(), read, method_code(1), {3, 0});
    EXPECT_EQ(read.load_item_count, 3);
    EXPECT_EQ(read.load_items[2].term, 1.302);
    EXPECT_EQ(read.chang.beta, areas.chang.beta);
}

// Methods 3 and 5 get a third scale of 1000, methods 0 and 6 get 0. Every method gets scales 1 and
// 10000, a cleared result area and load rows sized to the room.
TEST(ResultAreas, PortResearchAreaStartsWithItsScales) {
    struct Case {
        int method;
        double k_scale;
    } cases[] = {{3, 1000.0}, {5, 1000.0}, {0, 0.0}, {6, 0.0}};
    for (const Case& c : cases) {
        CaseAreas areas;
        areas.koken.result[7] = 3.0; // left from an earlier case
        alloc_method_area(areas, {2, 0}, method_code(c.method));
        EXPECT_EQ(areas.koken.scale[0], 1.0) << c.method;
        EXPECT_EQ(areas.koken.scale[1], 10000.0) << c.method;
        EXPECT_EQ(areas.koken.scale[2], c.k_scale) << c.method;
        EXPECT_EQ(areas.koken.result[7], 0.0) << c.method;
        EXPECT_EQ(areas.load_items.size(), 2u);
    }
}

// With no rows, the record is the 4-byte count, 3 scales (24 bytes), 66 curve reals (528) and 121
// result reals (968).
TEST_F(WorkFiles, KokenCaseRecordIsScalesCurveAreaThenResultArea) {
    CaseAreas areas;
    alloc_koken_area(areas, {0, 0}, method_code(5));
    areas.koken.curve[65] = -1.5;
    areas.koken.result[0] = 4.25;
    {
        CFile file = open_file(kNeireFile, "wb");
        write_neire_case(file.get(), areas, method_code(5));
    }
    std::string bytes = file_bytes(kNeireFile);
    ASSERT_EQ(bytes.size(), 4u + 24u + 528u + 968u);
    EXPECT_EQ(real_at(bytes, 4), 1.0);
    EXPECT_EQ(real_at(bytes, 12), 10000.0);
    EXPECT_EQ(real_at(bytes, 20), 1000.0);
    // curve[65] is the last curve real; the result area starts right after it, at 28 + 528.
    EXPECT_EQ(real_at(bytes, 28 + 65 * 8), -1.5);
    EXPECT_EQ(real_at(bytes, 28 + 528), 4.25);
}

// Element values vary with the index, so a shifted array shows up. moment[44] is the last node
// value, the 45th. The return is a copy, kept for comparison after the record is read into another
// CaseAreas.
MatrixResult sample_matrix(CaseAreas& areas, const std::array<int, 3>& counts) {
    MatrixResult& m = areas.matrix;
    for (std::size_t s = 0; s < 3; ++s) {
        MatrixElements& e = m.elements[s];
        e.count = counts[s];
        e.embedded_length = 6.5 + static_cast<double>(s);
        for (int i = 0; i < counts[s]; ++i) {
            const auto u = static_cast<std::size_t>(i);
            e.rigidity[u] = 40000.0 + i;
            e.length[u] = 1.0;
            e.kh[u] = 20000.0 - i;
            e.beta[u] = 0.4 + 0.01 * i;
            e.factor[u] = 1.0;
        }
        m.nodes[s].point_count = counts[s] + 1;
        m.nodes[s].moment[44] = -12.5 * static_cast<double>(s + 1);
    }
    m.moment = {101.0, 102.0, 103.0};
    m.max_moment_depth = {2.1, 2.2, 2.3};
    m.first_zero = {4.1, 4.2, 4.3};
    return m;
}

// A written method 2 record is read back as method 4, so both methods share this layout. A section
// with a count of 0 has no array bytes at all.
TEST_F(WorkFiles, MatrixCaseRecordCarriesEachSectionsCountBeforeItsArrays) {
    CaseAreas areas;
    alloc_matrix_area(areas, {1, 5});
    areas.load_item_count = 1;
    areas.load_items[0] = {0.5, 0.104, 2.083};
    MatrixResult written = sample_matrix(areas, {4, 5, 0});
    areas.matrix.elements[1].division_floor = 1;
    {
        CFile file = open_file(kNeireFile, "wb");
        write_neire_case(file.get(), areas, method_code(2));
    }
    std::string bytes = file_bytes(kNeireFile);
    // row count and row, three counts, 3 x 3 table, then per section the count,
    // two reals, five arrays of count reals, the 1808-byte node block and
    // the division flag.
    const std::size_t head = 4 + 24 + 12 + 72;
    ASSERT_EQ(bytes.size(), head + (4 + 16 + 40 * 4 + 1808 + 4) + (4 + 16 + 40 * 5 + 1808 + 4) +
                                (4 + 16 + 1808 + 4));
    EXPECT_EQ(int_at(bytes, 28), 4);
    // Offsets 28, 32 and 36 hold the three counts 4, 5 and 0.
    EXPECT_EQ(int_at(bytes, 36), 0);
    EXPECT_EQ(real_at(bytes, 40), 101.0);
    // 40 + 64 is the ninth real of the table, first_zero[2], so the table is written as moment,
    // max_moment_depth and first_zero.
    EXPECT_EQ(real_at(bytes, 40 + 64), 4.3);
    EXPECT_EQ(int_at(bytes, head), 4);
    EXPECT_EQ(real_at(bytes, head + 4 + 8), 6.5); // no gap after the count
    // After the count and two reals, at head + 20, the first section's first element's rigidity
    // begins.
    EXPECT_EQ(real_at(bytes, head + 20), 40000.0);

    CFile file = open_file(kNeireFile, "rb");
    CaseAreas read;
    read_neire_case(file.get(), read, method_code(4), {1, 5});
    const MatrixResult& m = read.matrix;
    EXPECT_EQ(m.moment, written.moment);
    EXPECT_EQ(m.first_zero, written.first_zero);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(m.elements[s].count, written.elements[s].count);
        EXPECT_EQ(m.elements[s].embedded_length, written.elements[s].embedded_length);
        EXPECT_EQ(m.elements[s].beta, written.elements[s].beta);
        EXPECT_EQ(m.elements[s].kh, written.elements[s].kh);
        EXPECT_EQ(m.nodes[s].point_count, written.nodes[s].point_count);
        EXPECT_EQ(m.nodes[s].moment, written.nodes[s].moment);
        // The division flag is kept per section: 1 only where it was set.
        EXPECT_EQ(m.elements[s].division_floor, s == 1 ? 1 : 0);
    }
    EXPECT_EQ(read.load_items[0].factor, 0.104);
}

// Damaged case records: each must stop the reader, never leave stale values.
TEST_F(WorkFiles, DamagedCaseRecordsStopTheReader) {
    CaseAreas areas;
    alloc_matrix_area(areas, {2, 5});
    areas.load_item_count = 2;
    sample_matrix(areas, {5, 5, 5});
    {
        CFile file = open_file(kNeireFile, "wb");
        write_neire_case(file.get(), areas, method_code(2));
    }
    const std::string good = file_bytes(kNeireFile);
    // Two rows here, so the row block is 48 bytes.
    const std::size_t head = 4 + 48 + 12 + 72;

    auto patched_int = [&](std::size_t offset, std::int32_t value) {
        std::string b = good;
        for (int i = 0; i < 4; ++i)
            b[offset + static_cast<std::size_t>(i)] =
                static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFFU);
        return b;
    };
    // A real of the first row, at byte head + 13 of the file (1-based).
    const std::size_t real_at = head + 4 + 8;
    // Replaces the eight bytes of the real at real_at with another value's little-endian bits; all
    // other bytes stay as written.
    auto patched_real = [&](double value) {
        std::string b = good;
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            b[real_at + static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFFU);
        return b;
    };
    const std::string not_a_number = patched_real(std::numeric_limits<double>::quiet_NaN());

    struct Case {
        const char* what;
        std::string bytes;
        CaseAreaSizes sizes;
    } cases[] = {
        {"intact", good, {2, 5}},
        {"ends inside the last node block", good.substr(0, good.size() - 1), {2, 5}},
        {"ends inside the rows", good.substr(0, 30), {2, 5}},
        {"empty file", "", {2, 5}},
        {"more rows than the case has room for", good, {1, 5}},
        {"negative row count", patched_int(0, -1), {2, 5}},
        {"element count beyond the room", good, {2, 4}},
        {"node count beyond 45", patched_int(head + 4 + 16 + 200, 46), {2, 5}},
        {"division flag neither 0 nor 1", patched_int(head + 4 + 16 + 200 + 1808, 2), {2, 5}},
        {"a real that is not a number", not_a_number, {2, 5}},
        {"a displacement blown up to -1.87e28", patched_real(-1.87e28), {2, 5}},
        {"a value past any wall's, 1.000001e12", patched_real(1.000001e12), {2, 5}},
    };
    // The intact case shows the unpatched bytes read with room {2, 5}, so each other case stops
    // only because of its one change.
    for (const Case& c : cases) {
        put_bytes(kNeireFile, c.bytes);
        CFile file = open_file(kNeireFile, "rb");
        CaseAreas read;
        if (std::string(c.what) == "intact") {
            EXPECT_NO_THROW(read_neire_case(file.get(), read, method_code(2), c.sizes));
        } else {
            EXPECT_THROW(read_neire_case(file.get(), read, method_code(2), c.sizes), ProgramStop)
                << c.what;
        }
    }
    // The largest value a wall's result can hold reads; a blown-up one is
    // named with its file and the byte where it stands.
    put_bytes(kNeireFile, patched_real(-1.0e12));
    {
        CFile file = open_file(kNeireFile, "rb");
        CaseAreas read;
        EXPECT_NO_THROW(read_neire_case(file.get(), read, method_code(2), {2, 5}));
    }
    put_bytes(kNeireFile, patched_real(-1.87e28));
    CFile file = open_file(kNeireFile, "rb");
    CaseAreas read;
    const std::string stop = test::stop_text([&] {
        read_neire_case(file.get(), read, method_code(2), {2, 5});
    });
    // The message gives the byte's position from 1, hence real_at + 1.
    EXPECT_NE(stop.find("(NEIRE.PRN)の値 -1.87e+28 (先頭から" + std::to_string(real_at + 1) +
                        "バイト目) は壁の計算結果としてあり得ません."),
              std::string::npos)
        << stop;
}

TEST_F(WorkFiles, ShortOrMissingNeireCmStopsTheReader) {
    StabilityResults results;
    EXPECT_THROW(read_neire_cm(results), ProgramStop); // missing
    write_neire_cm(filled_results());
    // One byte short of 1792 must stop the reader as well.
    put_bytes(kNeireCmFile, file_bytes(kNeireCmFile).substr(0, 1791));
    EXPECT_THROW(read_neire_cm(results), ProgramStop);
}

// One infinite displacement stops the writer.
TEST_F(WorkFiles, ResultThatIsNotANumberIsNotWritten) {
    StabilityResults results;
    results.case_results.displacement[0][0][0] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(write_neire_cm(results), ProgramStop);
}

// Written values have three decimals and CRLF endings; 9999.9994 rounds to 9999.999.
TEST_F(WorkFiles, AdoptedValuesFile) {
    StabilityResults results;
    write_cal_nei(results);
    EXPECT_EQ(file_bytes(kCalNeiFile), "0.000\r\n0.000\r\n");
    results.design_values.adopted = {-9999.999, 9999.9994};
    write_cal_nei(results);
    // The accepted range ends before 10000, as the last read case below shows.
    EXPECT_EQ(file_bytes(kCalNeiFile), "-9999.999\r\n9999.999\r\n");
    // A value the dialog's boxes cannot show is never written.
    results.design_values.adopted.pile_length = 1e30;
    EXPECT_THROW(write_cal_nei(results), ProgramStop);

    struct Case {
        const char* text; // nullptr: no file
        bool stops;
        double depth;
        double length;
    } cases[] = {
        {" 3.250\r\n12.000\r\n", false, 3.25, 12.0}, // as the results dialog writes it
        {"-3.5\n+14\n", false, -3.5, 14.0},          // LF only, a sign
        {nullptr, false, 1.5, 20.0},                 // missing: fallbacks (depth 1.5, length 20.0)
        {"3.250\r\n", true, 0, 0},                   // second line lost
        {"", true, 0, 0},
        {"abc\r\n7\r\n", true, 0, 0},       // a line of other text is not adopted as 0
        {"-12.0\r\n14.5m\r\n", true, 0, 0}, // a number and more
        {"\r\n14.5\r\n", true, 0, 0},       // a blank line
        {"nan\r\n1\r\n", true, 0, 0},
        {"-12.0\r\n1e30\r\n", true, 0, 0}, // beyond the box
        {"-12.0\r\n10000\r\n", true, 0, 0},
    };
    for (const Case& c : cases) {
        std::remove(kCalNeiFile);
        if (c.text != nullptr) put_bytes(kCalNeiFile, c.text);
        StabilityResults read;
        if (c.stops) {
            EXPECT_THROW(read_cal_nei(read, 20.0, 1.5), ProgramStop) << c.text;
            continue;
        }
        // Missing gives the fallbacks, while any present but bad line stops: only a file's absence
        // falls back.
        read_cal_nei(read, 20.0, 1.5);
        EXPECT_EQ(read.design_values.adopted.embedment_depth, c.depth)
            << (c.text ? c.text : "missing");
        EXPECT_EQ(read.design_values.adopted.pile_length, c.length)
            << (c.text ? c.text : "missing");
    }
}

// The tip is a level: an adopted tip above the required one, or a shorter
// pile, falls short; within half the last shown decimal it does not.
TEST(AdoptedValues, ShortOfTheRequiredTipOrLength) {
    // Each pair is a tip level and a pile length.
    const AdoptedValues required = {-13.500, 16.000};
    struct Case {
        const char* what;
        AdoptedValues adopted;
        bool short_;
    } cases[] = {
        {"as computed", {-13.500, 16.000}, false},
        {"deeper and longer", {-14.000, 16.500}, false},
        {"the section's old adoption", {-12.000, 14.500}, true},
        {"tip above, length kept", {-13.000, 16.000}, true},
        {"tip kept, pile shorter", {-13.500, 15.999}, true},
        {"tip 0.0004 above", {-13.4996, 16.000}, false},
        {"pile 0.0004 shorter", {-13.500, 15.9996}, false},
        {"tip 0.001 above", {-13.499, 16.000}, true},
        {"a depth typed for the tip", {13.500, 16.000}, true},
    };
    // A tip 0.0004 above or a pile 0.0004 shorter is within half of 0.001 and passes; 0.001 short
    // does not. A positive 13.5 lies above -13.5 and falls short.
    for (const Case& c : cases)
        EXPECT_EQ(adoption_falls_short(c.adopted, required), c.short_) << c.what;
}

} // namespace
} // namespace wtn

namespace wtn {
namespace {

// Boundary rows of a force case from its start row: levels 0.0, -2.5,
// -12.5 and -20.0 m (layers of 2.5, 10 and 7.5 m), the case's base at 0.0.
ForceCase three_layers_from_the_base() {
    // start_index 0 makes the boundary rows start at layers[0]. Only case 1's base is set, so the
    // tests that depend on the base use case 1.
    ForceCase fc;
    fc.start_index = 0;
    fc.layer_count = 4;
    fc.layers[0] = {0.0, 2.5, 0.5, 1, 0.0, 0, 20000.0};
    fc.layers[1] = {-2.5, 10.0, 0.5, 1, 0.0, 0, 30000.0};
    fc.layers[2] = {-12.5, 7.5, 0.5, 1, 0.0, 0, 40000.0};
    fc.layers[3] = {-20.0, 0.0, 0.0, 0, 0.0, 0, 0.0};
    fc.base[1].level = 0.0;
    return fc;
}

// Case 0 counts its 2 normal input forces, 4 force lines and 1 more row: 7. Case 1 counts 1
// seismic input force, 4 force lines, 3 dynamic-water rows and 1: 9.
TEST(CaseAreaSizes, LoadRowsCountTheInputForcesTheForceLinesAndTheDynamicWater) {
    InputRecord input;
    input.force_normal_count = 2;
    input.force_seismic_count = 1;
    ForceCase fc;
    fc.force_count = 4;
    fc.dynamic_count = 3;
    CustomisationValues custom;
    EXPECT_EQ(case_area_sizes(input, custom, fc, 0, method_code(1)).load_items, 2 + 4 + 1);
    EXPECT_EQ(case_area_sizes(input, custom, fc, 1, method_code(1)).load_items, 1 + 4 + 3 + 1);
    // Method 3 gets no matrix elements.
    EXPECT_EQ(case_area_sizes(input, custom, fc, 1, method_code(3)).matrix_elements, 0);
}

TEST(CaseAreaSizes, ElementsDownToTheLayerThatHoldsTheTip) {
    struct Case {
        const char* what;
        int method;
        double tip;
        double pitch;
        double first_bottom; // level of boundary row 1
        int elements;
    } cases[] = {
        // One element per layer, plus 5 spare.
        {"layer per element, tip in the first layer", 2, -1.0, 1.0, -2.5, 1 + 5},
        {"layer per element, tip in the second layer", 2, -6.3, 1.0, -2.5, 2 + 5},
        {"layer per element, tip on a boundary", 2, -12.5, 1.0, -2.5, 2 + 5},
        // Pieces of the pitch: the first layer from the base to the next row
        // (2.5 m -> 3 pieces), the tip layer from its top to the tip
        // (-2.5 - -6.3 = 3.8 m -> 4 pieces).
        {"by pitch, 2.5 m layer holding the tip", 4, -1.0, 1.0, -2.5, 3 + 5},
        {"by pitch, remainder at the tolerance", 4, -1.0, 1.0, -2.000001, 2 + 5},
        {"by pitch, tip in the second layer", 4, -6.3, 1.0, -2.5, 3 + 4 + 5},
        {"by pitch of 0.5 m, tip in the third layer", 4, -15.0, 0.5, -2.5, 5 + 20 + 5 + 5},
    };
    InputRecord input;
    CustomisationValues custom;
    // Each case changes only the first boundary level, the tip and the pitch on a fresh force
    // case.
    for (const Case& c : cases) {
        ForceCase fc = three_layers_from_the_base();
        fc.layers[1].level = c.first_bottom;
        input.joken.embedment_level = c.tip;
        custom.division_pitch = c.pitch;
        EXPECT_EQ(case_area_sizes(input, custom, fc, 1, method_code(c.method)).matrix_elements,
                  c.elements)
            << c.what;
    }
}

TEST(CaseAreaSizes, MethodFourElementListsHoldItsFinestDivision) {
    // The pitch is halved while its half is at least 0.02 m.
    const std::pair<double, int> halvings[] = {
        {0.5, 4},    {0.1, 2},  {1.0, 5}, {0.04, 1},
        {0.0399, 0}, {0.02, 0}, {0.0, 0}, {std::numeric_limits<double>::infinity(), 0}};
    // 0.5 halves to 0.25, 0.125, 0.0625 and 0.03125; the next half, 0.015625, is under 0.02, so
    // the count is 4. 0.04 halves once to 0.02, while 0.0399 cannot. Zero and infinity give 0.
    for (const auto& [pitch, count] : halvings)
        EXPECT_EQ(pitch_halvings(pitch), count) << pitch;
    // Tip -6.3 in the second layer, pitch 1.0: 3 + 4 pieces for the solver's
    // first division; the lists at 1/32 m hold 80 + 122 (3.8 m) pieces.
    InputRecord input;
    CustomisationValues custom;
    custom.division_pitch = 1.0;
    input.joken.embedment_level = -6.3;
    const ForceCase fc = three_layers_from_the_base();
    const CaseAreaSizes ctype = case_area_sizes(input, custom, fc, 1, method_code(4));
    // matrix_elements keeps the first division. Only the element list is sized at the finest
    // pitch: 2.5 / 0.03125 = 80, 3.8 / 0.03125 = 121.6, so 122, plus 5 spare.
    EXPECT_EQ(ctype.matrix_elements, 3 + 4 + 5);
    EXPECT_EQ(ctype.matrix_element_list, 80 + 122 + 5);
    const CaseAreaSizes chang = case_area_sizes(input, custom, fc, 1, method_code(2));
    EXPECT_EQ(chang.matrix_element_list, chang.matrix_elements);
    CaseAreas areas;
    alloc_matrix_area(areas, ctype);
    // Section 2's room follows the list size, 207, not the 12 elements.
    EXPECT_EQ(areas.matrix.elements[2].room(), 207u);
}

TEST(CaseAreaSizes, TipBelowTheLastLayerOrNoPitchIsRefused) {
    InputRecord input;
    CustomisationValues custom;
    custom.division_pitch = 1.0;
    input.joken.embedment_level = -25.0;
    ForceCase fc = three_layers_from_the_base();
    // The last boundary is at -20.0 m, so a tip at -25.0 m is refused for both methods.
    EXPECT_THROW(case_area_sizes(input, custom, fc, 0, method_code(2)), ProgramStop);
    EXPECT_THROW(case_area_sizes(input, custom, fc, 0, method_code(4)), ProgramStop);
    // A tip in the first layer takes the tip check out, so only the pitch decides the next cases.
    input.joken.embedment_level = -1.0;
    custom.division_pitch = 0.0;
    EXPECT_THROW(case_area_sizes(input, custom, fc, 0, method_code(4)), ProgramStop);
    EXPECT_NO_THROW(case_area_sizes(input, custom, fc, 0,
                                    method_code(2))); // one element per layer needs no pitch
    // 2.5 m in pieces of 1e-12 m: far more elements than a work area holds
    // (and than an int counts); refused, never a wrapped, negative room.
    custom.division_pitch = 1e-12;
    EXPECT_THROW(case_area_sizes(input, custom, fc, 0, method_code(4)), ProgramStop);
}

TEST(ResultResets, CountersAndAreasStartEmpty) {
    ForceCase fc = three_layers_from_the_base();
    fc.force_count = 3;
    fc.forces[2] = {1.0, 2.0};
    fc.base[0] = {-10.0, 25.0};
    fc.total_force = 15.0;
    StabilityResults results;
    results.areas.load_item_count = 4;
    results.design_values.adopted = {3.0, 15.0};
    results.decided.name = "X";
    results.level_displacement.total[1][1] = 2.5;

    // Only the counters are checked after the reset: start_index goes to -1 and the counts to 0.
    reset_result_counters(fc, results);
    EXPECT_EQ(fc.start_index, -1);
    EXPECT_EQ(fc.layer_count, 0);
    EXPECT_EQ(fc.force_count, 0);
    EXPECT_EQ(results.areas.load_item_count, 0);

    // The clear zeroes the contents of the force case and of every result block, including the
    // adopted values and the name, while start_index stays at -1.
    clear_result_areas(fc, results);
    EXPECT_EQ(fc.start_index, -1);
    EXPECT_EQ(fc.layers[1].kh, 0.0);
    EXPECT_EQ(fc.forces[2].force, 0.0);
    EXPECT_EQ(fc.base[0].pressure, 0.0);
    EXPECT_EQ(fc.total_force, 0.0);
    EXPECT_EQ(results.design_values.adopted.pile_length, 0.0);
    EXPECT_EQ(results.decided.name, "");
    EXPECT_EQ(results.level_displacement.total[1][1], 0.0);
}

} // namespace
} // namespace wtn

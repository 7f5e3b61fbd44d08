/*
 * Reads and writes the binary work files that hold the embedment-part calculation results, and
 * stops the program with a message on any fault. Writers build a whole record in a ByteWriter and
 * hand it to put_image, which refuses reals that are not numbers before any byte is written.
 * Readers take fixed-size byte blocks through take_image, which requires each block to be used
 * exactly, to hold only finite values and to hold only values a wall can have. Counts are written
 * ahead of the arrays they size, so each count is read alone and checked against its room before
 * the block that depends on it. Every reader must take fields in the same order as its writer.
 */
#include "work_files.h"

#include "error_messages.h"
#include "file_io.h"
#include "format_values.h"
#include "result_images.h"

#include <cstdio>
#include <string>

namespace wtn {

namespace {

// Used both when fread returns too few bytes and when the fields read do not end exactly at the
// block's size.
[[noreturn]] void stop_short_file(const char* name) {
    stop_with_error(std::string("(ERROR)-根入れ部計算結果ファイル(") + name +
                    ")が途中で終わっています.");
}

[[noreturn]] void stop_not_a_number(const char* name) {
    stop_with_error(std::string("(ERROR)-根入れ部計算結果ファイル(") + name +
                    ")に数値でない値があります.");
}

// A value no wall has: a blown-up calculation or a damaged file, named with
// the byte of the binary file where it stands.
[[noreturn]] void stop_beyond_wall_values(const char* name, double value, std::size_t at) {
    stop_with_error(std::string("(ERROR)-根入れ部計算結果ファイル(") + name + ")の値 " +
                    format_text("%g", value) + " (先頭から" + std::to_string(at) +
                    "バイト目) は壁の計算結果としてあり得ません.");
}

[[noreturn]] void stop_count_beyond_room(const char* name, long count, std::size_t room) {
    stop_with_error(std::string("(ERROR)-根入れ部計算結果ファイル(") + name + ")の件数 " +
                    std::to_string(count) + " が領域 " + std::to_string(room) + " を超えています.");
}

// Writes an image; a real that is not a number is a calculation fault that
// must not reach the report, so the program stops instead.
void put_image(std::FILE* file, const ByteWriter& writer, const char* name) {
    if (!writer.all_finite()) {
        stop_with_error(
            std::string("(ERROR)-計算結果に数値でない値があるため、根入れ部計算結果ファイル(") +
            name + ")を書き込めません.");
    }
    // The image goes out in one fwrite, and a short count stops the program.
    const std::string& bytes = writer.bytes();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        stop_with_error(std::string("(ERROR)-ファイル(") + name + ")の書き込みに失敗しました.");
    }
}

// Exactly count bytes of the file, or the program stops.
std::string take_bytes(std::FILE* file, std::size_t count, const char* name) {
    // A count of 0 skips fread, so an empty table reads nothing and consumes no bytes.
    std::string bytes(count, '\0');
    if (count > 0 && std::fread(bytes.data(), 1, count, file) != count) stop_short_file(name);
    return bytes;
}

// Reads the fields that fields() describes from the next bytes of the file.
template <class Fields>
void take_image(std::FILE* file, std::size_t count, const char* name, Fields fields) {
    // Taken before the read so that a bad value can be reported by its offset in the whole file,
    // not only within the block.
    const long start = std::ftell(file);
    std::string bytes = take_bytes(file, count, name);
    ByteReader reader(bytes);
    fields(reader);
    // The reader must end at exactly count bytes, so a fields() that takes fewer or more bytes
    // than the block size is treated as a short or broken file.
    if (!reader.complete() || reader.position() != count) stop_short_file(name);
    if (!reader.all_finite()) stop_not_a_number(name);
    if (!reader.all_within_wall_values()) {
        // ftell gives -1 on failure; the offset then counts from the block start only.
        const std::size_t at = start < 0 ? 0 : static_cast<std::size_t>(start);
        // The +1 makes the byte number one-based. For example, a bad value at byte 8 of a block
        // that starts at file offset 40 is reported as byte 49.
        stop_beyond_wall_values(name, reader.first_beyond(), at + reader.first_beyond_at() + 1);
    }
}

std::int32_t take_count(std::FILE* file, const char* name) {
    std::int32_t count = 0;
    // A count is its own block so that it can be checked before the block it sizes is read.
    take_image(file, kIntBytes, name, [&](ByteReader& r) { r.field(count); });
    return count;
}

void check_room(const char* name, std::int32_t count, std::size_t room) {
    // A negative count is refused, and a count equal to the room is accepted.
    if (count < 0 || static_cast<std::size_t>(count) > room)
        stop_count_beyond_room(name, count, room);
}

void write_rows(ByteWriter& w, const CaseAreas& areas) {
    std::int32_t count = areas.load_item_count;
    // The count is checked before writing, so a file never claims more rows than the vector holds.
    if (count < 0 || static_cast<std::size_t>(count) > areas.load_items.size()) {
        stop_count_beyond_room(kNeireFile, count, areas.load_items.size());
    }
    w.field(count);
    for (std::int32_t i = 0; i < count; ++i)
        image_fields_load_item(w, areas.load_items[static_cast<std::size_t>(i)]);
}

void write_matrix(ByteWriter& w, const MatrixResult& m) {
    // These leading counts are read back and dropped by read_matrix, which uses the per-section
    // count written below instead.
    for (const MatrixElements& e : m.elements)
        w.field(e.count);
    w.field(m.moment);
    w.field(m.max_moment_depth);
    w.field(m.first_zero);
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        const MatrixElements& e = m.elements[s];
        // The same check the reader makes, so a written file always passes it.
        if (e.count < 0 || static_cast<std::size_t>(e.count) > e.room())
            stop_count_beyond_room(kNeireFile, e.count, e.room());
        const std::size_t n = static_cast<std::size_t>(e.count);
        w.field(e.count);
        w.field(e.length_above);
        w.field(e.embedded_length);
        // Each of the five arrays gives n reals, in the same order as the read loop in
        // read_matrix.
        for (const std::vector<double>* array : {&e.rigidity, &e.length, &e.kh, &e.beta, &e.factor})
            w.reals(array->data(), n);
        image_fields_matrix_nodes(w, m.nodes[s]);
        // On reading, this is checked against a room of 1, so only 0 or 1 passes.
        w.field(e.division_floor);
    }
}

// The leading element counts repeat the per-section counts and are dropped;
// each section's arrays are read by the count just before them, which must
// fit the room the allocator gave.
void read_matrix(std::FILE* file, MatrixResult& m) {
    // The header block: the dropped section counts, then the three results of the whole matrix.
    take_image(file, 3 * kIntBytes + 9 * kRealBytes, kNeireFile, [&](ByteReader& r) {
        std::int32_t dropped = 0;
        for (std::size_t s = 0; s < kSectionCount; ++s)
            r.field(dropped);
        r.field(m.moment);
        r.field(m.max_moment_depth);
        r.field(m.first_zero);
    });
    for (std::size_t s = 0; s < kSectionCount; ++s) {
        MatrixElements& e = m.elements[s];
        // Read before the arrays so that the array block size depends on a count already checked.
        e.count = take_count(file, kNeireFile);
        check_room(kNeireFile, e.count, e.room());
        const std::size_t n = static_cast<std::size_t>(e.count);
        // The block holds two lengths and then five arrays of n reals each; with n = 4 that is 2 +
        // 20 = 22 reals.
        take_image(file, 2 * kRealBytes + 5 * n * kRealBytes, kNeireFile, [&](ByteReader& r) {
            r.field(e.length_above);
            r.field(e.embedded_length);
            for (std::vector<double>* array : {&e.rigidity, &e.length, &e.kh, &e.beta, &e.factor}) {
                for (std::size_t i = 0; i < n; ++i)
                    r.field((*array)[i]);
            }
        });
        MatrixNodeResult& nodes = m.nodes[s];
        take_image(file, kMatrixNodeResultBytes, kNeireFile,
                   [&](ByteReader& r) { image_fields_matrix_nodes(r, nodes); });
        // The node counts come from inside the image, so they are checked only after it is read.
        check_room(kNeireFile, nodes.point_count, kMatrixNodeRoom);
        check_room(kNeireFile, nodes.points_above, kMatrixNodeRoom);
        e.division_floor = take_count(file, kNeireFile);
        check_room(kNeireFile, e.division_floor, 1);
    }
}

} // namespace

void write_cal_nei(const StabilityResults& results) {
    // A false return means the adopted values could not be written.
    if (!write_adopted_values(kCalNeiFile, results.design_values.adopted)) {
        stop_with_error(std::string("(ERROR)-ファイル(") + kCalNeiFile +
                        ")の書き込みに失敗しました.");
    }
}

// A missing file falls back to the given pile length and embedment depth. A damaged file stops the
// program, naming the line when read.line is not 0.
void read_cal_nei(StabilityResults& results, double fallback_pile_length, double fallback_depth) {
    AdoptedValues& adopted = results.design_values.adopted;
    const AdoptedFileRead read = read_adopted_values(kCalNeiFile, adopted);
    switch (read.status) {
    case AdoptedRead::ok:
        return;
    case AdoptedRead::missing:
        adopted.pile_length = fallback_pile_length;
        adopted.embedment_depth = fallback_depth;
        return;
    case AdoptedRead::damaged:
        if (read.line == 0) {
            stop_with_error(std::string("(ERROR)-採用値ファイル(") + kCalNeiFile +
                            ")の内容が正しくありません.");
        }
        stop_with_error(std::string("(ERROR)-採用値ファイル(") + kCalNeiFile + ")の" +
                        std::to_string(read.line) + "行目が正しくありません.");
    }
}

void write_neire_cm(const StabilityResults& results) {
    CFile file = open_file(kNeireCmFile, "wb");
    if (!file) stop_with_error(ErrorCode::NeireCmOpen);
    ByteWriter w;
    // The write order must match the read order in read_neire_cm, whose fixed block size
    // kNeireCmBytes must equal the bytes written here.
    image_fields_decided(w, results.decided);
    image_fields_case_result(w, results.case_results);
    image_fields_corrosion(w, results.corrosion);
    image_fields_design_values(w, results.design_values);
    image_fields_pipe_stress(w, results.pipe_stress);
    put_image(file.get(), w, kNeireCmFile);
    close_written_or_stop(file, kNeireCmFile);
}

void read_neire_cm(StabilityResults& results) {
    CFile file = open_file(kNeireCmFile, "rb");
    if (!file) stop_with_error(ErrorCode::NeireCmOpen);
    // The whole file is one block of kNeireCmBytes bytes.
    take_image(file.get(), kNeireCmBytes, kNeireCmFile, [&](ByteReader& r) {
        image_fields_decided(r, results.decided);
        image_fields_case_result(r, results.case_results);
        image_fields_corrosion(r, results.corrosion);
        image_fields_design_values(r, results.design_values);
        image_fields_pipe_stress(r, results.pipe_stress);
    });
}

// A case record holds the load-item count and its rows, followed by the one block that the
// embedment method selects.
void write_neire_case(std::FILE* file, const CaseAreas& areas, EmbedmentMethod method) {
    ByteWriter w;
    write_rows(w, areas);
    switch (method_block(method)) {
    case MethodBlock::chang:
        image_fields_chang(w, areas.chang);
        break;
    case MethodBlock::matrix:
        write_matrix(w, areas.matrix);
        break;
    case MethodBlock::koken:
        image_fields_koken(w, areas.koken);
        break;
    }
    put_image(file, w, kNeireFile);
}

void read_neire_case(std::FILE* file, CaseAreas& areas, EmbedmentMethod method,
                     const CaseAreaSizes& sizes) {
    const std::int32_t count = take_count(file, kNeireFile);
    // Allocation comes before the room check, because load_items is sized by alloc_method_area.
    // Checking before it would compare the count against the previous case's size.
    alloc_method_area(areas, sizes, method);
    check_room(kNeireFile, count, areas.load_items.size());
    // Stored only after the check, so load_item_count never exceeds load_items.size().
    areas.load_item_count = count;
    const std::size_t n = static_cast<std::size_t>(count);
    take_image(file, n * kLoadItemBytes, kNeireFile, [&](ByteReader& r) {
        for (std::size_t i = 0; i < n; ++i)
            image_fields_load_item(r, areas.load_items[i]);
    });
    switch (method_block(method)) {
    case MethodBlock::chang:
        take_image(file, kChangResultBytes, kNeireFile,
                   [&](ByteReader& r) { image_fields_chang(r, areas.chang); });
        break;
    case MethodBlock::matrix:
        read_matrix(file, areas.matrix);
        break;
    case MethodBlock::koken:
        take_image(file, kKokenResultBytes, kNeireFile,
                   [&](ByteReader& r) { image_fields_koken(r, areas.koken); });
        break;
    }
}

void read_neire_case(std::FILE* file, StabilityResults& results, const InputRecord& input,
                     const CustomisationValues& custom, const ForceCase& force_case,
                     int case_index) {
    const EmbedmentMethod method = input.swdat.embedment_method;
    // The area sizes are computed from the input for this case and method, and are then used for
    // allocation.
    read_neire_case(file, results.areas, method,
                    case_area_sizes(input, custom, force_case, case_index, method));
}

void write_neire_tl(std::FILE* file, const StabilityResults& results) {
    ByteWriter w;
    image_fields_level_solver(w, results.level_solver);
    image_fields_level_displacement(w, results.level_displacement);
    put_image(file, w, kNeireTlFile);
}

void read_neire_tl(std::FILE* file, StabilityResults& results) {
    // Each call takes one fixed record of kNeireTlRecordBytes bytes.
    take_image(file, kNeireTlRecordBytes, kNeireTlFile, [&](ByteReader& r) {
        image_fields_level_solver(r, results.level_solver);
        image_fields_level_displacement(r, results.level_displacement);
    });
}

void check_work_file_end(std::FILE* file, const char* name) {
    // Reads one more byte: EOF means the file ended exactly after the last record. Any byte found
    // is consumed before the program stops.
    if (std::fgetc(file) == EOF) return;
    stop_with_error(std::string("(ERROR)-根入れ部計算結果ファイル(") + name +
                    ")に読まれない記録が残っています.");
}

} // namespace wtn

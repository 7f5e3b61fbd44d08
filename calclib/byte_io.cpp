/*
 * Encodes and decodes binary image fields least significant byte first. ByteWriter appends to a
 * growing string and flags any non-finite real; ByteReader walks a view with one position, zeroes
 * fields it cannot take, and records non-finite or oversized reals. Both copy whole arrays in one
 * piece when the host's byte order and type sizes already match the file, and go field by field
 * otherwise, with the same bytes either way.
 */
#include "byte_io.h"

#include "cp932_codec.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace wtn {

namespace {

// On a little-endian host the file's bytes of a field, or of a run of fields,
// are the bytes of the values in memory, so they are copied in one piece.
constexpr bool kHostIsLittleEndian = std::endian::native == std::endian::little;

// Little-endian bytes of value, appended as one run rather than byte by byte.
void put_le(std::string& bytes, std::uint64_t value, std::size_t count) {
    // All eight bytes are copied but only the first count are appended; on a little-endian host
    // those are the low bytes, so 0x01020304 with count 4 gives 04 03 02 01.
    char run[sizeof(std::uint64_t)];
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(run, &value, sizeof run);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            run[i] = static_cast<char>(static_cast<unsigned char>(value & 0xFFU));
            value >>= 8U;
        }
    }
    bytes.append(run, count);
}

std::uint64_t get_le(const char* at, std::size_t count) {
    std::uint64_t value = 0;
    if constexpr (kHostIsLittleEndian) {
        std::memcpy(&value, at, count);
    } else {
        for (std::size_t i = count; i > 0; --i) {
            value = (value << 8U) | static_cast<unsigned char>(at[i - 1]);
        }
    }
    return value;
}

} // namespace

void ByteWriter::field(const std::int32_t& value) {
    // The cast keeps the two's-complement bits, so -1 is written FF FF FF FF.
    put_le(bytes_, static_cast<std::uint32_t>(value), kIntBytes);
}

void ByteWriter::field(const double& value) {
    // A non-finite real is still written; only the flag records it, and the caller decides from
    // all_finite().
    if (!std::isfinite(value)) all_finite_ = false;
    put_le(bytes_, std::bit_cast<std::uint64_t>(value), kRealBytes);
}

void ByteWriter::run(const std::int32_t* values, std::size_t count) {
    if constexpr (kHostIsLittleEndian && sizeof(std::int32_t) == kIntBytes) {
        bytes_.append(reinterpret_cast<const char*>(values), count * kIntBytes);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            field(values[i]);
    }
}

void ByteWriter::run(const double* values, std::size_t count) {
    if constexpr (kHostIsLittleEndian && sizeof(double) == kRealBytes) {
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isfinite(values[i])) all_finite_ = false;
        }
        bytes_.append(reinterpret_cast<const char*>(values), count * kRealBytes);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            field(values[i]);
    }
}

void ByteWriter::text(const std::string& value, std::size_t room) {
    if (room == 0) return;
    // room - 1 keeps the last byte for the NUL: room 5 and text abcdef keep abcd, then one zero,
    // so exactly room bytes are always added.
    std::size_t kept = cp932_fit(value, room - 1);
    // A NUL inside the text would end it early for the reader anyway.
    std::size_t nul = value.find('\0');
    if (nul != std::string::npos && nul < kept) kept = nul;
    bytes_.append(value, 0, kept);
    bytes_.append(room - kept, '\0');
}

void ByteWriter::reserved(std::size_t count) {
    bytes_.append(count, '\0');
}

bool ByteReader::take(std::size_t count, const char*& at) {
    // Comparing the bytes left, rather than position_ + count, cannot overflow; once one take
    // fails every later one fails too, so every field after a short read comes back zero.
    if (!complete_ || bytes_.size() - position_ < count) {
        complete_ = false;
        return false;
    }
    at = bytes_.data() + position_;
    position_ += count;
    return true;
}

void ByteReader::field(std::int32_t& value) {
    const char* at = nullptr;
    value = 0;
    if (!take(kIntBytes, at)) return;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(get_le(at, kIntBytes)));
}

void ByteReader::weigh(double value, std::size_t at) {
    // Only the first value beyond the limit is kept, because once beyond_ holds a value every
    // later call returns here.
    if (beyond_ || !(std::fabs(value) > kLargestWallValue)) return;
    beyond_ = value;
    beyond_at_ = at;
}

void ByteReader::field(double& value) {
    const char* at = nullptr;
    value = 0.0;
    if (!take(kRealBytes, at)) return;
    value = std::bit_cast<double>(get_le(at, kRealBytes));
    if (!std::isfinite(value)) {
        all_finite_ = false;
        // A non-finite real is replaced by 0 so the caller never computes with it, and weigh then
        // sees 0.
        value = 0.0;
    }
    weigh(value, position_ - kRealBytes);
}

void ByteReader::run(std::int32_t* values, std::size_t count) {
    const char* at = nullptr;
    if (kHostIsLittleEndian && sizeof(std::int32_t) == kIntBytes && complete_ &&
        bytes_.size() - position_ >= count * kIntBytes && take(count * kIntBytes, at)) {
        std::memcpy(values, at, count * kIntBytes);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        field(values[i]);
}

void ByteReader::run(double* values, std::size_t count) {
    const char* at = nullptr;
    if (kHostIsLittleEndian && sizeof(double) == kRealBytes && complete_ &&
        bytes_.size() - position_ >= count * kRealBytes && take(count * kRealBytes, at)) {
        std::memcpy(values, at, count * kRealBytes);
        // Start byte of the run, so each value's offset is first + i * 8: a run read from position
        // 16 puts its third value at 32.
        const std::size_t first = position_ - count * kRealBytes;
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::isfinite(values[i])) {
                all_finite_ = false;
                values[i] = 0.0;
            }
            weigh(values[i], first + i * kRealBytes);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        field(values[i]);
}

void ByteReader::text(std::string& value, std::size_t room) {
    const char* at = nullptr;
    value.clear();
    if (!take(room, at)) return;
    std::size_t length = 0;
    // The whole room is consumed even when the NUL comes early; a field with no NUL yields all
    // room bytes.
    while (length < room && at[length] != '\0')
        ++length;
    value.assign(at, length);
}

void ByteReader::reserved(std::size_t count) {
    const char* at = nullptr;
    take(count, at);
}

} // namespace wtn

/*
 * Converts between code page 932 bytes and UTF-8 through lookup tables. Decoding maps single bytes
 * and lead-trail pairs to code points and writes them as UTF-8; encoding reads strict UTF-8 code
 * points and looks each one up in a basic-plane table. The file also sizes CP932 text without
 * splitting a double-byte character and tells whether bytes look like another encoding.
 */
#include "cp932_codec.h"

#include "cp932_tables.h"

namespace wtn {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // Table code points fit in 16 bits, so at most three bytes are needed: 0x3042 gives E3 81
        // 82.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6U)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12U)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3FU)));
    }
}

// Decodes code page 932; an invalid byte either fails or becomes the
// replacement character, and decoding goes on at the next byte.
std::string decode(std::string_view in, bool replace) {
    std::string out;
    // Only a starting capacity; the string still grows if the output is longer.
    out.reserve(in.size() * 3 / 2 + 8);
    std::size_t i = 0;
    while (i < in.size()) {
        const auto byte = static_cast<unsigned char>(in[i]);
        std::uint16_t cp = cp932::kNone;
        std::size_t step = 1;
        if (cp932::is_lead(byte)) {
            if (i + 1 < in.size()) {
                const auto trail = static_cast<unsigned char>(in[i + 1]);
                if (trail >= cp932::kFirstTrail && trail <= cp932::kLastTrail) {
                    // The lead byte's row times the trail range, plus the trail's offset, picks
                    // the pair's code point.
                    cp = cp932::kPairs[cp932::lead_row(byte) * cp932::kTrailCount +
                                       (trail - cp932::kFirstTrail)];
                    step = 2;
                }
            }
        } else {
            cp = cp932::kSingleByte[byte];
        }
        if (cp == cp932::kNone) {
            if (!replace) throw CodecError("text is not valid CP932 or has no UTF-8 form");
            out += kReplacement;
            // Only one byte is skipped, so the byte after a bad lead is decoded on its own.
            ++i;
            continue;
        }
        append_utf8(out, cp);
        i += step;
    }
    return out;
}

[[noreturn]] void refuse_utf8() {
    throw CodecError("text is not valid UTF-8 or has no CP932 form");
}

bool is_continuation(std::string_view in, std::size_t i) {
    return i < in.size() && (static_cast<unsigned char>(in[i]) & 0xC0U) == 0x80U;
}

// The next code point of strict UTF-8 (no overlong forms, no surrogates);
// advances i past it.
std::uint32_t next_code_point(std::string_view in, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(in[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    std::uint32_t cp = 0;
    std::uint32_t lowest = 0;
    // Leads C0, C1 and F5 upward are refused here, since they could only start overlong forms or
    // values past 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1FU, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0FU, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07U, lowest = 0x10000;
    } else {
        refuse_utf8();
    }
    for (std::size_t k = 1; k < length; ++k) {
        // is_continuation checks the bound, so a sequence cut off at the end of the text is
        // refused.
        if (!is_continuation(in, i + k)) refuse_utf8();
        cp = (cp << 6U) | (static_cast<unsigned char>(in[i + k]) & 0x3FU);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) refuse_utf8();
    i += length;
    return cp;
}

} // namespace

std::string cp932_to_utf8(std::string_view cp932) {
    return decode(cp932, false);
}

std::string cp932_to_utf8_lossy(std::string_view cp932) {
    return decode(cp932, true);
}

std::string utf8_to_cp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::uint32_t cp = next_code_point(utf8, i);
        // Refused before indexing because kEncoded covers only code points below kBasicPlane.
        if (cp >= cp932::kBasicPlane) refuse_utf8();
        const std::uint16_t code = cp932::kEncoded[cp];
        if (code == cp932::kNone) refuse_utf8();
        // A code above 0xFF is a double-byte character, written lead byte first.
        if (code > 0xFF) out.push_back(static_cast<char>(code >> 8U));
        out.push_back(static_cast<char>(code & 0xFFU));
    }
    return out;
}

const char* foreign_encoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return "UTF-16";
    if (bytes.starts_with("\xEF\xBB\xBF")) return "UTF-8";
    // Bytes count as UTF-8 only when they are all valid UTF-8 and hold a sequence of three or more
    // bytes; plain ASCII, or two-byte sequences only, give nullptr.
    bool long_sequence = false;
    std::size_t i = 0;
    try {
        while (i < bytes.size()) {
            const std::size_t start = i;
            next_code_point(bytes, i);
            if (i - start >= 3) long_sequence = true;
        }
    } catch (const CodecError&) {
        return nullptr;
    }
    return long_sequence ? "UTF-8" : nullptr;
}

bool is_cp932_double_byte(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && cp932::is_lead(static_cast<unsigned char>(text[i])) &&
           cp932::is_trail(static_cast<unsigned char>(text[i + 1]));
}

std::size_t cp932_fit(std::string_view text, std::size_t max_bytes) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t step = is_cp932_double_byte(text, i) ? 2 : 1;
        // Stops before any step that would pass max_bytes: text a followed by a double-byte pair,
        // with max_bytes 2, gives 1.
        if (i + step > max_bytes) break;
        i += step;
    }
    return i;
}

} // namespace wtn

// Conversion between code page 932 (Windows Shift-JIS) and UTF-8.
// Every text file of the system is code page 932; the front end holds UTF-8.
// Conversions are strict: a byte sequence that is not valid in the source
// encoding, or a character the target cannot hold, raises CodecError.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace wtn {

struct CodecError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string cp932_to_utf8(std::string_view cp932);
std::string utf8_to_cp932(std::string_view utf8);

// Like cp932_to_utf8, but an invalid byte becomes U+FFFD instead of failing;
// for messages, where showing something beats showing nothing.
std::string cp932_to_utf8_lossy(std::string_view cp932);

// True when bytes [i, i+1] of text are a lead byte and a trail byte of a
// code page 932 double-byte character.
bool is_cp932_double_byte(std::string_view text, std::size_t i);

// The encoding a text file was plainly saved in when it is not code page
// 932: "UTF-16" for a file that begins with a UTF-16 byte-order mark,
// "UTF-8" for one that begins with the UTF-8 mark or whose every byte above
// 0x7F belongs to a well-formed UTF-8 sequence, at least one of them three
// or four bytes long (every kana and kanji is one). Null when the bytes may
// be code page 932. A text of code page 932 is almost never well-formed
// UTF-8: its kana, its common kanji and its full-width signs begin with a
// byte from 0x81 to 0x9F, which UTF-8 allows only inside a sequence; only
// half-width kana (two of them can form a two-byte sequence) and rare kanji
// can line up, and a whole file of them never does.
const char* foreign_encoding(std::string_view bytes);

// Number of leading bytes of text that fit in max_bytes without splitting a
// double-byte character.
std::size_t cp932_fit(std::string_view text, std::size_t max_bytes);

} // namespace wtn

/*
 * Turns numbers and text into bytes and back: the writer appends to one growing string, and the
 * reader moves an offset over a view it does not own. Number reads go through Byte and text reads
 * through Raw, so the bounds checks sit in those two and a failure in either one sticks. Values
 * carry no type marks, so reads must come in the order of the writes.
 */
#include "app/replay/ReplayBytes.h"

#include <cstring>

namespace ab {
namespace {

// The bits of a float or a double and back (std::bit_cast, which the browser's C++ library
// lacks).
template <typename To, typename From>
To BitCopy(From v) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &v, sizeof(To));
    return to;
}

}  // namespace

void ReplayWriter::Unsigned(std::uint64_t v) {
    // 300 goes out as 0xAC 0x02: its low seven bits with the top bit set, then 300 >> 7 = 2.
    while (v >= 0x80) {
        Byte(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    Byte(static_cast<std::uint8_t>(v));
}

void ReplayWriter::Signed(std::int64_t v) {
    // v >> 63 is all ones for a negative v and zero otherwise, so -2 gives -4 ^ -1 = 3 and 2 gives
    // 4.
    Unsigned((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

void ReplayWriter::Float(float v) {
    const std::uint32_t bits = BitCopy<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ReplayWriter::Double(double v) {
    const std::uint64_t bits = BitCopy<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ReplayWriter::Text(std::string_view s) {
    Unsigned(s.size());
    bytes_ += s;
}

std::uint8_t ReplayReader::Byte() {
    if (failed_ || at_ >= bytes_.size()) {
        failed_ = true;
        return 0;
    }
    return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint64_t ReplayReader::Unsigned() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = Byte();
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        // A failed Byte gives 0, which looks like a last byte, so failed_ decides whether v
        // counts.
        if (!(b & 0x80)) return failed_ ? 0 : v;
    }
    failed_ = true;
    return 0;
}

std::int64_t ReplayReader::Signed() {
    const std::uint64_t z = Unsigned();
    // Undoes the zigzag: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
    return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
}

float ReplayReader::Float() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return BitCopy<float>(bits);
}

double ReplayReader::Double() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    return BitCopy<double>(bits);
}

std::string ReplayReader::Text() {
    const std::uint64_t n = Unsigned();
    return std::string(Raw(static_cast<size_t>(n)));
}

std::string_view ReplayReader::Raw(size_t count) {
    // at_ never passes the size, so the subtraction cannot wrap, while at_ + count could with a
    // huge count from a damaged file.
    if (failed_ || count > bytes_.size() - at_) {
        failed_ = true;
        return {};
    }
    const std::string_view out = bytes_.substr(at_, count);
    at_ += count;
    return out;
}

}  // namespace ab

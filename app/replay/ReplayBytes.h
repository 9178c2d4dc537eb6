#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ab {

// The byte forms a replay file is made of: unsigned numbers as base-128 varints (7 bits a byte,
// the low bits first, the top bit set on every byte but the last), signed ones zigzagged first
// (0, -1, 1, -2 … as 0, 1, 2, 3 …), floats and doubles as their IEEE bits in little-endian order,
// and strings as a varint length and the bytes.
class ReplayWriter {
public:
    void Byte(std::uint8_t b) { bytes_ += static_cast<char>(b); }
    void Unsigned(std::uint64_t v);
    void Signed(std::int64_t v);
    void Float(float v);
    void Double(double v);
    void Text(std::string_view s);
    void Raw(std::string_view s) { bytes_ += s; }

    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Reads what ReplayWriter wrote. Reading past the end, or a varint longer than 64 bits, leaves
// the reader failed: every later read gives 0 and failed() stays true.
class ReplayReader {
public:
    explicit ReplayReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte();
    std::uint64_t Unsigned();
    std::int64_t Signed();
    float Float();
    double Double();
    std::string Text();
    std::string_view Raw(size_t count);

    bool failed() const { return failed_; }
    bool atEnd() const { return at_ >= bytes_.size(); }
    size_t offset() const { return at_; }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace ab

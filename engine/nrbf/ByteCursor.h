#pragma once
// Bounded little-endian reading: every read checks what is left, so no length taken from the
// input can reach past its end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > Remaining())
            throw FormatError("the data ends at byte " + std::to_string(bytes_.size()) + " inside a record");
        auto taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }

    std::uint8_t Peek() const {
        if (Remaining() == 0)
            throw FormatError("the data ends at byte " + std::to_string(bytes_.size()) + " inside a record");
        return bytes_[offset_];
    }

    std::uint8_t U8() { return Take(1)[0]; }

    // An unsigned little-endian number of `size` bytes (at most 8).
    std::uint64_t Unsigned(std::size_t size) {
        auto bytes = Take(size);
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;)
            value = (value << 8) | bytes[i];
        return value;
    }

    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4))); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace nrbf

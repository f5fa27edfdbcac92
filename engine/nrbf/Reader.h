#pragma once
// Reads the subset of the .NET binary serialization format that flat class records use: classes
// whose members are primitives, strings, nulls or references to other top-level objects, and
// one-dimensional primitive arrays.  Anything else is refused with a reason.
#include "engine/nrbf/Document.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace nrbf {

struct ReadResult {
    std::optional<Document> document;
    std::string error; // why the stream was refused; empty when it was read
};

ReadResult Read(std::span<const std::uint8_t> bytes);

} // namespace nrbf

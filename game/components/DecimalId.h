#pragma once

#include <optional>
#include <string_view>

// A view, cut-scene or memory id written in scene data as a decimal integer; empty when the text
// is anything else (a content fault the caller logs and refuses, rather than acting on id 0).
std::optional<int> ParseDecimalId(std::string_view text);

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Rules for what the promotion configuration may make the game do: it comes from the network.

// A picture file name: letters, digits, '.', '_' and '-' only, and not "." or "..".
bool IsSafePictureName(std::string_view name);

// A store page address the play buttons may open: one the application's opener accepts, and
// https on one of the allowed hosts (exact match, no user name or port) or the store
// application's own "market://" scheme.
bool IsAllowedStoreAddress(std::string_view url, const std::vector<std::string>& storeHosts);

// A game name as shown: control characters dropped and cut to maxBytes on a character boundary.
std::string PlainGameName(std::string_view name, std::size_t maxBytes);

#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

// The global list of error records (each an object with at least an "id").
// The system itself provides none; an embedder may fill it.
std::vector<nlohmann::json>& error_info();

// The first record of error_info whose "id" equals `id` (a number equals
// any number of the same value, a text only the same text), or std::nullopt.
std::optional<nlohmann::json> getErrorInfoById(const nlohmann::json& id);

// Hands the text followed by one blank to the host's error-text print.
void print4Win(std::string_view text);

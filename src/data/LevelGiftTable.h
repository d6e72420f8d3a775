#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The level-gift table: what each of the thirteen level gifts (item ids
// 100001 to 100013, player levels 3 to 60) contains.
namespace Gradegiftbag {

inline constexpr std::int64_t kFirstGiftId = 100001;
inline constexpr std::int64_t kLastGiftId = 100013;

struct Row {
    std::int64_t ID = 0;
    std::string_view Name;
    std::int64_t Gold = 0;
    std::int64_t Diamond = 0;
    std::int64_t Frost = 0;       // freezing skills
    std::int64_t Lock = 0;        // target-lock skills
    std::int64_t Fast = 0;        // rapid-fire skills
    std::int64_t Scattering = 0;  // scatter-shot skills
};

std::span<const Row> rows();
bool isLevelGift(std::int64_t itemId);

}  // namespace Gradegiftbag

// The first row of the level-gift table whose ID is `id`.
std::optional<Gradegiftbag::Row> getGiftDataById(std::int64_t id);

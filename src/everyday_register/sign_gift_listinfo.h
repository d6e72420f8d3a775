#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class FieldTable;

// The display names of the sign-in's award types 1 to 14, by type.
inline constexpr std::array<std::string_view, 14> signAwardTable = {
    "金币",     "钻石",     "话费碎片", "实物碎片", "数码碎片", "定屏技能", "锁定技能",
    "速射技能", "散弹技能", "黑铁弹",   "青铜弹",   "白银弹",   "黄金弹",   "核弹头",
};

// The name of an award type; a type outside the table is named by its number.
std::string signAwardName(std::int64_t type);

// A list of award entries (`type`, `count`) as one text: "金币x1000,钻石x5".
std::string signAwardListText(const FieldTable& awards);

#pragma once

#include <array>
#include <string_view>

// One exchange of the lucky collection: the characters 节, 日, 快 and 乐 it
// takes and the gift it gives. Its place in `collectGame` (from 1) is the
// exchange number sent to the server.
struct CollectGameRow {
    int ID;
    std::string_view Name;
    int jie;
    int ri;
    int kuai;
    int le;
    int gift;
    std::string_view giftname;
};

inline constexpr std::array<CollectGameRow, 3> collectGame{{
    {1, "乐", 0, 0, 0, 100, 1000, "金币"},
    {2, "快乐", 0, 0, 300, 300, 100, "钻石"},
    {3, "节日快乐", 50, 250, 500, 1000, 300, "话费碎片"},
}};

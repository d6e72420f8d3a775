/*
 * Holds the item rows in one constant array and offers them whole through rows() or one at a time
 * through findRow(). The level gifts, ids 100001 to 100013, are built by levelGift(), which fills
 * in what they have in common; the skills, the materials and the card spell out their own fields.
 */
#include "src/data/ItemTable.h"

#include <algorithm>
#include <array>

namespace backpack {
namespace {

// Builds a gift row from the values that differ by level; each gift is a usable pack of category 0
// that stacks to 1. Fields not named in the body keep the defaults of Row, so a level gift has buy
// and sell prices of 0.
Row levelGift(std::int64_t id, std::string_view name, std::string_view icon, std::int64_t gold,
              std::string_view yields, int level, std::string_view describe)
{
    // Designated initializers have to follow the declaration order in Row, so reordering fields
    // there means reordering them here and in kRows.
    return Row{.ID = id,
               .Name = name,
               .Type = 0,
               .Displayid = icon,
               .Use = 1,
               .ItemType = 1,
               .Bean = gold,
               .Quantity = yields,
               .ItemLevel = level,
               .Stackable = 1,
               .Describe = describe};
}

// The gifts form a chain: 100001 yields one 100002, and so on up to 100013. Describe repeats the
// gold amount as text, 20000 as 2万 for 100006, so both have to change together. The array's size
// is deduced, so a new row needs no count adjusted.
const std::array kRows{
    levelGift(100001, "等级礼包(3级)", "Picture_Gift01", 1000, "100002:1", 3,
              "礼包内包含：1000金币,10钻石,冰冻技能x1,锁定技能x1"),
    levelGift(100002, "等级礼包(5级)", "Picture_Gift01", 2000, "100003:1", 5,
              "礼包内包含：2000金币,15钻石,冰冻技能x2,锁定技能x2"),
    levelGift(100003, "等级礼包(10级)", "Picture_Gift01", 4000, "100004:1", 10,
              "礼包内包含：4000金币,20钻石,冰冻技能x3,锁定技能x3"),
    levelGift(100004, "等级礼包(15级)", "Picture_Gift02", 8000, "100005:1", 15,
              "礼包内包含：8000金币,30钻石,冰冻技能x4,锁定技能x4"),
    levelGift(100005, "等级礼包(20级)", "Picture_Gift02", 12000, "100006:1", 20,
              "礼包内包含：12000金币,40钻石,冰冻技能x5,锁定技能x5"),
    levelGift(100006, "等级礼包(25级)", "Picture_Gift02", 20000, "100007:1", 25,
              "礼包内包含：2万金币,50钻石,冰冻技能x6,锁定技能x6"),
    levelGift(100007, "等级礼包(30级)", "Picture_Gift02", 30000, "100008:1", 30,
              "礼包内包含：3万金币,60钻石,冰冻技能x7,锁定技能x7"),
    levelGift(100008, "等级礼包(35级)", "Picture_Gift03", 50000, "100009:1", 35,
              "礼包内包含：5万金币,70钻石,冰冻技能x8,锁定技能x8"),
    levelGift(100009, "等级礼包(40级)", "Picture_Gift03", 80000, "100010:1", 40,
              "礼包内包含：8万金币,80钻石,冰冻技能x9,锁定技能x9"),
    levelGift(100010, "等级礼包(45级)", "Picture_Gift03", 150000, "100011:1", 45,
              "礼包内包含：15万金币,90钻石,冰冻技能x10,锁定技能x10"),
    levelGift(100011, "等级礼包(50级)", "Picture_Gift04", 250000, "100012:1", 50,
              "礼包内包含：25万金币,100钻石,冰冻技能x11,锁定技能x11"),
    levelGift(100012, "等级礼包(55级)", "Picture_Gift04", 550000, "100013:1", 55,
              "礼包内包含：55万金币,200钻石,冰冻技能x12,锁定技能x12"),
    // The last level gift yields no further gift.
    levelGift(100013, "等级礼包(60级)", "Picture_Gift04", 1000000, "", 60,
              "礼包内包含：100万金币,250钻石,冰冻技能x13,锁定技能x13"),
    Row{.ID = 200001,
        .Name = "锁定技能",
        .Type = 0,
        .Displayid = "Picture_Skill01",
        .Use = 1,
        .ItemLevel = 1,
        .Buy = 2,
        .BuyPrice = 5,
        .Stackable = 99,
        .Describe = "使用后锁定一条鱼，炮弹只打它"},
    Row{.ID = 200002,
        .Name = "冰冻技能",
        .Type = 0,
        .Displayid = "Picture_Skill02",
        .Use = 1,
        .ItemLevel = 1,
        .Buy = 2,
        .BuyPrice = 5,
        .Stackable = 99,
        .Describe = "使用后全屏的鱼停止游动10秒"},
    Row{.ID = 300001,
        .Name = "珍珠",
        .Type = 1,
        .Displayid = "Picture_Pearl",
        .Sell = 1,
        .SellPrice = 500,
        .Stackable = 999,
        .Describe = "海底拾得的珍珠，可出售换取金币"},
    Row{.ID = 300002,
        .Name = "海螺",
        .Type = 1,
        .Displayid = "Picture_Conch",
        .Sell = 1,
        .SellPrice = 200,
        .Stackable = 999,
        .Describe = "海螺，可出售换取金币"},
    Row{.ID = 400001,
        .Name = "话费卡",
        .Type = 2,
        .Displayid = "Picture_PhoneCard",
        .Use = 1,
        .Stackable = 1,
        .Describe = "可兑换等值话费的实物卡"},
};

}  // namespace

// The span refers to the static array; callers own nothing and need not release it.
std::span<const Row> rows() { return kRows; }

std::optional<Row> findRow(std::int64_t id)
{
    // A plain scan from the front, which does not rely on the ids being in order.
    const auto found = std::find_if(kRows.begin(), kRows.end(), [id](const Row& row) { return row.ID == id; });
    if (found == kRows.end()) return std::nullopt;
    // Returns a copy of the row, whose text views still point at the string literals above and so
    // stay valid.
    return *found;
}

}  // namespace backpack

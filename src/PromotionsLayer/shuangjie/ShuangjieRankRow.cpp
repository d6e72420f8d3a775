/*
 * Builds the sprites and labels of a ranking row once, for one size, and later swaps only their
 * contents. create runs build before it hands the row out, so fill can use the medal and the
 * labels without checking them.
 */
#include "src/PromotionsLayer/shuangjie/ShuangjieRankRow.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <string>

namespace {

constexpr double kFontSize = 20;
constexpr const char* kFont = "Arial";
constexpr const char* kMedals[ShuangjieRankRow::kMedalRows] = {"shuangjieno1.png", "shuangjieno2.png",
                                                                "shuangjieno3.png"};

}  // namespace

std::shared_ptr<ShuangjieRankRow> ShuangjieRankRow::create(engine::Size size)
{
    auto row = std::make_shared<ShuangjieRankRow>();
    row->build(size);
    return row;
}

void ShuangjieRankRow::build(engine::Size size)
{
    setContentSize(size);
    const double middle = size.height / 2;
    auto background = engine::Sprite::createWithSpriteFrameName("shuangjiebg-phb-02.png");
    background->setContentSize(size);
    background->setPosition(size.width / 2, middle);
    addChild(background);

    medal_ = engine::Sprite::createWithSpriteFrameName(kMedals[0]);
    medal_->setName("medal");
    // Anchored at the middle of its left edge, so x 0 puts the medal flush with the row's left end
    // whatever its width.
    medal_->setAnchorPoint({0, 0.5});
    medal_->setPosition(0, middle);
    addChild(medal_);

    // Places a label by a share of the row's width: at width 415, a share of 0.15 gives x 62.25.
    const auto label = [&](const char* name, double share) {
        auto text = engine::Label::createWithSystemFont("", kFont, kFontSize);
        text->setName(name);
        text->setPosition(size.width * share, middle);
        addChild(text);
        return text;
    };
    rank_ = label("rowRank", 0.15);
    name_ = label("rowName", 0.5);
    count_ = label("rowCount", 0.85);
}

void ShuangjieRankRow::fill(const ShuangjieRank::Entry& entry, std::size_t idx)
{
    rank_->setString(std::to_string(entry.rank));
    name_->setString(entry.nickName);
    count_->setString(std::to_string(entry.count));
    // The medal follows the row's position, not entry.rank: idx 2 takes the third medal, idx 3
    // hides it. The test also keeps idx inside kMedals.
    const bool hasMedal = idx < kMedalRows;
    if (hasMedal) medal_->setSpriteFrame(kMedals[idx]);
    medal_->setVisible(hasMedal);
}

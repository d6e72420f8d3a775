/*
 * Stacks two frames and switches between them by visibility alone. Tabs must come from create,
 * because onpress and isHighlighted use the sprites it sets without checking them.
 */
#include "src/backpack/BackpackMenuTab.h"

#include "engine/Sprite.h"

#include <string>

std::shared_ptr<BackpackMenuTab> BackpackMenuTab::create(std::string_view baseName)
{
    auto tab = std::make_shared<BackpackMenuTab>();
    const std::string base(baseName);
    tab->normal_ = engine::Sprite::createWithSpriteFrameName(base + "0.png");
    tab->highlighted_ = engine::Sprite::createWithSpriteFrameName(base + "1.png");
    for (const auto& image : {tab->normal_, tab->highlighted_}) {
        image->setAnchorPoint({0, 0});
        tab->addChild(image);
    }
    tab->setContentSize(tab->normal_->getContentSize());
    tab->onpress(false);
    return tab;
}

void BackpackMenuTab::onpress(bool pressed)
{
    highlighted_->setVisible(pressed);
    normal_->setVisible(!pressed);
}

// The sprite's visibility is the only record of the state, so there is no separate flag to keep in
// step.
bool BackpackMenuTab::isHighlighted() const { return highlighted_->isVisible(); }

#include "src/LevelVIPInfo/LevelAndVIPInfo.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "host/Host.h"
#include "src/LevelVIPInfo/LevelTable.h"
#include "src/config/RechargePage.h"
#include "src/ui/ShippedLayout.h"

namespace {

constexpr const char* kFont = "fonts/fangzheng.ttf";
constexpr double kVipFontSize = 20;
constexpr double kRowPitch = 34;
constexpr double kRowX = 350;
// Row i is centred at kFirstRowBase - kRowPitch * i: row 1 at the top.
constexpr double kFirstRowBase = 2056.5;
// Reaches just above the top edge of row 1.
constexpr double kListInnerHeight = 2040;
constexpr engine::Vec2 kVipRowsOrigin{143, 10};
constexpr double kVipColumns[] = {2, 238, 500};
constexpr engine::Size kVipBackground{688, 35};
constexpr double kVipBackgroundX = 262;

std::string ratioText(int expPerMinute)
{
    return expPerMinute == 1 ? std::string("-") : std::to_string(expPerMinute) + "倍";
}

}  // namespace

std::shared_ptr<LevelAndVIPInfo> LevelAndVIPInfo::create_layer(std::function<void()> close_callback)
{
    engine::Director::get().spriteFrames().addSpriteFramesWithFile(kSheet);
    auto layer = construct<LevelAndVIPInfo>();
    layer->close_callback = std::move(close_callback);
    layer->registerTouchEvent();
    layer->init();
    return layer;
}

void LevelAndVIPInfo::init()
{
    auto root = shippedLayout(kLayoutFile);
    auto closeBtn = layoutChild<engine::ui::Button>(*root, "closeBtn");
    lvButton = layoutChild<engine::ui::Button>(*root, "Button_3");
    vipButton = layoutChild<engine::ui::Button>(*root, "Button_2");
    Text_1 = layoutChild<engine::ui::Text>(*root, "Text_1");
    Text_2 = layoutChild<engine::ui::Text>(*root, "Text_2");
    Text_3 = layoutChild<engine::ui::Text>(*root, "Text_3");
    auto rechargeBtn = layoutChild<engine::ui::Button>(*root, "Button_4");
    levelList = layoutChild<engine::ui::ScrollView>(*root, "ScrollView_1");
    auto vipHolder = layoutChild(*root, "Node_1");
    addChild(root, 2);

    const std::weak_ptr<LevelAndVIPInfo> weak = std::static_pointer_cast<LevelAndVIPInfo>(shared_from_this());
    auto onClick = [weak](const std::shared_ptr<engine::ui::Button>& button, void (LevelAndVIPInfo::*method)()) {
        button->addClickEventListener([weak, method](const std::shared_ptr<engine::Node>&) {
            if (auto panel = weak.lock()) ((*panel).*method)();
        });
    };
    onClick(closeBtn, &LevelAndVIPInfo::close);
    selectTab(lvButton, vipButton);
    onClick(lvButton, &LevelAndVIPInfo::clickLVcallBack);
    onClick(vipButton, &LevelAndVIPInfo::clickVIPcallBack);
    levelList->setInnerContainerSize({levelList->getContentSize().width, kListInnerHeight});
    rechargeBtn->addClickEventListener([](const std::shared_ptr<engine::Node>&) {
        host::current().host_call_open_chongzhi_layer(RechargePage::GENERAL);
    });

    setUpdateView_lv();

    vipNode = engine::Node::create();
    vipNode->setName("vipRows");
    vipNode->setPosition(kVipRowsOrigin);
    vipNode->setVisible(false);
    vipHolder->addChild(vipNode);
}

void LevelAndVIPInfo::close()
{
    const auto self = shared_from_this();
    if (close_callback) close_callback();
    if (!isCleanedUp()) removeFromParent();
}

void LevelAndVIPInfo::clickLVcallBack()
{
    selectTab(lvButton, vipButton);
    setHeaders("等级", "所需经验", "称号");
    levelList->setVisible(true);
    vipNode->setVisible(false);
    setUpdateView_lv();
}

void LevelAndVIPInfo::clickVIPcallBack()
{
    selectTab(vipButton, lvButton);
    setHeaders("贵族等级", "每分钟获得经验", "提高比例");
    levelList->setVisible(false);
    vipNode->setVisible(true);
    setUpdateView_vip();
}

void LevelAndVIPInfo::setUpdateView_lv()
{
    levelList->getInnerContainer()->removeAllChildren();
    for (int level = 1; level <= kMaxPlayerLevel; ++level) {
        create_label_bar(*levelList, level, std::to_string(level) + "级", levelExpFigure(level), levelTitle(level));
    }
}

void LevelAndVIPInfo::setUpdateView_vip()
{
    vipNode->removeAllChildren();
    for (const auto& row : kVipRows) {
        const double y = kRowPitch * (8 - row.level);
        auto background = engine::ui::Scale9Sprite::createWithSpriteFrameName(
            row.level % 2 == 0 ? "LI_Item_Image_s.png" : "LI_Item_Image_n.png");
        background->setPreferredSize(kVipBackground);
        background->setPosition(kVipBackgroundX, y + 17);
        vipNode->addChild(background);
        const std::string texts[] = {"贵族" + std::to_string(row.level), std::to_string(row.expPerMinute),
                                     ratioText(row.expPerMinute)};
        for (std::size_t column = 0; column < 3; ++column) {
            auto label = engine::Label::createWithTTF(texts[column], kFont, kVipFontSize);
            label->setPosition(kVipColumns[column], y + 12);
            vipNode->addChild(label);
        }
    }
}

void LevelAndVIPInfo::create_label_bar(engine::ui::ScrollView& list, int i, const std::string& level,
                                       std::string_view figure, std::string_view title)
{
    auto row = shippedLayout(kRowFile);
    layoutChild<engine::ui::Text>(*row, "Text_1")->setString(level);
    layoutChild<engine::ui::Text>(*row, "Text_2")->setString(std::string(figure));
    layoutChild<engine::ui::Text>(*row, "Text_3")->setString(std::string(title));
    layoutChild(*row, "Image_1")->setVisible(i % 2 == 1);
    layoutChild(*row, "Image_2")->setVisible(i % 2 == 0);
    row->setPosition(kRowX, kFirstRowBase - kRowPitch * i);
    list.getInnerContainer()->addChild(row);
}

void LevelAndVIPInfo::selectTab(const std::shared_ptr<engine::ui::Button>& current,
                                const std::shared_ptr<engine::ui::Button>& other)
{
    current->setEnabled(false);
    current->setBright(false);
    other->setEnabled(true);
    other->setBright(true);
}

void LevelAndVIPInfo::setHeaders(std::string_view first, std::string_view second, std::string_view third)
{
    Text_1->setString(std::string(first));
    Text_2->setString(std::string(second));
    Text_3->setString(std::string(third));
}

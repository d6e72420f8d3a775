/*
 * Shows a screen with two tabs, player levels in a scroll list and VIP levels in a plain node, of
 * which one is visible at a time. init() takes the widgets from a layout file, wires the buttons
 * and fills the level list; the VIP rows are first built when their tab is clicked. A tab click
 * swaps the buttons' states, the three column headers and the visible list, then rebuilds that
 * list from its table.
 */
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
#include "src/ui/screen/ScreenLayout.h"

namespace {

constexpr const char* kFont = "fonts/fangzheng.ttf";
constexpr double kVipFontSize = 20;
// Used by both lists. In the level list row 1 is centred at 2056.5 - 34 = 2022.5, and half a pitch
// higher is 2039.5, just inside the inner height of 2040. Change these figures together.
constexpr double kRowPitch = 34;
constexpr double kRowX = 350;
// Row i is centred at kFirstRowBase - kRowPitch * i: row 1 at the top.
constexpr double kFirstRowBase = 2056.5;
// Reaches just above the top edge of row 1.
constexpr double kListInnerHeight = 2040;
constexpr engine::Vec2 kVipRowsOrigin{143, 10};
constexpr double kVipColumns[] = {2, 238, 500};
// One unit higher than the row pitch, so neighbouring backgrounds overlap by one.
constexpr engine::Size kVipBackground{688, 35};
constexpr double kVipBackgroundX = 262;

// One point a minute is the base rate and shows as a dash; 3 gives "3倍".
std::string ratioText(int expPerMinute)
{
    return expPerMinute == 1 ? std::string("-") : std::to_string(expPerMinute) + "倍";
}

}  // namespace

std::shared_ptr<LevelAndVIPInfo> LevelAndVIPInfo::create_layer(std::function<void()> close_callback)
{
    return open<LevelAndVIPInfo>(std::move(close_callback));
}

LevelAndVIPInfo::LevelAndVIPInfo(std::function<void()> onClose) : close_callback(std::move(onClose)) {}

ScreenResources LevelAndVIPInfo::resources() const
{
    return ScreenResources().sheets({kSheet});
}

void LevelAndVIPInfo::init()
{
    ScreenLayout layout(typeName(), kLayoutFile);
    auto closeBtn = layout.required<engine::ui::Button>("closeBtn");
    lvButton = layout.required<engine::ui::Button>("Button_3");
    vipButton = layout.required<engine::ui::Button>("Button_2");
    Text_1 = layout.required<engine::ui::Text>("Text_1");
    Text_2 = layout.required<engine::ui::Text>("Text_2");
    Text_3 = layout.required<engine::ui::Text>("Text_3");
    auto rechargeBtn = layout.required<engine::ui::Button>("Button_4");
    levelList = layout.required<engine::ui::ScrollView>("ScrollView_1");
    auto vipHolder = layout.required("Node_1");
    // Nothing looked up above is used before this check. On failure the screen closes at the next
    // frame, with no handlers attached and vipNode still null.
    if (!layout.complete()) return closeAtNextFrame();
    addChild(layout.root(), 2);

    onClick(closeBtn, &LevelAndVIPInfo::close);
    // Matches the level list filled below. The headers are not set here, so those of the layout
    // file show until a tab is clicked.
    selectTab(lvButton, vipButton);
    onClick(lvButton, &LevelAndVIPInfo::clickLVcallBack);
    onClick(vipButton, &LevelAndVIPInfo::clickVIPcallBack);
    // The width stays the view's own, so the content is larger than the view in height alone.
    levelList->setInnerContainerSize({levelList->getContentSize().width, kListInnerHeight});
    rechargeBtn->addClickEventListener([](const std::shared_ptr<engine::Node>&) {
        host::current().host_call_open_chongzhi_layer(RechargePage::GENERAL);
    });

    setUpdateView_lv();

    // Starts empty and hidden; its rows are placed relative to this node, so moving it moves them
    // all.
    vipNode = engine::Node::create();
    vipNode->setName("vipRows");
    vipNode->setPosition(kVipRowsOrigin);
    vipNode->setVisible(false);
    vipHolder->addChild(vipNode);
}

void LevelAndVIPInfo::close()
{
    // The callback may drop the last other reference to this screen, and the next line still reads
    // a member, so the object is kept alive to the end of the method.
    const auto self = shared_from_this();
    if (close_callback) close_callback();
    // The callback may already have removed the screen; then it must not be removed a second time.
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
    // Cleared first, or each return to this tab would stack another full set of rows on the old
    // one.
    levelList->getInnerContainer()->removeAllChildren();
    for (int level = 1; level <= kMaxPlayerLevel; ++level) {
        create_label_bar(*levelList, level, std::to_string(level) + "级", levelExpFigure(level), levelTitle(level));
    }
}

void LevelAndVIPInfo::setUpdateView_vip()
{
    vipNode->removeAllChildren();
    for (const auto& row : kVipRows) {
        // Counts upwards from level 8 at 0, so lower levels stand higher: level 7 at 34, level 1
        // at 34 * 7 = 238. A level above 8 would land below the node's origin.
        const double y = kRowPitch * (8 - row.level);
        auto background = engine::ui::Scale9Sprite::createWithSpriteFrameName(
            row.level % 2 == 0 ? "LI_Item_Image_s.png" : "LI_Item_Image_n.png");
        background->setPreferredSize(kVipBackground);
        background->setPosition(kVipBackgroundX, y + 17);
        vipNode->addChild(background);
        const std::string texts[] = {"贵族" + std::to_string(row.level), std::to_string(row.expPerMinute),
                                     ratioText(row.expPerMinute)};
        // Columns are level, experience a minute and ratio, in the order of the headers set by
        // clickVIPcallBack; kVipColumns needs an x for each.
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
    // Loads a fresh copy of the row layout for each call, since its root becomes a child of the
    // list.
    ScreenLayout row(typeName(), kRowFile);
    auto levelText = row.required<engine::ui::Text>("Text_1");
    auto figureText = row.required<engine::ui::Text>("Text_2");
    auto titleText = row.required<engine::ui::Text>("Text_3");
    auto oddBackground = row.required("Image_1");
    auto evenBackground = row.required("Image_2");
    // A row that cannot be built is left out. The others keep their places, because the position
    // depends on i alone, so a gap remains.
    if (!row.complete()) return;
    levelText->setString(level);
    figureText->setString(std::string(figure));
    titleText->setString(std::string(title));
    // The row file holds both backgrounds, and exactly one is shown: row 1 the odd one, row 2 the
    // even one.
    oddBackground->setVisible(i % 2 == 1);
    evenBackground->setVisible(i % 2 == 0);
    row.root()->setPosition(kRowX, kFirstRowBase - kRowPitch * i);
    list.getInnerContainer()->addChild(row.root());
}

// The current tab's button is disabled, so its list cannot be rebuilt by clicking it again; the
// other is enabled to lead back.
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

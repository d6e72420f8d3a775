/*
 * Opens the real hub on one panel at a time, fills it with scripted answers and checks by geometry
 * that nothing shown sticks out of its place. openOn brings the hub to a settled state,
 * collectContent walks the node tree and gathers the visible boxes, and each test compares those
 * boxes with the bounds it expects. The first test runs over every entry of hubPanelMakers, so a
 * panel added there is checked too; the second looks at the two pages behind the ticket draws.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "src/PromotionsLayer/HubPanels.h"
#include "src/PromotionsLayer/SportLayer.h"
#include "src/PromotionsLayer/sharereward/shareRewardLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Each panel's first request answered with a full page, so the panel shows
// everything it lays out.
const std::pair<const char*, const char*> kFirstAnswers[] = {
    {"getdata.php",
     R"({"isopen":"success","endtime":5400,"data":[
        {"id":1,"typeid":0,"shopvalue":0,"sourcegetscore":0,"lastgetscore":2000,"surpluschange":80,"totalchange":100,"othershopstatus":1,"pic":"qianggou_gold01"},
        {"id":2,"typeid":1,"shopvalue":6,"sourcegetscore":60000,"lastgetscore":90000,"surpluschange":12,"totalchange":50,"othershopstatus":1,"pic":"qianggou_gold02"},
        {"id":3,"typeid":3,"shopvalue":30,"sourcegetscore":300,"lastgetscore":450,"surpluschange":0,"totalchange":20,"othershopstatus":3,"pic":"qianggou_diamond01"}]})"},
    {"jqdb.php",
     R"({"issuccess":"success","result":[
        {"id":1024,"act_name":"50元话费卡","status":0,"status1":0,"prize":20,"prize_type":1,"play_num":500,"playing_num":3,"pic_path":"phonecard50","time":7200,"count":0},
        {"id":1025,"act_name":"金色手机","status":0,"status1":1,"prize":50,"prize_type":3,"play_num":1000,"playing_num":999,"pic_path":"goldphone","time":5000,"count":2},
        {"id":1019,"act_name":"蓝牙耳机","status":1,"status1":1,"prize":30,"prize_type":2,"play_num":200,"playing_num":200,"pic_path":"earphones","time":3725,"count":4}]})"},
    {"jqdbstatus.php", R"({"issuccess":"success","result":{"act_id":1019,"num":"28153","score_sum":"985210","lottery_num":42,"nickname":"渔夫老王","count":12,"next_no":"2026150"}})"},
    {"fund.php", R"({"issuccess":"success","result":"6"})"},
    {"turntable.php",
     R"({"num":1,"result":[{"type":1,"amount":100,"pic":"Picture_Gift01"},{"type":1,"amount":500,"pic":"Picture_Gift02"},
        {"type":2,"amount":20,"pic":"Picture_Pearl"},{"type":3,"amount":1,"pic":"Picture_Box01"},{"type":1,"amount":1000,"pic":"Picture_Gift03"},
        {"type":2,"amount":5,"pic":"Picture_Conch"},{"type":1,"amount":2000,"pic":"Picture_Gift04"},{"type":2,"amount":50,"pic":"Picture_Box02"},
        {"type":1,"amount":-1,"pic":"Picture_PhoneCard"},{"type":1,"amount":8000,"pic":"Picture_Box03"}]})"},
    {"investinfo.php",
     R"({"issuccess":"success","type":1,"time":266461,"score":0,"profit":-1,"result":{"id":3,"invest":1000,"min":1100,"max":1500}})"},
    {"jrkllist.php",
     R"({"issuccess":"success","result":{"jie":20,"ri":130,"kuai":320,"le":480},"starttime":"2026-12-20","endtime":"2027-01-03"})"},
};

// Writes a box as ranges, such as "x 0-60, y 10-50", so that a failure can be compared directly
// with the allowed bounds.
std::string describe(const engine::Rect& r)
{
    std::ostringstream out;
    out << "x " << r.minX() << "-" << r.maxX() << ", y " << r.minY() << "-" << r.maxY();
    return out.str();
}

// The overlap runs from the larger of the minimums to the smaller of the maximums: x 0-100 and x
// 40-160 share x 40-100. Boxes that only touch at an edge have no overlap.
std::optional<engine::Rect> intersection(const engine::Rect& a, const engine::Rect& b)
{
    const double x0 = std::max(a.minX(), b.minX());
    const double y0 = std::max(a.minY(), b.minY());
    const double x1 = std::min(a.maxX(), b.maxX());
    const double y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{{x0, y0}, {x1 - x0, y1 - y0}};
}

// Holds the steps both tests share: opening a hub with its data in place, and listing what a part
// of it really shows.
class HubPanelBoundsTest : public PromotionsTest {
protected:
    // Gives a hub, already in the scene, opened on the panel with this code. The answers are set
    // before the hub is created, so that they are ready for whatever it asks while opening.
    std::shared_ptr<SportLayer> openOn(int code)
    {
        for (const auto& [script, body] : kFirstAnswers) answer(script, body);
        // The configuration names a single open entry with the wanted code as its action, so
        // openOn(121) offers only the panel for 121.
        answer("getConfig.php", nlohmann::json::array({{{"id", 1}, {"ispass", 1}, {"action", code}, {"isopen", 1}}}).dump());
        auto hub = SportLayer::create();
        scene->addChild(hub);
        settle();
        deliver(shareRewardLayer::CMD::SHARE_COUNT, "ShareCountQueryResp.ShareCountQueryResp",
                {{"todayShareCount", 2}, {"firstShareAward", true}, {"thirdShareAward", false}, {"firstNum", 5000},
                 {"thirdNum", 50}});
        // Past the opening bounce, which scales the whole hub.
        for (int frame = 0; frame < 120; ++frame) engine::Director::get().step(1.0 / 60);
        settle();
        return hub;
    }

    // A group that draws nothing and takes no touch: only what it holds shows.
    static bool isPlainGroup(engine::Node& node)
    {
        // Checked first, since a node of any type that listens for touches counts as content even
        // when it draws nothing.
        if (!node.touchListeners().empty()) return false;
        if (node.typeName() == "Node") return true;
        // The type name is compared as well as the cast, because the cast alone would also accept
        // classes derived from Layout, which may draw something of their own.
        const auto* layout = dynamic_cast<const engine::ui::Layout*>(&node);
        return layout && node.typeName() == "Layout" && !layout->isTouchEnabled() &&
               layout->getBackGroundColorType() == engine::ui::BackGroundColorType::NONE;
    }

    // Every visible node below `node` that draws or takes touches, in window
    // coordinates, cut to the views that clip it; a node clipped away
    // entirely is not shown and is not looked at.
    static void collectContent(engine::Node& node, std::optional<engine::Rect> clip, const std::string& path,
                               std::vector<std::pair<std::string, engine::Rect>>& out)
    {
        // Starts with the children, so the node passed in is never listed itself. A hidden child
        // is skipped together with everything below it.
        for (const auto& child : node.getChildren()) {
            if (!child->isVisible()) continue;
            const std::string name = path + "/" + (child->getName().empty() ? std::string(child->typeName()) : child->getName());
            std::optional<engine::Rect> box = child->getWorldBoundingBox();
            // Only the part that can be seen is measured: in a view showing x 0-60, a child at x
            // 0-100 is listed as x 0-60. Long lists that scroll therefore do not count as sticking
            // out.
            if (clip) box = intersection(*box, *clip);
            if (!box) continue;
            // A plain group is left out of the list, but its children are still visited below.
            if (box->size.width > 0 && box->size.height > 0 && !isPlainGroup(*child)) out.emplace_back(name, *box);
            auto childClip = clip;
            const auto* widget = dynamic_cast<const engine::ui::Widget*>(child.get());
            // The box has already been cut by the outer views, so nested clipping views narrow the
            // area step by step. Below any other node the clip stays as it was.
            if (widget && widget->clipsChildren()) childClip = box;
            collectContent(*child, childClip, name, out);
        }
    }
};

TEST_F(HubPanelBoundsTest, EveryPanelLiesInsideTheFrameRightOfTheTabList)
{
    for (const auto& maker : hubPanelMakers()) {
        SCOPED_TRACE(maker.field);
        auto hub = openOn(maker.code);
        auto panel = hub->panelFor(maker.code);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        // The panel needs this check of its own because collectContent looks only at what lies
        // below it.
        EXPECT_TRUE(panel->touchListeners().empty()) << "a window-sized panel takes no touch of its own";
        auto hubLayout = hub->findChildByName("sportFrame");
        ASSERT_NE(hubLayout, nullptr);
        auto frame = hubLayout->findChildByName("Image_bg");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(hub->tabList, nullptr);
        const auto frameBox = frame->getWorldBoundingBox();
        // The left bound is the right edge of the tab list, not that of the frame, so content that
        // slides under the tabs fails even though it is still inside the frame.
        const double tabsRight = hub->tabList->getWorldBoundingBox().maxX();

        std::vector<std::pair<std::string, engine::Rect>> content;
        collectContent(*panel, std::nullopt, "", content);
        // With an empty list the loop below would check nothing and the test would pass without
        // having seen the panel.
        EXPECT_FALSE(content.empty());
        for (const auto& [name, box] : content) {
            // Boxes may lie exactly on a bound; only going past it fails.
            const bool inside = box.minX() >= tabsRight && box.maxX() <= frameBox.maxX() &&
                                box.minY() >= frameBox.minY() && box.maxY() <= frameBox.maxY();
            EXPECT_TRUE(inside) << name << " at " << describe(box) << ", outside x " << tabsRight << "-"
                                << frameBox.maxX() << ", y " << frameBox.minY() << "-" << frameBox.maxY();
        }
        // Takes this hub out of the scene before the next round opens another one.
        hub->removeFromParent();
    }
}

// Here the bounds are the page's own background picture instead of the hub's frame, since each
// page is laid out on that picture.
TEST_F(HubPanelBoundsTest, TheTicketDrawsPagesLieOnTheirOwnBackground)
{
    auto hub = openOn(121);
    const auto items = hub->findChildByName("duobao1");
    ASSERT_NE(items, nullptr);
    // The open issue opens its join page, the drawn one its details.
    for (const char* item : {"duobao1-0", "duobao1-3"}) {
        SCOPED_TRACE(item);
        tap(items->findChildByName(item)->findChildByName("Button_1"));
        settle();
        // The item tapped decides which page must appear; a missing page stops the test before its
        // background is looked up.
        auto page = hub->findChildByName(std::string(item) == "duobao1-0" ? "duobao2" : "duobao3");
        ASSERT_NE(page, nullptr);
        const auto background = page->findChildByName("Image_pagebg")->getWorldBoundingBox();
        std::vector<std::pair<std::string, engine::Rect>> content;
        collectContent(*page, std::nullopt, "", content);
        EXPECT_FALSE(content.empty());
        for (const auto& [name, box] : content) {
            if (name == "/Panel_shield") continue;  // covers the main page beneath
            const bool inside = box.minX() >= background.minX() && box.maxX() <= background.maxX() &&
                                box.minY() >= background.minY() && box.maxY() <= background.maxY();
            EXPECT_TRUE(inside) << name << " at " << describe(box) << ", outside " << describe(background);
        }
        // Both rounds use the same hub, so the page is left through its back button before the
        // next item is tapped.
        tap(page->findChildByName("backbtn"));
    }
}

}  // namespace

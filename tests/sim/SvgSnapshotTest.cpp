/*
 * Builds small node trees in the session's running scene, renders them to SVG text and searches
 * that text for the attributes each node should have. groupOf() cuts out the element of one node
 * by its title, so a check on one label is not met by another's markup. Nodes have to be in the
 * scene before svg() is called, since each call draws the scene as it stands. The last test needs
 * no session and checks only how image names are shortened.
 */
#include "sim/SvgSnapshot.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "sim/NodeLook.h"
#include "tests/sim/SimSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds nodes straight into the session's running scene and draws it.
class SvgSnapshotTest : public SimSessionFixture {
protected:
    std::shared_ptr<engine::Scene> scene() { return engine::Director::get().getRunningScene(); }

    // The name matters: the drawn title is the type followed by it, as in "Label beneath", and
    // groupOf() searches for that.
    static std::shared_ptr<engine::Label> label(const std::string& name, const std::string& text, engine::Vec2 at)
    {
        auto made = engine::Label::createWithSystemFont(text, "Arial", 20);
        made->setName(name);
        made->setPosition(at);
        return made;
    }

    std::string svg() { return SvgSnapshot::render(*scene()); }

    // The <g> element drawing the node titled `title`, or "" when none does.
    static std::string groupOf(const std::string& svg, const std::string& title)
    {
        // Matches the beginning of a title, so anything written after the name does no harm; of
        // several matches the first one counts.
        const auto at = svg.find("<title>" + title);
        if (at == std::string::npos) return "";
        // Goes back to the nearest opening tag before the title and cuts at the first closing one
        // after it, so a nested group would end the piece early.
        const auto start = svg.rfind("<g", at);
        return svg.substr(start, svg.find("</g>", at) - start);
    }
};

TEST_F(SvgSnapshotTest, WhatAFullWindowDimCoversIsFadedAndWhatLiesOnItIsNot)
{
    scene()->addChild(label("beneath", "下面", {300, 300}));
    // Created without a size, the layer fills the window, which is what makes it count as a dim.
    auto dim = engine::LayerColor::create({0, 0, 0, 150});
    scene()->addChild(dim);
    dim->addChild(label("onTop", "上面", {600, 300}));
    // A smaller picture covers nothing.
    auto small = engine::LayerColor::create({0, 0, 0, 255}, 200, 200);
    scene()->addChild(small);

    const auto drawn = svg();
    EXPECT_NE(groupOf(drawn, "Label beneath").find("opacity=\"0.3\""), std::string::npos) << drawn;
    EXPECT_NE(groupOf(drawn, "Label beneath").find("covered"), std::string::npos) << drawn;
    // The label is a child of the dim and so drawn over it; neither its parent nor the small layer
    // added later may fade it.
    EXPECT_EQ(groupOf(drawn, "Label onTop").find("opacity"), std::string::npos) << drawn;
}

// The view shows 100 of the 300 units of its content and starts at the top, so inner heights 200
// to 300 are visible. The row at 250 falls inside and the one at 50 does not. In SVG, y runs down:
// the view's top edge at 100 + 100 becomes 640 - 200 = 440.
TEST_F(SvgSnapshotTest, RowsOutsideAScrollViewAreNotDrawnAndTheRestIsClippedToIt)
{
    auto view = engine::ui::ScrollView::create();
    view->setContentSize({200, 100});
    view->setInnerContainerSize({200, 300});
    view->setPosition({100, 100});
    scene()->addChild(view);
    view->getInnerContainer()->addChild(label("rowInside", "甲", {100, 250}));
    view->getInnerContainer()->addChild(label("rowOutside", "乙", {100, 50}));

    const auto drawn = svg();
    EXPECT_NE(drawn.find("<clipPath id=\"clip0\"><rect x=\"100\" y=\"440\" width=\"200\" height=\"100\"/>"),
              std::string::npos)
        << drawn;
    EXPECT_NE(groupOf(drawn, "Label rowInside").find("clip-path=\"url(#clip0)\""), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("rowOutside"), std::string::npos) << drawn;
}

TEST_F(SvgSnapshotTest, AWrappedTextTakesTheLinesOfTheEnginesLayout)
{
    auto wrapped = label("intro", "一二三四五六七八九十", {568, 320});
    // Limits the width to 100 and leaves the height open. Ten full-width characters of size 20
    // need about 200, hence two lines.
    wrapped->setDimensions(100, 0);
    scene()->addChild(wrapped);

    const auto group = groupOf(svg(), "Label intro");
    for (const auto& line : wrapped->getLines()) {
        EXPECT_NE(group.find(">" + line + "</tspan>"), std::string::npos) << line << "\n" << group;
    }
    // Keeps the loop above from passing on a text that was never wrapped.
    EXPECT_EQ(wrapped->getLines().size(), 2U);
}

TEST_F(SvgSnapshotTest, ContainersHaveNoBoxDimmedWidgetsAreFadedAndTintsMarked)
{
    auto panel = engine::ui::Layout::create();
    panel->setName("Panel_over");
    panel->setContentSize({400, 200});
    scene()->addChild(panel);
    auto off = engine::ui::Button::create();
    off->setName("off");
    off->setTitleText("关");
    off->setContentSize({100, 40});
    // Only the bright state is switched off; the drawing must show it by fading and a dashed
    // outline.
    off->setBright(false);
    panel->addChild(off);
    auto own = label("ownLine", "我", {300, 300});
    own->setColor({255, 200, 0});
    scene()->addChild(own);

    const auto drawn = svg();
    // The panel itself gets no group, although the button inside it is still drawn.
    EXPECT_EQ(groupOf(drawn, "Layout Panel_over"), "") << drawn;
    const auto grey = groupOf(drawn, "Button off");
    EXPECT_NE(grey.find("opacity=\"0.5\""), std::string::npos) << grey;
    EXPECT_NE(grey.find("stroke-dasharray"), std::string::npos) << grey;
    const auto marked = groupOf(drawn, "Label ownLine");
    // The tint 255, 200, 0 written in hex is ffc800.
    EXPECT_NE(marked.find("colour #ffc800"), std::string::npos) << marked;
    EXPECT_NE(marked.find("stroke=\"#e08000\""), std::string::npos) << marked;
}

struct ImageLabel {
    std::string image;
    double width;
    std::string label;
};

TEST(NodeLookTest, AnImageIsLabelledByItsBaseNameShortenedToFit)
{
    // Folders and extension are dropped, and a name with neither stays whole. At width 60 eleven
    // Latin letters fit before the ellipsis; at 30 only two Chinese characters do, cut between
    // characters and not between their UTF-8 bytes. At 12 the label is empty, not a lone ellipsis.
    for (const auto& c : {
             ImageLabel{"res/common/close_btn.png", 200, "close_btn"},
             ImageLabel{"frame_only", 200, "frame_only"},
             ImageLabel{"res/a/roomsportduiprizebtn-dh.png", 60, "roomsportdu…"},
             ImageLabel{"res/a/奖券兑换.png", 30, "奖券…"},
             ImageLabel{"res/a/roomsportduiprizebtn-dh.png", 12, ""},
         }) {
        EXPECT_EQ(NodeLook::imageLabel(c.image, c.width, 9), c.label) << c.image << " in " << c.width;
    }
}

}  // namespace

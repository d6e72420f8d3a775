/*
 * Checks small helpers for nodes, images and platform calls, most of them free functions that take
 * a node or image names and change or return a node. The tests share no data beyond the fixture's
 * two helpers, but several register images in the engine's frame cache, which is where the
 * composing functions take their pictures and sizes from. The notification test differs in kind:
 * it compares the exact sequence of calls recorded by the host.
 */
#include "engine/GLProgram.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "src/ui/widgets/ImageComposition.h"
#include "src/ui/nodes/LayerEffects.h"
#include "src/util/platform/LocalNotification.h"
#include "src/ui/nodes/NodeSearch.h"
#include "src/util/platform/ResourceCache.h"
#include "src/ui/nodes/ShaderReset.h"
#include "src/ui/nodes/TouchShield.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchesBeneath.h"

#include <string>
#include <vector>

namespace {

class NodeUtilsTest : public ScreenTest {
protected:
    static std::shared_ptr<engine::Node> named(std::string name, int tag)
    {
        auto node = engine::Node::create();
        node->setName(std::move(name));
        node->setTag(tag);
        return node;
    }

    static engine::SpriteFrameCache& frames() { return engine::Director::get().spriteFrames(); }
};

TEST_F(NodeUtilsTest, SeeksDepthFirstFromTheRootItself)
{
    // root(1) -> a(2) -> deep(3); b(3)
    auto root = named("root", 1);
    auto a = named("a", 2);
    auto deep = named("x", 3);
    // Has the same name and tag as the deeper node, so the result tells which of the two the
    // search reaches first.
    auto b = named("x", 3);
    a->addChild(deep);
    root->addChild(a);
    root->addChild(b);

    EXPECT_EQ(seekNodeByTag(root, 1), root);
    EXPECT_EQ(seekNodeByTag(root, 3), deep) << "a child's subtree before the next child";
    EXPECT_EQ(seekNodeByName(root, "x"), deep);
    EXPECT_EQ(seekNodeByName(root, "root"), root);
    EXPECT_EQ(seekNodeByTag(root, 9), nullptr);
    EXPECT_EQ(seekNodeByName(nullptr, "x"), nullptr);
}

TEST_F(NodeUtilsTest, ShieldClosesOrCallsBackOnATouchEndingOutside)
{
    const TouchesBeneath beneath(*scene);

    auto panel = engine::Layer::create();
    panel->setContentSize({100, 50});
    panel->setPosition(200, 200);
    ShieldLayer(panel);
    scene->addChild(panel);
    auto& touches = engine::Director::get().touchDispatcher();

    // The panel covers 200 to 300 across and 200 to 250 upwards, and its edges count as inside.
    // One unit further right, at 301, is outside.
    touches.tap({300, 250});  // on the panel's top-right corner: inside
    EXPECT_TRUE(panel->getParent());
    EXPECT_EQ(beneath.count(), 0) << "every touch is swallowed";
    touches.tap({301, 250});
    EXPECT_FALSE(panel->getParent()) << "without a callback the panel closes";

    int outside = 0;
    auto other = engine::Layer::create();
    other->setContentSize({100, 50});
    Shield(other, [&] { ++outside; });
    scene->addChild(other);
    // This layer stays at the origin, so (50, 25) is its middle and must not trigger the callback;
    // (500, 500) does, which makes one call out of two taps.
    touches.tap({50, 25});
    touches.tap({500, 500});
    EXPECT_EQ(outside, 1);
    EXPECT_TRUE(other->getParent()) << "the callback decides";
    EXPECT_EQ(beneath.count(), 0);
}

TEST_F(NodeUtilsTest, ComposesANumberFromDigitFrames)
{
    for (char c : std::string("0123456789-")) frames().addSpriteFrame(std::string("num_") + c + ".png", {20, 30});
    // Registers the 1 again with half the width, so that spacing by a fixed step and spacing by
    // each digit's own width give different results.
    frames().addSpriteFrame("num_1.png", {10, 30});

    // The 7 in the name marks the place of the digit and is not drawn: each character of -101, the
    // minus included, takes its place in turn.
    auto row = ComposeNumberPicture(-101, "num_7.png", false);
    ASSERT_NE(row, nullptr);
    std::vector<std::string> images;
    std::vector<double> xs;
    for (const auto& child : row->getChildren()) {
        auto digit = std::dynamic_pointer_cast<engine::Sprite>(child);
        images.push_back(digit->getImageName());
        xs.push_back(digit->getPositionX());
        EXPECT_EQ(digit->getAnchorPoint(), (engine::Vec2{0, 0}));
        EXPECT_EQ(digit->getScale(), 1);
    }
    EXPECT_EQ(images, (std::vector<std::string>{"num_-.png", "num_1.png", "num_0.png", "num_1.png"}));
    // Worked through: 0, then 20 - 3 = 17, then 17 + 10 - 3 = 24 because the 1 is narrow, then 24
    // + 20 - 3 = 41.
    EXPECT_EQ(xs, (std::vector<double>{0, 17, 24, 41})) << "each at the one before's width less 3";
    // 4 x 20 = 80 is not the true extent of the row, as it ignores both the narrow 1s and the
    // overlap of 3.
    EXPECT_EQ(row->getContentSize(), (engine::Size{80, 30})) << "the first one's size times the count";
    EXPECT_EQ(row->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));

    // The last argument stacks the digits, so the step uses the height: 30 - 3 = 27. The first
    // digit is the narrow 1, which makes the content size 10 x 60, and the scale of 0.8 does not
    // enter into either figure.
    auto column = ComposeNumberPicture(10, "num_0.png", true, std::nullopt, true);
    ASSERT_EQ(column->getChildrenCount(), 2u);
    EXPECT_EQ(column->getChildren()[1]->getPosition(), (engine::Vec2{0, 27}));
    EXPECT_EQ(column->getChildren()[0]->getScale(), 0.8) << "scaled by 0.8 when no scale is given";
    EXPECT_EQ(column->getContentSize(), (engine::Size{10, 60}));
    EXPECT_EQ(ComposeNumberPicture(5, "num_0.png", true, 2.0)->getChildren()[0]->getScale(), 2);

    // A name without a digit leaves nothing to replace; the function returns null and logs the
    // reason.
    EXPECT_EQ(ComposeNumberPicture(5, "digits", false), nullptr);
    EXPECT_TRUE(loggedContaining("names no digit picture"));
}

TEST_F(NodeUtilsTest, MergesImagesIntoOneRow)
{
    frames().addSpriteFrame("a.png", {10, 20});
    frames().addSpriteFrame("b.png", {30, 40});
    frames().addSpriteFrame("c.png", {5, 6});
    // The first image becomes the parent and the others its children, so three names give two
    // children. Their x is the sum of the widths before them, 10 and 10 + 30 = 40, and their y is
    // 10, half the first image's height of 20.
    auto merged = mergeImgs({"a.png", "b.png", "c.png"});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    // The width is the sum 10 + 30 + 5 = 45, but the height is the first image's, although the
    // second is twice as tall.
    EXPECT_EQ(merged->getContentSize(), (engine::Size{45, 20}));
    ASSERT_EQ(merged->getChildrenCount(), 2u);
    EXPECT_EQ(merged->getChildren()[0]->getPosition(), (engine::Vec2{10, 10}));
    EXPECT_EQ(merged->getChildren()[1]->getPosition(), (engine::Vec2{40, 10}));
    EXPECT_EQ(merged->getChildren()[1]->getAnchorPoint(), (engine::Vec2{0, 0.5}));
    EXPECT_EQ(mergeImgs({}), nullptr);
}

TEST_F(NodeUtilsTest, RemovingTheShaderUndoesTheGrey)
{
    auto sprite = engine::Sprite::create();
    grayShader4Node(sprite);
    ASSERT_NE(sprite->getGLProgram(), nullptr);
    removeAllShader(sprite);
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
    // Null is accepted here, as it is by the function that sets the shader.
    removeAllShader(nullptr);
}

TEST_F(NodeUtilsTest, ReleasingTheCacheForgetsFrames)
{
    frames().addSpriteFrame("gone.png", {1, 1});
    releaseResourceCache();
    EXPECT_FALSE(frames().hasFrame("gone.png"));
}

TEST_F(NodeUtilsTest, LocalNotificationsGoToTheNativeClassOnIosOnly)
{
    const host::NativeRecord notification{{"key", host::Value("daily")}, {"seconds", host::Value(60)}};
    OpenLocalNotification(notification);
    RemoveAllLocalNotification();
    EXPECT_EQ(host->callsNamed("host_call_native_static").size(), 0u) << "nothing on other platforms";

    host->setIos(true);
    // Starts the record afresh, so the platform checks made before the switch do not appear in the
    // comparison below.
    host->clearCalls();
    OpenLocalNotification(notification);
    RemoveLocalNotification(notification);
    RemoveAllLocalNotification();
    const std::string open =
        R"(host_call_native_static "NativeBridgeToken" "setLocalNotification" key="daily" seconds=60)";
    const std::string callback = R"(host_call_native_static "NativeBridgeToken" "callbackScriptHandler")";
    const std::string handler = R"(host_register_native_handler "NativeBridgeToken")";
    // Each of the three functions gives the same four entries: the platform check, its own native
    // call, the registration of the handler and the callback call. Comparing the whole list fixes
    // their order as well as their number.
    const std::vector<std::string> expected{
        "host_is_ios",
        open,
        handler,
        callback,
        "host_is_ios",
        R"(host_call_native_static "NativeBridgeToken" "RemoveLocalNotification" key="daily" seconds=60)",
        handler,
        callback,
        "host_is_ios",
        R"(host_call_native_static "NativeBridgeToken" "RemoveAllLocalNotification")",
        handler,
        callback,
    };
    EXPECT_EQ(host->calls(), expected);
    auto nativeCallback = host->nativeHandler("NativeBridgeToken");
    ASSERT_TRUE(nativeCallback);
    nativeCallback("anything");  // takes no step
}

}  // namespace

/*
 * Checks three effects applied to an existing node: an opening bounce, a shield against touches
 * and a grey shader. Each is a free function that changes the node passed in, so the tests look at
 * the node's scale, at who receives a tap, or at its GL program afterwards. The bounce and the
 * shield need the node in the scene, whereas the shader tests work on a detached one.
 */
#include "src/ui/nodes/LayerEffects.h"

#include "engine/GLProgram.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchesBeneath.h"

namespace {

class LayerEffectsTest : public ScreenTest {};

TEST_F(LayerEffectsTest, OpeningBounceGoesUpToOnePointOneAndBackFromAnyScale)
{
    // Starting at 0.5 as well shows that 1.1 and 1.0 are absolute scales. Relative ones would end
    // the second run near 0.55 and 0.5.
    for (double startScale : {1.0, 0.5}) {
        auto layer = engine::Layer::create();
        layer->setScale(startScale);
        scene->addChild(layer);
        setOpenLayerAnimation(layer);
        advance(0.1, 0.05);
        EXPECT_NEAR(layer->getScale(), 1.1, 1e-9) << "from " << startScale;
        advance(0.1, 0.05);
        // At 0.2 seconds the way back down is still under way; it has to be finished by 0.3, with
        // no action left running.
        EXPECT_GT(layer->getScale(), 1.0);
        advance(0.1, 0.05);
        EXPECT_NEAR(layer->getScale(), 1.0, 1e-9);
        EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
        layer->removeFromParent();
    }
    setOpenLayerAnimation(nullptr);
}

TEST_F(LayerEffectsTest, ShieldSwallowsEveryTouchButLetsItsOwnChildrenFirst)
{
    const TouchesBeneath beneath(*scene);
    int child = 0;

    auto shielded = engine::Layer::create();
    shielded->setContentSize({10, 10});  // no hit test: the size does not matter
    setLayerShield(shielded);
    auto button = engine::Node::create();
    auto buttonListener = engine::TouchListener::create();
    buttonListener->swallowTouches = true;
    // Returning true claims the touch, and together with swallowTouches it keeps the touch from
    // going any further.
    buttonListener->onTouchBegan = [&](const engine::Touch&) { ++child; return true; };
    button->addTouchListener(buttonListener);
    shielded->addChild(button);
    scene->addChild(shielded);

    // The point lies far outside the 10x10 layer, so the shield must work without regard to the
    // layer's bounds.
    engine::Director::get().touchDispatcher().tap({900, 500});
    EXPECT_EQ(child, 1);
    EXPECT_EQ(beneath.count(), 0);
    button->removeFromParent();
    engine::Director::get().touchDispatcher().tap({900, 500});
    EXPECT_EQ(beneath.count(), 0) << "the shield takes the touch where nothing of its own does";
    shielded->removeFromParent();
    // With the shield gone the same tap gets through, which proves that the earlier zeros came
    // from the shield and not from a counter that hears nothing.
    engine::Director::get().touchDispatcher().tap({900, 500});
    EXPECT_EQ(beneath.count(), 1);
}

TEST_F(LayerEffectsTest, GreyShaderGivesTheNodeANewLinkedProgramEachCall)
{
    auto node = engine::Node::create();
    grayShader4Node(node);
    const auto first = node->getGLProgram();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->vertexFile(), "res/shader/gray.vsh");
    EXPECT_EQ(first->fragmentFile(), "res/shader/gray.fsh");
    EXPECT_EQ(first->attributes(), (std::map<std::string, int>{{"a_position", engine::GLProgram::VERTEX_ATTRIB_POSITION},
                                                               {"a_color", engine::GLProgram::VERTEX_ATTRIB_COLOR},
                                                               {"a_texCoord", engine::GLProgram::VERTEX_ATTRIB_TEX_COORD}}));
    EXPECT_TRUE(first->isLinked());
    EXPECT_TRUE(first->areUniformsUpdated());

    grayShader4Node(node);
    EXPECT_NE(node->getGLProgram(), first);
    grayShader4Node(nullptr);
}

TEST_F(LayerEffectsTest, GreyShaderWithoutItsSourcesLeavesTheNodeAsItWas)
{
    // Without search paths the two shader sources cannot be found. The function must then leave
    // the program unset, as a half-built one would spoil the drawing of the node.
    engine::Director::get().fileUtils().setSearchPaths({});
    auto node = engine::Node::create();
    grayShader4Node(node);
    EXPECT_FALSE(node->getGLProgram());
}

}  // namespace

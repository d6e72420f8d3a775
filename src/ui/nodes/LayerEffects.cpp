/*
 * Independent helpers that change a node handed in: a scale animation, a touch listener and a grey
 * shader program. They keep no state between calls.
 */
#include "src/ui/nodes/LayerEffects.h"

#include "engine/Action.h"
#include "engine/GLProgram.h"
#include "engine/Node.h"
#include "engine/TouchListener.h"

void setOpenLayerAnimation(const std::shared_ptr<engine::Node>& layer)
{
    if (!layer) return;
    layer->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1, 1.1), engine::ScaleTo::create(0.2, 1.0)}));
}

void setLayerShield(const std::shared_ptr<engine::Node>& layer)
{
    if (!layer) return;
    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    // Returning true claims the touch; swallowTouches holds back only touches that were claimed
    // here.
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    layer->addTouchListener(std::move(listener));
}

void grayShader4Node(const std::shared_ptr<engine::Node>& node)
{
    if (!node) return;
    auto program = engine::GLProgram::createWithFilenames("res/shader/gray.vsh", "res/shader/gray.fsh");
    if (!program) return;
    using engine::GLProgram;
    // Attribute bindings take effect at link(), so they come before it; uniform locations exist
    // only once the program is linked, so updateUniforms() comes last.
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    node->setGLProgram(program);
    program->link();
    program->updateUniforms();
}

/*
 * Setting a null program affects this node alone; children are not visited.
 */
#include "src/ui/nodes/ShaderReset.h"

#include "engine/Node.h"

void removeAllShader(const std::shared_ptr<engine::Node>& node)
{
    if (node) node->setGLProgram(nullptr);
}

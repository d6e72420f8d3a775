/*
 * Fetches the running scene; a null one is logged under the entry's name and still returned, so
 * callers must check it.
 */
#include "src/ui/screen/HostEntry.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

std::shared_ptr<engine::Node> runningSceneFor(std::string_view entry)
{
    auto scene = engine::Director::get().getRunningScene();
    if (!scene) engine::logLine(std::string(entry) + ": no running scene to open on");
    return scene;
}

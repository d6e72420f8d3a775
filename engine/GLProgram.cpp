/*
 * A program is created only when both shader files can be read through the search paths and hold
 * some text. The text serves just for that check: the program keeps the two file names.
 */
#include "engine/GLProgram.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool hasSource(std::string_view file)
{
    const auto source = Director::get().fileUtils().getStringFromFile(file);
    if (source && !source->empty()) return true;
    logLine("shader source " + std::string(file) + " is missing or empty");
    return false;
}

}  // namespace

std::shared_ptr<GLProgram> GLProgram::createWithFilenames(std::string_view vertexFile, std::string_view fragmentFile)
{
    // Both are checked, so that each missing source is logged.
    const bool vertexFound = hasSource(vertexFile);
    const bool fragmentFound = hasSource(fragmentFile);
    if (!vertexFound || !fragmentFound) return nullptr;
    return std::make_shared<GLProgram>(std::string(vertexFile), std::string(fragmentFile));
}

// Checks nothing itself, so a program constructed directly may name files that do not exist.
GLProgram::GLProgram(std::string vertexFile, std::string fragmentFile)
    : vertexFile_(std::move(vertexFile)), fragmentFile_(std::move(fragmentFile))
{
}

}  // namespace engine

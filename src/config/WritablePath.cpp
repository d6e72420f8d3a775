/*
 * Reads the engine's writable folder and adds subfolders of it to the resource search path through
 * the current director's file utilities.
 */
#include "src/config/WritablePath.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"

std::string WRITEABLEPATH() { return engine::Director::get().fileUtils().getWritablePath(); }

void addWritableSearchPath(std::string_view folder)
{
    if (const std::string writable = WRITEABLEPATH(); !writable.empty()) {
        engine::Director::get().fileUtils().addSearchPath(writable + std::string(folder));
    }
}

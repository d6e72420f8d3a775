/*
 * Registers a folder under the writable path as a search path; with no writable path it does
 * nothing.
 */
#include "src/PromotionsLayer/UpdatedResources.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "src/config/WritablePath.h"

#include <string>

void addUpdatedResourceFolder(std::string_view folder)
{
    if (const std::string writable = WRITEABLEPATH(); !writable.empty()) {
        engine::Director::get().fileUtils().addSearchPath(writable + std::string(folder));
    }
}

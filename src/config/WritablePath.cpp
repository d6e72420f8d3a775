#include "src/config/WritablePath.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"

std::string WRITEABLEPATH() { return engine::Director::get().fileUtils().getWritablePath(); }

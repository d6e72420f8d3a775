#include "src/util/platform/ResourceCache.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

void releaseResourceCache() { engine::Director::get().spriteFrames().removeAll(); }

/*
 * Puts wait prompts on a parent node and takes them off again. Command prompts and the public
 * prompt both go through showPrompt, which tags the node and adds it to its parent. The manager
 * itself keeps weak pointers only, so a prompt that closes itself needs no report back. The tag
 * holds the command number, and by it removeTipsByCmdID finds the prompt again.
 */
#include "src/net/alternative/NetWaittingTipsManager.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/Host.h"

#include <algorithm>

namespace {

constexpr const char* kWaitText = "请稍后...";
constexpr int kPublicTag = -1;  // no command

std::unique_ptr<NetWaittingTipsManager>& instanceSlot()
{
    static std::unique_ptr<NetWaittingTipsManager> instance;
    return instance;
}

}  // namespace

NetWaittingTipsManager& NetWaittingTipsManager::getInstanceFunc()
{
    auto& instance = instanceSlot();
    if (!instance) instance = std::make_unique<NetWaittingTipsManager>();
    return *instance;
}

// References taken earlier from getInstanceFunc dangle after this, and the next manager needs its
// prompt maker set again.
void NetWaittingTipsManager::cleanInstance() { instanceSlot().reset(); }

std::shared_ptr<engine::Node> NetWaittingTipsManager::showPrompt(const std::shared_ptr<engine::Node>& parent, int tag)
{
    if (!parent) {
        engine::logLine("wait prompt not shown: no scene to show it on");
        return nullptr;
    }
    if (!makePrompt_) {
        engine::logLine("wait prompt not shown: no prompt maker given");
        return nullptr;
    }
    auto prompt = makePrompt_(kWaitText, waitTime);
    parent->addChild(prompt, zorder, tag);
    return prompt;
}

void NetWaittingTipsManager::addTips(int cmdID, const std::shared_ptr<engine::Node>& parent)
{
    // A prompt that could not be shown comes back null and is not listed.
    if (auto prompt = createTipsLayer(cmdID, parent)) tipsList.push_back(prompt);
}

std::shared_ptr<engine::Node> NetWaittingTipsManager::createTipsLayer(int cmdID,
                                                                     const std::shared_ptr<engine::Node>& parent)
{
    return showPrompt(parent ? parent : engine::Director::get().getRunningScene(), cmdID);
}

void NetWaittingTipsManager::removeTipsByCmdID(int cmdID)
{
    // This must run before the search, which uses lock() unchecked. With prompts for 5 (closed), 7
    // and 5 listed, a call for 5 drops the first here and then removes the last.
    std::erase_if(tipsList, [](const std::weak_ptr<engine::Node>& tip) {
        const auto prompt = tip.lock();
        return !prompt || !prompt->getParent();
    });
    const auto found = std::find_if(tipsList.begin(), tipsList.end(), [cmdID](const std::weak_ptr<engine::Node>& tip) {
        return tip.lock()->getTag() == cmdID;
    });
    if (found == tipsList.end()) return;
    const auto prompt = found->lock();
    tipsList.erase(found);
    prompt->removeFromParent();
}

void NetWaittingTipsManager::addPublicTips(const std::shared_ptr<engine::Node>& parent)
{
    pubilcTips = showPrompt(parent ? parent : host::current().MyPlayer_getMainScene(), kPublicTag);
}

void NetWaittingTipsManager::removePublicTips()
{
    if (const auto prompt = pubilcTips.lock()) prompt->removeFromParent();
    pubilcTips.reset();
}

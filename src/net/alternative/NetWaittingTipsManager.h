#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

// Wait prompts: a modal toast "请稍后..." that shows while a reply is awaited
// and closes itself after its time, or when its command's reply removes it.
// The screens' layer gives the toast through setPromptMaker; until then no
// prompt shows.
class NetWaittingTipsManager {
public:
    // Makes a prompt showing `text` that removes itself after `seconds`.
    using PromptMaker = std::function<std::shared_ptr<engine::Node>(const std::string& text, double seconds)>;

    // The program's one manager, made at the first call; cleanInstance
    // forgets it, so that the next call makes a new one.
    static NetWaittingTipsManager& getInstanceFunc();
    static void cleanInstance();

    void setPromptMaker(PromptMaker maker) { makePrompt_ = std::move(maker); }
    bool hasPromptMaker() const { return static_cast<bool>(makePrompt_); }

    // Shows a prompt for the command (on the running scene when no parent
    // is given) and lists it.
    void addTips(int cmdID, const std::shared_ptr<engine::Node>& parent = nullptr);
    // Makes and shows one prompt, tagged with the command; nullptr (logged)
    // when there is nowhere to show it.
    std::shared_ptr<engine::Node> createTipsLayer(int cmdID, const std::shared_ptr<engine::Node>& parent = nullptr);
    // Removes the oldest listed prompt of the command that still shows;
    // prompts that already closed themselves leave the list first.
    void removeTipsByCmdID(int cmdID);

    // The one public prompt, on the host's main scene when no parent is
    // given. A public prompt already shown is forgotten, not removed.
    void addPublicTips(const std::shared_ptr<engine::Node>& parent = nullptr);
    void removePublicTips();

    std::vector<std::weak_ptr<engine::Node>> tipsList;  // oldest first; owned by their parents
    double waitTime = 10;
    int zorder = 99999;
    std::weak_ptr<engine::Node> pubilcTips;

private:
    std::shared_ptr<engine::Node> showPrompt(const std::shared_ptr<engine::Node>& parent, int tag);

    PromptMaker makePrompt_;
};

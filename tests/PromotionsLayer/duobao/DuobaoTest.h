/*
 * Builds list replies for the duobao tests and gives them a fixture that shows the panel and reads
 * it. Rows go into a list reply, open() answers the panel's request with it, and the readers then
 * find nodes by name under the panel. open() or the same steps by hand must come first, since the
 * readers dereference panel. A test that opens again closes the hub first, or the old one stays in
 * the scene.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"
#include "tests/PromotionsLayer/PromotionsTest.h"

#include <string>
#include <vector>

// An issue row as the list reply gives it: open, 3 of 500 places taken;
// `changes` replace or add keys.
inline nlohmann::json duobaoIssue(int id, const nlohmann::json& changes = nlohmann::json::object())
{
    // 497 places are left, and a time of 3725 seconds is 1 h 2 min 5 s.
    nlohmann::json row = {{"id", id},       {"act_name", "奖品" + std::to_string(id)},
                          {"status", 0},    {"status1", 0},
                          {"prize", 20},    {"prize_type", 1},
                          {"play_num", 500}, {"playing_num", 3},
                          {"pic_path", "phonecard50"}, {"time", 3725},
                          {"count", 0}};
    row.update(changes);
    return row;
}

inline nlohmann::json duobaoList(const std::vector<nlohmann::json>& rows)
{
    return {{"issuccess", "success"}, {"result", rows}};
}

// The panel in a stand-in hub, as the hub holds it.
class DuobaoTest : public PromotionsTest {
protected:
    void open(const nlohmann::json& list)
    {
        // The answer is in place before the panel exists, so its list request finds it.
        answer("jqdb.php", list.dump());
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = JiangquanduobaoLayer::create();
        hub->addChild(panel);
        settle();
    }
    void closeHub()
    {
        // The fixture still holds the panel afterwards, so a test can inspect it once it has left
        // the scene.
        hub->removeFromParent();
        settle();
    }

    std::shared_ptr<engine::Node> mainPage() const { return panel->findChildByName("duobao1"); }
    std::vector<std::shared_ptr<engine::Node>> items() const
    {
        std::vector<std::shared_ptr<engine::Node>> found;
        if (auto page = mainPage()) {
            for (const auto& child : page->getChildren()) {
                // The hyphen picks the issue items; the number after it varies with the issue's
                // state.
                if (child->getName().starts_with("duobao1-")) found.push_back(child);
            }
        }
        return found;
    }
    void tapItem(std::size_t i) const { tap(items().at(i)->findChildByName("Button_1")); }
    std::shared_ptr<engine::Node> joinPage() const { return panel->findChildByName("duobao2"); }

    static std::string text(const std::shared_ptr<engine::Node>& root, std::string_view name)
    {
        auto found = root ? root->findChildByName<engine::ui::Text>(name) : nullptr;
        // A missing node reads as a text, so a comparison fails instead of crashing.
        return found ? found->getString() : "(none)";
    }
    static bool shown(const std::shared_ptr<engine::Node>& root, std::string_view name)
    {
        auto found = root ? root->findChildByName(name) : nullptr;
        // False also covers a missing node.
        return found && found->isVisible();
    }
    static void tapNamed(const std::shared_ptr<engine::Node>& root, std::string_view name)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(root, nullptr);
        tap(root->findChildByName(name));
    }
    // The hours, minutes and seconds that `page` shows.
    static std::vector<std::string> countdown(const std::shared_ptr<engine::Node>& page)
    {
        return {text(page, "hourtext"), text(page, "mintext"), text(page, "sectext")};
    }
    // The first child of `parent` of class T.
    template <class T>
    static std::shared_ptr<T> childOf(const engine::Node& parent)
    {
        for (const auto& child : parent.getChildren()) {
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        }
        return nullptr;
    }
    std::vector<std::string> busyCalls() const { return host->callsNamed("host_set_wait_state"); }

    std::shared_ptr<engine::Node> hub;
    std::shared_ptr<JiangquanduobaoLayer> panel;
};

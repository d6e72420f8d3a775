/*
 * Opens the backpack through the host's entry and gives the tests short ways to act on it and read
 * it back. open() runs the entry, delivers the item list as a server reply, lets time pass and
 * clears the host's records, so a test sees the calls and commands of its own steps. Look-ups go
 * by node name from the scene root, or by cell number on the first page. Replies go in through
 * deliver() and requests come back through sent(), both keyed by command number and message name.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "src/backpack/BackpackItemCell.h"
#include "src/backpack/BackpackLayer.h"
#include "src/backpack/BackpackListLayer.h"
#include "src/backpack/BackpackManager.h"
#include "src/entries.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "tests/support/EmptyNewItems.h"
#include "tests/support/ScreenTest.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// The backpack opened by the host's entry, its item list delivered, the
// opening bounce played out.
class BackpackTest : public ScreenTest {
protected:
    // Each reply name belongs to a command number: 831 for the list, 830 for sell and use, 9026
    // for buying, 9035 for giving.
    static constexpr const char* kListReply = "LoginServerPackageReloadResp.LoginServerPackageReloadResp";
    static constexpr const char* kOptReply = "LoginServerPackageResp.LoginServerPackageResp";
    static constexpr const char* kBuyReply = "GameServerPayBulletTrainResp.GameServerPayBulletTrainResp";
    static constexpr const char* kGiveReply = "LoginServerGiveItemResp.LoginServerGiveItemResp";

    EmptyNewItems emptyNewItems;

    static nlohmann::json item(std::int64_t id, std::int64_t count, int type = 0, std::int64_t stackable = 99)
    {
        return {{"id", id}, {"count", count}, {"type", type}, {"stackable", stackable}};
    }

    void openScreen()
    {
        runBackpackLayer();
        screen = scene->getChildByTag<BackpackLayer>(BackpackLayer::kRunTag);
        ASSERT_NE(screen, nullptr);
    }

    // A list, not one braced json: `{item(...)}` would be the item itself.
    void open(const std::vector<nlohmann::json>& items)
    {
        openScreen();
        ASSERT_TRUE(deliver(831, kListReply, {{"items", nlohmann::json(items)}}));
        advance(0.3);
        // Opening makes host calls and sends commands too; without clearing both, tests that
        // compare whole call lists would count them.
        host->clearCalls();
        host->clearSentCommands();
    }

    std::shared_ptr<BackpackListLayer> page() const { return screen ? screen->pageAt(1) : nullptr; }

    // Numbering starts at 1 and follows display order, not the order of the delivered list. A
    // rebuild makes new cells, so ask again after one instead of keeping the pointer.
    std::shared_ptr<BackpackItemCell> cell(int k) const
    {
        return page()->findChildByName<BackpackItemCell>("cell_" + std::to_string(k));
    }

    template <class T = engine::Node>
    std::shared_ptr<T> find(const std::string& name) const
    {
        return scene->findChildByName<T>(name);
    }

    std::shared_ptr<engine::ui::Button> button(const std::string& name) const
    {
        return find<engine::ui::Button>(name);
    }

    std::string text(const std::string& name) const
    {
        auto label = find<engine::ui::Text>(name);
        return label ? label->getString() : "<none>";
    }

    void type(const std::string& field, const std::string& typed) const
    {
        auto input = find<engine::ui::TextField>(field);
        ASSERT_NE(input, nullptr) << field;
        input->typeText(typed);
    }

    // The texts of every open notice, in scene order.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> texts;
        collectNotices(scene, texts);
        return texts;
    }

    // Lines of the host calls of that name, e.g. "host_call_set_userinfo 3 52000".
    std::vector<std::string> calls(std::string_view name) const { return host->callsNamed(name); }

    std::vector<nlohmann::json> sent(int command, std::string_view message) const
    {
        return sentBodies(command, message);
    }

    std::shared_ptr<BackpackLayer> screen;

private:
    // Walks depth first, a notice before anything nested in it. A notice without its content label
    // still adds an empty string, so the number of notices stays right.
    static void collectNotices(const std::shared_ptr<engine::Node>& node, std::vector<std::string>& texts)
    {
        for (const auto& child : node->getChildren()) {
            if (auto notice = std::dynamic_pointer_cast<tipsDialogLayer>(child)) {
                texts.push_back(notice->text_tipsContent ? notice->text_tipsContent->getString() : "");
            }
            collectNotices(child, texts);
        }
    }
};

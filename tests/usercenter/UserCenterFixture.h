/*
 * Gives the player center tests one way to open the center through its host entry, answer its
 * commands and work its widgets by name. The open helper stores the center that the lookup, notice
 * and page helpers read, so it has to run before them. Replies are given as JSON fields and go out
 * under a message name, and sent bodies are decoded back to JSON for comparison. A widget missing
 * by name is reported as a failure, while a missing page comes back as null for the test to judge.
 */
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "src/entries.h"
#include "src/hostbind/HostBind.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "src/usercenter/BindingPanel.h"
#include "src/usercenter/ProfilePanel.h"
#include "src/usercenter/UserCenterLayer.h"
#include "tests/support/ScreenTest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A player center opened through its host entry over the built resources,
// with the replies of its commands at hand.
class UserCenterFixture : public ScreenTest {
protected:
    using CMD = UserCenterLayer::CMD;
    using TAG = UserCenterLayer::TAG;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // A test that changes the host's version later calls this again before opening, as the
        // version check test does.
        rebuildHostBind();
    }

    // Opens a center as the host does; the player registered unless told otherwise.
    std::shared_ptr<UserCenterLayer> open(bool registered = true)
    {
        // Written before the entry runs and on each opening, so a test that wants another value in
        // field 15 sets it after this call.
        host->setPlayerField(15, registered ? 1 : 0);
        runUserCenterLayer();
        // A second opening replaces this pointer without closing the earlier center; a test that
        // needs the earlier one keeps its own copy.
        center = usercenterLayer();
        EXPECT_NE(center, nullptr) << "no center opened";
        return center;
    }

    void playerInfo(const nlohmann::json& fields)
    {
        ASSERT_TRUE(deliver(CMD::LOGINSERVER_PLAYERINFO, UserCenterLayer::kPlayInfoResp, fields));
    }
    void verifyCodeReply(std::string_view respcode)
    {
        // A failed ASSERT leaves only this helper, and the test body goes on after it.
        ASSERT_TRUE(deliver(CMD::LOGINSERVER_FETCH_VERYCODE, UserCenterLayer::kFetchVerifyCodeResp,
                            {{"respcode", respcode}}));
    }
    void bindReply(int command, std::string_view flag, std::int64_t score = 0)
    {
        ASSERT_TRUE(deliver(command, UserCenterLayer::kAccountsBindResp, {{"flag", flag}, {"score", score}}));
    }

    // The widget `name` under `under` (the center by default), depth first.
    template <class T = engine::Node>
    std::shared_ptr<T> find(std::string_view name, const std::shared_ptr<engine::Node>& under = nullptr) const
    {
        // A null `under` means the whole center, so a null page passed here widens the search
        // instead of stopping it.
        auto found = (under ? under : std::static_pointer_cast<engine::Node>(center))->findChildByName<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::shared_ptr<engine::Node> page(int tag) const { return center->getChildByTag(tag); }
    void tapNamed(std::string_view name, const std::shared_ptr<engine::Node>& under = nullptr)
    {
        tap(find(name, under));
    }
    void type(std::string_view box, const std::string& text, const std::shared_ptr<engine::Node>& under = nullptr)
    {
        auto input = find<engine::ui::EditBox>(box, under);
        // The lookup only records a failure and returns null, so the pointer is checked again
        // before use.
        ASSERT_NE(input, nullptr);
        input->typeText(text);
    }

    // The texts of the center's notice popups, oldest first.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> texts;
        for (const auto& child : center->getChildren()) {
            if (!std::dynamic_pointer_cast<TipPopupLayer>(child)) continue;
            for (auto& text : labelTexts(child)) texts.push_back(std::move(text));
        }
        return texts;
    }
    void closeNotice()
    {
        for (const auto& child : center->getChildren()) {
            if (auto popup = std::dynamic_pointer_cast<TipPopupLayer>(child)) {
                // Returns right after the tap: one call closes one notice, the first among the
                // children, and the loop does not go on over a list the tap may have changed.
                tap(popup->btn_left);
                return;
            }
        }
        ADD_FAILURE() << "no notice to close";
    }

    // The bodies sent under `command`, decoded as `fullName`.
    std::vector<nlohmann::json> sent(int command, std::string_view fullName) const
    {
        std::vector<nlohmann::json> bodies;
        for (const auto& send : host->loginCommands()) {
            if (send.command != command) continue;
            auto table = ProtobufHelper::funcGetProtobuf().decode(fullName, send.body);
            // An undecodable body is reported and left out, so the result can be shorter than the
            // number of sends.
            EXPECT_TRUE(table.has_value());
            if (table) bodies.push_back(table->toJson());
        }
        return bodies;
    }

    // Shared ownership keeps a closed center alive, which lets tests ask it whether it was cleaned
    // up.
    std::shared_ptr<UserCenterLayer> center;
};

#pragma once

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "tests/support/SystemTest.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// A system test over the built resources, as the host lays them out: the
// resource root and its "src" and "res" folders are search roots. Log lines
// are kept; replies are delivered from field tables.
class ScreenTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        auto& files = engine::Director::get().fileUtils();
        const std::string root = LOBBY_RESOURCE_DIR;
        files.setSearchPaths({root, root + "/src", root + "/res"});
    }

    // Encodes `fields` as `fullName` and delivers it as the host would;
    // false when the command was not subscribed.
    bool deliver(int command, std::string_view fullName, const nlohmann::json& fields)
    {
        const auto body = ProtobufHelper::funcGetProtobuf().encode(fullName, fields);
        EXPECT_TRUE(body.has_value()) << "fields do not encode as " << fullName;
        return body && host->deliverReply(command, *body);
    }

    // The decoded bodies of what went out on the login-server link as `command`.
    std::vector<nlohmann::json> sentBodies(int command, std::string_view message) const
    {
        std::vector<nlohmann::json> bodies;
        for (const auto& out : host->loginCommands()) {
            if (out.command != command) continue;
            auto table = ProtobufHelper::funcGetProtobuf().decode(message, out.body);
            bodies.push_back(table ? table->toJson() : nlohmann::json());
        }
        return bodies;
    }

    // Taps the centre of a node as a finger would.
    static void tap(const std::shared_ptr<engine::Node>& node)
    {
        ASSERT_NE(node, nullptr);
        const auto box = node->getWorldBoundingBox();
        engine::Director::get().touchDispatcher().tap({box.midX(), box.midY()});
    }

    // The texts of every label below `node`, depth first.
    static std::vector<std::string> labelTexts(const std::shared_ptr<engine::Node>& node)
    {
        std::vector<std::string> texts;
        for (const auto& child : node->getChildren()) {
            if (auto label = std::dynamic_pointer_cast<engine::Label>(child)) texts.push_back(label->getString());
            for (auto& text : labelTexts(child)) texts.push_back(std::move(text));
        }
        return texts;
    }

    bool loggedContaining(std::string_view part) const
    {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

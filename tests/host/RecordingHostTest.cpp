/*
 * Checks how the recording host writes down what the program asks of it. Each call becomes one
 * text line made of the method name and its arguments, kept in calls(), while sent commands are
 * also stored in a list of their own. A subclass can redirect the lines and reshape the bodies
 * shown in them without losing the stored commands.
 */
#include "engine/Node.h"
#include "host/RecordingHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RecordingHostTest, PasswordIsNeverRecordedInClear)
{
    host::RecordingHost host;
    // The embedded quote would be escaped in a plain argument; for field 17 the whole text gives
    // way to ***, while playerField() still returns the real one.
    host.host_call_set_userinfo(17, host::Value("s3cr\"et"), 1);
    // nullopt leaves the last argument out of the line altogether.
    host.host_call_set_userinfo(16, host::Value("player01"), std::nullopt);

    EXPECT_EQ(host.calls(), (std::vector<std::string>{
                                "host_call_set_userinfo 17 \"***\" 1",
                                "host_call_set_userinfo 16 \"player01\"",
                            }));
    EXPECT_EQ(host.playerField(17), host::Value("s3cr\"et"));
}

struct LineCase {
    const char* expected;
    std::function<void(host::RecordingHost&)> call;
};

TEST(RecordingHostTest, CallsAreRecordedOneLineEach)
{
    auto dot = engine::Node::create();
    dot->setName("dot");
    // Texts are quoted and escaped, so a newline cannot split a line; whole numbers show no
    // decimals (198) and a node shows as type and name. Command bodies are hex, 01 ff 00 here, and
    // the explicit length 3 keeps the final zero byte.
    const std::vector<LineCase> cases = {
        {"host_call_set_userinfo 3 5000 1", [](auto& h) { h.host_call_set_userinfo(3, 5000, 1); }},
        {"host_call_set_userinfo 8 \"新名字\"", [](auto& h) { h.host_call_set_userinfo(8, "新名字", std::nullopt); }},
        {R"(host_call_fly_words "say \"hi\" \\ back\nnext")",
         [](auto& h) { h.host_call_fly_words("say \"hi\" \\ back\nnext"); }},
        {"host_send_command 831 01ff00", [](auto& h) { h.host_send_command(831, std::string("\x01\xff\0", 3)); }},
        {"host_game_send_command 9 \"\"", [](auto& h) { h.host_game_send_command(9, ""); }},
        {"host_setRedDotStatus 3 false", [](auto& h) { h.host_setRedDotStatus(3, false); }},
        {"host_addRedDot 5 Node \"dot\"", [&](auto& h) { h.host_addRedDot(5, dot); }},
        {"host_addRedDot 6 null", [](auto& h) { h.host_addRedDot(6, nullptr); }},
        {"host_call_promotions_purchase \"一元\" 0.5 10001 \"1,2,3,4\" 8 \"\"",
         [](auto& h) { h.host_call_promotions_purchase("一元", 0.5, 10001, "1,2,3,4", 8, ""); }},
        {"host_call_promotions_purchase \"fund\" 198 10001 \"1,2,3,4\" 6 \"\"",
         [](auto& h) { h.host_call_promotions_purchase("fund", 198, 10001, "1,2,3,4", 6, ""); }},
        {"host_call_setqiandaohongdian", [](auto& h) { h.host_call_setqiandaohongdian(); }},
        {"host_get_game_server_url \"www\"", [](auto& h) { h.host_get_game_server_url("www"); }},
    };
    for (const auto& c : cases) {
        // A new host per case, so calls() must hold exactly one line.
        host::RecordingHost host;
        c.call(host);
        EXPECT_EQ(host.calls(), std::vector<std::string>{c.expected});
    }
}

// The simulator's way in: its own line sink and body format.
class ShowingHost : public host::RecordingHost {
public:
    std::vector<std::string> shown;

protected:
    // Does not call the base, so calls() stays empty.
    void record(std::string line) override { shown.push_back("host: " + line); }
    std::string formatBody(int command, const std::string& body) override
    {
        return command == 828 ? "{\"len\":" + std::to_string(body.size()) + "}" : RecordingHost::formatBody(command, body);
    }
};

TEST(RecordingHostTest, SubclassChoosesWhereLinesGoAndHowBodiesShow)
{
    ShowingHost host;
    host.host_send_command(828, "abc");
    // Command 804 falls through to the base format, which is hex: "a" is 61.
    host.host_send_command(804, "a");
    EXPECT_EQ(host.shown, (std::vector<std::string>{"host: host_send_command 828 {\"len\":3}",
                                                    "host: host_send_command 804 61"}));
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(host.loginCommands().size(), 2u);
}

TEST(RecordingHostTest, CallsNamedMatchesWholeNames)
{
    host::RecordingHost host;
    host.host_send_command(1, "");
    host.host_game_send_command(2, "");
    host.host_get_game_channelID();
    host.host_get_game_channelName();
    // One expected line has arguments after the name and the other has none, so a match has to
    // accept both a space and the end of the line.
    EXPECT_EQ(host.callsNamed("host_send_command"), std::vector<std::string>{"host_send_command 1 \"\""});
    EXPECT_EQ(host.callsNamed("host_get_game_channelID"), std::vector<std::string>{"host_get_game_channelID"});
    host.clearCalls();
    EXPECT_TRUE(host.calls().empty());
}

}  // namespace

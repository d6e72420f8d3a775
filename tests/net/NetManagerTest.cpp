/*
 * Drives the connection manager, the client commands and the wait prompts against a test host that
 * records calls and sent commands. Prompts are observed from outside, as PromptLayer children of a
 * node, while time is moved on by hand with advance(). The prompt manager is a shared instance, so
 * the fixture resets it around each test and gives it a prompt maker again before the test body
 * runs.
 */
#include "src/net/alternative/ClientCommand.h"
#include "src/net/alternative/NetManager.h"
#include "src/net/alternative/NetWaittingTipsManager.h"
#include "src/ui/dialogs/PromptLayer.h"
#include "src/ui/dialogs/WaitPrompts.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "tests/support/ScreenTest.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kAsk = "CodecTest.Scalars";

class NetManagerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        engine::Director::get().fileUtils().addSearchPath(LOBBY_TEST_PB_DIR);
        // The search path has to be added first, because the file is registered by its bare name.
        ProtobufHelper::funcRegisterPBFile("CodecTest.pb");
        NetWaittingTipsManager::cleanInstance();
        // Comes after cleanInstance, since a fresh manager has no prompt maker and would only log
        // that the prompt was not shown.
        useToastForWaitPrompts();
    }

    void TearDown() override
    {
        NetWaittingTipsManager::cleanInstance();
        ScreenTest::TearDown();
    }

    // Looks at direct children only and keeps their order, which lets tests pick prompts by index.
    std::vector<std::shared_ptr<PromptLayer>> prompts(const std::shared_ptr<engine::Node>& parent) const
    {
        std::vector<std::shared_ptr<PromptLayer>> found;
        for (const auto& child : parent->getChildren()) {
            if (auto prompt = std::dynamic_pointer_cast<PromptLayer>(child)) found.push_back(prompt);
        }
        return found;
    }
};

TEST_F(NetManagerTest, ConnectsClosesAndReconnectsThroughTheHost)
{
    NetManager manager;
    // Drops calls recorded earlier, because the whole list is compared below.
    host->clearCalls();
    // With no earlier connectServer there is no address to use: the attempt is logged and not
    // counted.
    manager.retryConnectServer();
    EXPECT_TRUE(loggedContaining("no server to connect to again"));
    EXPECT_EQ(manager.getRetryCount(), 0);

    manager.connectServer("10.0.0.2", 9001);
    manager.closeConnect();
    // Closing keeps the address, so both retries connect to the same host and port and the count
    // reaches 2.
    manager.retryConnectServer();
    manager.retryConnectServer();
    EXPECT_EQ(manager.getRetryCount(), 2);
    EXPECT_EQ(host->calls(),
              (std::vector<std::string>{R"(host_connect "10.0.0.2" 9001)", "host_close_connection",
                                        R"(host_connect "10.0.0.2" 9001)", R"(host_connect "10.0.0.2" 9001)"}));
    EXPECT_EQ(&NetManager::getInstanceFunc(), &NetManager::getInstanceFunc());
}

TEST_F(NetManagerTest, SendsAndShowsAWaitPromptOnlyWhenAReplyIsAwaited)
{
    NetManager manager;
    // The last field is the command of the awaited reply; nullopt means no reply is awaited, so no
    // prompt appears.
    manager.sendProtobufData({421, kAsk, {{"i32", 7}}, std::nullopt});
    EXPECT_EQ(host->loginCommands().size(), 1u);
    EXPECT_TRUE(prompts(scene).empty());

    manager.sendProtobufData({421, kAsk, {{"i32", 7}}, 422});
    ASSERT_EQ(host->loginCommands().size(), 2u);
    EXPECT_EQ(host->loginCommands()[1].command, 421);
    EXPECT_EQ(ProtobufHelper::funcGetProtobuf().decode(kAsk, host->loginCommands()[1].body).value()["i32"].asInt(), 7);
    const auto shown = prompts(scene);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->string, "请稍后...");
    // The prompt carries the reply's command 422 as its tag, not the 421 that was sent.
    EXPECT_EQ(shown[0]->getTag(), 422);
    EXPECT_EQ(shown[0]->getLocalZOrder(), 99999);

    manager.sendProtobufData({421, kAsk, {{"nope", 1}}, 423});
    EXPECT_EQ(host->loginCommands().size(), 2u) << "fields that do not encode are not sent";
    EXPECT_EQ(prompts(scene).size(), 1u) << "and nobody waits for them";
}

TEST_F(NetManagerTest, ClientCommandSendsItsMessage)
{
    ClientCommand::create(421, kAsk).sendProtobufTable({{"i32", 3}});
    ASSERT_EQ(host->loginCommands().size(), 1u);
    EXPECT_TRUE(loggedContaining("cmdid======421"));

    // Without a message name nothing is sent, so the count stays at 1.
    ClientCommand::create(421, std::nullopt).sendProtobufTable({{"i32", 3}});
    EXPECT_EQ(host->loginCommands().size(), 1u);
    EXPECT_EQ(ClientCommand().cmdID, 0);
}

TEST_F(NetManagerTest, RemovingAPromptTakesTheOldestOfItsCommandThatStillShows)
{
    auto& tips = NetWaittingTipsManager::getInstanceFunc();
    auto screen = engine::Node::create();
    scene->addChild(screen);
    tips.addTips(5, screen);
    // Makes the first prompt for command 5 six seconds older than the second, so that it is clear
    // which one a removal should take.
    advance(6);
    tips.addTips(5, screen);
    tips.addTips(6, screen);
    const auto listed = prompts(screen);
    ASSERT_EQ(listed.size(), 3u);

    tips.removeTipsByCmdID(5);
    EXPECT_EQ(prompts(screen), (std::vector{listed[1], listed[2]})) << "the older one goes";
    tips.removeTipsByCmdID(5);
    // One removal more than there are prompts for command 5: it finds nothing and leaves the
    // prompt of command 6 alone.
    tips.removeTipsByCmdID(5);
    EXPECT_EQ(prompts(screen), (std::vector{listed[2]}));

    tips.addTips(7, screen);
    // Passes the ten seconds of both remaining prompts, those of commands 6 and 7, without any
    // removal call.
    advance(10.1);
    EXPECT_TRUE(prompts(screen).empty()) << "a prompt nobody removes goes after its 10 seconds";
    tips.addTips(7, screen);
    tips.removeTipsByCmdID(7);
    EXPECT_TRUE(prompts(screen).empty()) << "the closed prompt does not stand in for the live one";
    // The list holds no leftovers, not even for command 6, whose prompt ran out and was never
    // removed by command.
    EXPECT_TRUE(tips.tipsList.empty());
}

TEST_F(NetManagerTest, PublicPromptIsForgottenWhenReplacedAndRemovedOnRequest)
{
    auto main = engine::Node::create();
    scene->addChild(main);
    // addPublicTips without an argument puts its prompt on the host's main scene, so that node is
    // the one to inspect.
    host->setMainScene(main);
    auto& tips = NetWaittingTipsManager::getInstanceFunc();
    tips.addPublicTips();
    tips.addPublicTips();
    ASSERT_EQ(prompts(main).size(), 2u) << "the first is forgotten, not removed";
    tips.removePublicTips();
    EXPECT_EQ(prompts(main).size(), 1u);
    // Only the latest public prompt was remembered and it is already gone, so the second call
    // changes nothing and the first prompt stays.
    tips.removePublicTips();
    EXPECT_EQ(prompts(main).size(), 1u);

    auto other = engine::Node::create();
    scene->addChild(other);
    tips.addPublicTips(other);
    EXPECT_EQ(prompts(other).size(), 1u);
}

TEST_F(NetManagerTest, CleanInstanceStartsAFreshManager)
{
    auto& first = NetWaittingTipsManager::getInstanceFunc();
    first.addTips(1);
    NetWaittingTipsManager::cleanInstance();
    EXPECT_TRUE(NetWaittingTipsManager::getInstanceFunc().tipsList.empty());
    // The prompt belongs to the scene's children, so dropping the manager does not take it off the
    // screen.
    EXPECT_EQ(prompts(scene).size(), 1u) << "a forgotten manager's prompts run their time";

    NetWaittingTipsManager::getInstanceFunc().addTips(2);
    EXPECT_TRUE(loggedContaining("wait prompt not shown: no prompt maker given"));
    EXPECT_EQ(prompts(scene).size(), 1u) << "until a screen gives it the toast";
    // Creating the layer is what matters here, not its result: it gives the new manager its prompt
    // maker. The count then reaches 2, the surviving prompt of command 1 plus the new one.
    BaseLayer::create();
    NetWaittingTipsManager::getInstanceFunc().addTips(2);
    EXPECT_EQ(prompts(scene).size(), 2u);
}

}  // namespace

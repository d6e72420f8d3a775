/*
 * Opens small recording screens, feeds them encoded replies through the host entry point and
 * checks what reaches their methods, then checks how layouts look up widgets. A screen declares in
 * replies() which commands it handles; opening it registers those with the host, loads the message
 * descriptors and joins the reply channel before init and the first request run. Closing takes it
 * off the channel. Several tests drop their own pointer first, so that closing from inside a
 * callback really destroys the screen.
 */
#include "src/ui/BaseLayer.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/entries.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "src/ui/screen/ScreenLayout.h"
#include "tests/support/SystemTest.h"

#include <string>
#include <vector>

namespace {

constexpr int kItemCommand = 501;
// ItemScreen never declares this number and RefusingScreen only registers it with the host, so
// neither may react when it arrives.
constexpr int kOtherCommand = 502;

// A screen that declares one reply and records what the base layer hands it.
class ItemScreen : public BaseLayer {
public:
    std::string_view typeName() const override { return "ItemScreen"; }
    ScreenReplies replies() override
    {
        return ScreenReplies::of<ItemScreen>()
            .descriptors("", {"CodecTest"})
            .on(kItemCommand, "CodecTest.Item", &ItemScreen::takeItem);
    }
    bool isModal() const override { return true; }
    void init() override { steps.push_back("init"); }
    void sendFirstRequest() override { steps.push_back("first request"); }
    void onUnreadableReply(int command) override { unreadable.push_back(command); }

    void takeItem(const FieldTable& item)
    {
        ids.push_back(item["id"].asInt());
        // May release the last reference to this screen, so nothing follows it.
        if (closeOnReply) removeFromParent();
    }

    std::vector<std::string> steps;
    std::vector<int> ids;
    std::vector<int> unreadable;
    bool closeOnReply = false;
};

// A screen that reads refusals of its one command and only subscribes another
// with the host.
class RefusingScreen : public BaseLayer {
public:
    std::string_view typeName() const override { return "RefusingScreen"; }
    ScreenReplies replies() override
    {
        // The body decides the route first. One that decodes goes to takeItem whatever the error
        // code; one that does not goes to refused when the code is non-zero and to
        // onUnreadableReply when it is 0.
        return ScreenReplies::of<RefusingScreen>()
            .descriptors("", {"CodecTest"})
            .on(kItemCommand, "CodecTest.Item", &RefusingScreen::takeItem)
            .onRefusal(kItemCommand, &RefusingScreen::refused)
            .subscribeWithHostOnly(kOtherCommand);
    }
    void onUnreadableReply(int) override { heard.push_back("unreadable"); }
    // A reply method may take the error code as a second argument or leave it out, as ItemScreen's
    // does.
    void takeItem(const FieldTable& item, int errorCode)
    {
        heard.push_back("item " + std::to_string(item["id"].asInt()) + " error " + std::to_string(errorCode));
    }
    void refused(int errorCode) { heard.push_back("refused " + std::to_string(errorCode)); }

    std::vector<std::string> heard;
};

class ScreenToolkitTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        engine::Director::get().fileUtils().addSearchPath(LOBBY_TEST_PB_DIR);
        engine::Director::get().fileUtils().addSearchPath(LOBBY_TEST_DATA_DIR);
    }

    void deliver(int command, const nlohmann::json& fields)
    {
        // Bodies are encoded as the same message whatever the command, so a reply that is ignored
        // was ignored for its number and not for its content.
        auto body = ProtobufHelper::funcGetProtobuf().encode("CodecTest.Item", fields);
        ASSERT_TRUE(body);
        funcReceiveCommandFromHost(command, *body, 0, static_cast<int>(body->size()));
    }

    std::vector<std::string> logLines;
    // Declared after logLines so that it is destroyed first; its callback appends to that vector.
    engine::ScopedLogSink sink{[this](std::string_view line) { logLines.emplace_back(line); }};
};

TEST_F(ScreenToolkitTest, OpeningRegistersSubscribesBuildsThenRequestsInThatOrder)
{
    auto screen = BaseLayer::open<ItemScreen>();
    scene->addChild(screen);
    EXPECT_TRUE(ProtobufHelper::funcGetProtobuf().messageExists("CodecTest.Item"));
    // One declared command gives one registration with the host and one listener on the channel.
    EXPECT_EQ(host->callsNamed("registerCMDHandler").size(), 1u);
    EXPECT_EQ(CommandHandler::CommandHandler_Listeners().size(), 1u);
    EXPECT_EQ(screen->steps, (std::vector<std::string>{"init", "first request"}));

    // A second screen of the kind reads no descriptor file again.
    const auto reads = host->callsNamed("bsReadFile").size();
    auto second = BaseLayer::open<ItemScreen>();
    EXPECT_EQ(host->callsNamed("bsReadFile").size(), reads);
    screen->removeFromParent();
}

TEST_F(ScreenToolkitTest, RepliesAreDecodedForTheirMethodAndOtherNumbersIgnored)
{
    auto screen = BaseLayer::open<ItemScreen>();
    scene->addChild(screen);
    deliver(kItemCommand, {{"id", 7}});
    deliver(kOtherCommand, {{"id", 8}});
    // A body that does not decode is reported by its command number alone, so ids still holds just
    // the 7.
    funcReceiveCommandFromHost(kItemCommand, "\xff\xff", 0, 2);
    EXPECT_EQ(screen->ids, (std::vector<int>{7}));
    EXPECT_EQ(screen->unreadable, (std::vector<int>{kItemCommand}));
    screen->removeFromParent();
}

TEST_F(ScreenToolkitTest, AReplyMethodMayCloseItsOwnScreen)
{
    auto screen = BaseLayer::open<ItemScreen>();
    scene->addChild(screen);
    screen->closeOnReply = true;
    std::weak_ptr<ItemScreen> weak = screen;
    // Leaves the scene as the only owner. The reply method then removes the screen while its reply
    // is being handled, and both the object and its listener must be gone once delivery returns.
    screen.reset();
    deliver(kItemCommand, {{"id", 1}});
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
}

TEST_F(ScreenToolkitTest, ABoundActionRunsWhileTheScreenLivesAndMayCloseIt)
{
    auto screen = BaseLayer::open<ItemScreen>();
    scene->addChild(screen);
    int runs = 0;
    // The action gets the screen as an argument instead of capturing it, because a captured shared
    // pointer would keep the screen alive for as long as the action exists.
    auto closeAndCount = screen->bind([&runs](ItemScreen& self, int step) {
        runs += step;
        self.removeFromParent();
    });
    std::weak_ptr<ItemScreen> weak = screen;
    screen.reset();
    closeAndCount(2);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(weak.expired()) << "held only for the length of the call";
    // The bound action outlives its screen. A second run would have raised the count to 4.
    closeAndCount(2);
    EXPECT_EQ(runs, 2) << "nothing runs once the screen is gone";
}

TEST_F(ScreenToolkitTest, AMissingLayoutOrWidgetIsLoggedOnceAndTheScreenClosesAtTheNextFrame)
{
    struct Case {
        const char* file;
        const char* widget;
        const char* logged;
    };
    // A missing layout file gives just its own line, with no second one for the widget that could
    // not be looked up in it. The last case asks for a widget that exists as a Text but requests
    // it as a Button.
    const Case cases[] = {
        {"ui/absent.csb", "Button_ok", "layout not found: ui/absent.csb (looked for ui/absent.layout.json)"},
        {"ui/sample.csb", "Button_gone", "ItemScreen: layout ui/sample.csb has no Button_gone"},
        {"ui/sample.csb", "Text_tips", "ItemScreen: layout ui/sample.csb has a Text_tips of another type"},
    };
    for (const auto& c : cases) {
        logLines.clear();
        auto screen = BaseLayer::open<ItemScreen>();
        scene->addChild(screen);
        ScreenLayout layout(screen->typeName(), c.file);
        EXPECT_FALSE(layout.required<engine::ui::Button>(c.widget));
        // One failed required lookup is enough to mark the whole layout incomplete.
        EXPECT_FALSE(layout.complete());
        EXPECT_EQ(logLines, (std::vector<std::string>{c.logged}));
        // This only schedules the closing: the parent is still set right after the call and is
        // gone once one frame of 1/60 s has passed.
        screen->closeAtNextFrame();
        EXPECT_TRUE(screen->getParent()) << c.widget;
        advance(1.0 / 60);
        EXPECT_FALSE(screen->getParent()) << c.widget;
    }
}

TEST_F(ScreenToolkitTest, OptionalWidgetsLeaveTheLayoutComplete)
{
    ScreenLayout layout("ItemScreen", "ui/sample.csb");
    EXPECT_TRUE(layout.required<engine::ui::Text>("Text_tips")) << "found below the root";
    // A missing optional widget returns null as a required one does, but does not count against
    // complete().
    EXPECT_FALSE(layout.optional<engine::ui::Button>("Button_gone"));
    EXPECT_TRUE(layout.complete());
}

TEST_F(ScreenToolkitTest, ARefusalThatDoesNotDecodeHasItsOwnRouteAndAHostOnlyCommandIsNotHeard)
{
    auto screen = BaseLayer::open<RefusingScreen>();
    scene->addChild(screen);
    // Host-only commands are registered with the host just as handled ones are, in the order they
    // were declared.
    EXPECT_EQ(host->callsNamed("registerCMDHandler"),
              (std::vector<std::string>{"registerCMDHandler 501", "registerCMDHandler 502"}));
    const auto item = *ProtobufHelper::funcGetProtobuf().encode("CodecTest.Item", {{"id", 4}});
    // The third argument is the error code. The four calls give, in turn, an undecodable refusal
    // with code 7, an undecodable body with code 0, a readable item that carries error 7, and a
    // host-only command that adds nothing to heard.
    funcReceiveCommandFromHost(kItemCommand, "\xff\xff", 7, 2);
    funcReceiveCommandFromHost(kItemCommand, "\xff\xff", 0, 2);
    funcReceiveCommandFromHost(kItemCommand, item, 7, static_cast<int>(item.size()));
    funcReceiveCommandFromHost(kOtherCommand, item, 0, static_cast<int>(item.size()));
    EXPECT_EQ(screen->heard, (std::vector<std::string>{"refused 7", "unreadable", "item 4 error 7"}));
    // Has to come before the check at the end, since this screen's own listener would keep the
    // list from being empty.
    screen->removeFromParent();

    // Only host-only commands: the screen never joins the channel.
    struct Subscriber : BaseLayer {
        ScreenReplies replies() override { return ScreenReplies::of<Subscriber>().subscribeWithHostOnly(kOtherCommand); }
    };
    auto subscriber = BaseLayer::open<Subscriber>();
    EXPECT_EQ(host->callsNamed("registerCMDHandler").back(), "registerCMDHandler 502");
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
}

}  // namespace

/*
 * Small paging screens send requests through a queue of outstanding ones, encoded replies come in
 * through the host entry point, and a shared journal records what each screen heard. A reply names
 * no request, so it is matched by order: it belongs to the oldest request still out on the
 * command, whichever screen sent it. A request leaves the queue by a reply, readable or not, by a
 * give-up after a wait of between 14 and 16 s, or by connection loss.
 */
#include "src/ui/screen/RequestsOut.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "src/entries.h"
#include "src/ui/BaseLayer.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "tests/support/SystemTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 501;
constexpr auto kMessage = "CodecTest.Item";

// What every screen of a test took, in order: "a took 2 for 2", "b gave up 1".
using Journal = std::vector<std::string>;

// A screen that asks for pages on one command and writes down what each
// reply and each give-up was about. Two kinds share the command.
template <int Kind>
class PagingScreen : public BaseLayer {
public:
    PagingScreen(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::string_view typeName() const override { return "PagingScreen"; }
    ScreenReplies replies() override
    {
        return ScreenReplies::of<PagingScreen>().descriptors("", {"CodecTest"}).on(kPages, kMessage, &PagingScreen::take);
    }
    void onUnreadableReply(int) override
    {
        // An unreadable reply still uses up its request. Without this call the request would stay
        // at the front, and the next good reply would be matched to the wrong page.
        if (const auto page = pages_.answered()) note("could not read", *page);
    }

    void ask(int page) { EXPECT_TRUE(pages_.send(*this, page, kMessage, {{"id", page}})); }
    bool asking(int page) const { return pages_.isOut([page](int out) { return out == page; }); }

    bool closeOnGiveUp = false;

private:
    void take(const FieldTable& reply)
    {
        // The line pairs the id inside the reply with the page the request asked for, so a
        // mismatch shows up as "took 1 for 2". answered() comes back empty when the reply is not
        // for a request of this screen, and nothing is written then.
        if (const auto page = pages_.answered()) note("took " + std::to_string(reply["id"].asInt()) + " for", *page);
    }
    void givenUp(const int& page)
    {
        note("gave up", page);
        // This may release the last reference to the screen, so it stays the final statement and
        // no member is used after it.
        if (closeOnGiveUp) removeFromParent();
    }
    void note(const std::string& what, int page) { journal_.push_back(name_ + " " + what + " " + std::to_string(page)); }

    Journal& journal_;
    std::string name_;
    RequestsOut<int> pages_{kPages, &PagingScreen::givenUp};
};

using ScreenA = PagingScreen<1>;
using ScreenB = PagingScreen<2>;

class RequestsOutTest : public SystemTest {
protected:
    void SetUp() override
    {
        SystemTest::SetUp();
        engine::Director::get().fileUtils().addSearchPath(LOBBY_TEST_PB_DIR);
    }

    template <class Screen = ScreenA>
    std::shared_ptr<Screen> openScreen(std::string name = "a")
    {
        auto screen = BaseLayer::open<Screen>(journal, std::move(name));
        scene->addChild(screen);
        return screen;
    }

    // The server's answer to page `id`; replies name no request.
    static void answer(int id)
    {
        // ASSERT_TRUE below ends only this helper on failure, not the calling test.
        const auto body = ProtobufHelper::funcGetProtobuf().encode(kMessage, {{"id", id}});
        ASSERT_TRUE(body);
        funcReceiveCommandFromHost(kPages, *body, 0, static_cast<int>(body->size()));
    }

    bool logged(std::string_view part) const
    {
        for (const auto& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Journal journal;
    std::vector<std::string> logLines;
    // Declared after logLines, so it is destroyed before the vector its callback appends to.
    engine::ScopedLogSink sink{[this](std::string_view line) { logLines.emplace_back(line); }};
};

TEST_F(RequestsOutTest, ALostReplyIsGivenUpAndLaterRepliesLandOnTheirOwnRequests)
{
    // The first request's reply never comes; after 16 s two more go out.
    struct Case {
        const char* what;
        bool secondScreen;
        bool otherKind;
        Journal expected;
    };
    const Case cases[] = {
        {"one screen", false, false, {"a gave up 1", "a took 2 for 2", "a took 3 for 3"}},
        {"two screens of one kind", true, false, {"a gave up 1", "a took 2 for 2", "same took 3 for 3"}},
        {"two kinds on one command", true, true, {"a gave up 1", "a took 2 for 2", "other took 3 for 3"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        auto a = openScreen();
        auto same = openScreen("same");
        auto other = openScreen<ScreenB>("other");
        // Page 1 goes out at 0 s, is still out at 14 s and is given up by 16 s; only then do pages
        // 2 and 3 go out. If page 1 had kept its place, the first answer would read "took 2 for 1"
        // and each later one would be off by one as well.
        a->ask(1);
        advance(14);
        EXPECT_TRUE(a->asking(1)) << c.what;
        advance(2);
        EXPECT_FALSE(a->asking(1)) << c.what << ": the page can be asked for again";
        a->ask(2);
        if (!c.secondScreen) {
            a->ask(3);
        } else if (c.otherKind) {
            other->ask(3);
        } else {
            same->ask(3);
        }
        answer(2);
        answer(3);
        EXPECT_EQ(journal, c.expected) << c.what;
        // Each case opens three screens on the same command, so they are closed here to keep them
        // from hearing the next case's replies.
        for (const auto& screen : std::vector<std::shared_ptr<BaseLayer>>{a, same, other}) screen->removeFromParent();
    }
}

TEST_F(RequestsOutTest, AClosedScreensRequestKeepsItsPlaceAndIsNeverHandedBack)
{
    auto closed = openScreen();
    closed->ask(1);
    closed->removeFromParent();  // still held here: cleaned up, not gone
    auto next = openScreen();
    next->ask(2);
    // The closed screen's request is still the oldest, so this reply is spent on it. If cleanup
    // had dropped the request, the open screen would have journaled "took 1 for 2".
    answer(1);  // the closed screen's: nobody's
    answer(2);
    EXPECT_EQ(journal, (Journal{"a took 2 for 2"}));

    closed = openScreen();
    closed->ask(3);
    closed->removeFromParent();
    advance(16);
    EXPECT_EQ(journal, (Journal{"a took 2 for 2"})) << "no give-up after cleanup";
    // The wait still runs out and is logged for a closed screen; only the call to its handler is
    // left out.
    EXPECT_TRUE(logged("request 501 given up"));
    next->removeFromParent();
}

TEST_F(RequestsOutTest, AGiveUpHandlerMayCloseItsScreen)
{
    auto screen = openScreen();
    screen->closeOnGiveUp = true;
    screen->ask(1);
    std::weak_ptr<ScreenA> weak = screen;
    // From here the test holds no strong reference, so the removal inside the give-up handler can
    // end the screen's life while the queue is still calling it. The weak pointer then shows that
    // nothing kept it alive afterwards.
    screen.reset();
    advance(16);
    EXPECT_EQ(journal, (Journal{"a gave up 1"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(RequestsOutTest, AnUnreadableReplyEndsTheRequestItAnswers)
{
    auto screen = openScreen();
    screen->ask(1);
    screen->ask(2);
    // This uses up page 1, the oldest request, so the next reply meets page 2. The 16 s wait that
    // follows shows that neither page is also given up.
    funcReceiveCommandFromHost(kPages, "\xff\xff", 0, 2);
    answer(2);
    advance(16);
    EXPECT_EQ(journal, (Journal{"a could not read 1", "a took 2 for 2"}));
    screen->removeFromParent();
}

TEST_F(RequestsOutTest, ConnectionLossEndsEveryRequestWithNoHandler)
{
    auto lost = openScreen();
    lost->ask(1);
    funcConnectBroken();  // closes the screen as well
    EXPECT_FALSE(lost->asking(1));
    auto next = openScreen();
    next->ask(2);
    // Had the lost request kept its place, this reply would have gone to it and the journal would
    // be empty.
    answer(2);
    advance(16);
    EXPECT_EQ(journal, (Journal{"a took 2 for 2"}));
    next->removeFromParent();
}

TEST_F(RequestsOutTest, AReplyLaterThanItsGiveUpGoesToNobodyOrToTheNextRequestOut)
{
    auto screen = openScreen();
    screen->ask(1);
    advance(16);
    answer(1);  // nothing out: nobody's, with a log line
    EXPECT_TRUE(logged("reply 501 answers no request out"));
    EXPECT_EQ(journal, (Journal{"a gave up 1"}));

    // The accepted limit: a late reply takes the place of a later request.
    screen->ask(1);
    advance(16);
    screen->ask(2);
    // Page 1 has been given up and only page 2 is out, so page 1's data is taken as the answer to
    // page 2.
    answer(1);
    EXPECT_EQ(journal, (Journal{"a gave up 1", "a gave up 1", "a took 1 for 2"}));
    screen->removeFromParent();
}

}  // namespace

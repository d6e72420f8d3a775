/*
 * Checks how the panel copes with web replies that arrive late, out of order or failed. A test
 * sets the answers, holds a path, triggers the requests, waits until the expected number is parked
 * at the server, and then releases them one at a time. The server's log callback records each GET
 * target; the fixture takes away the targets already released to work out which position to ask
 * the server for. A path must be held before the action that sends its requests, or their replies
 * are not kept back.
 */
#include "engine/ui/TableView.h"
#include "sim/WebActivityServer.h"
#include "src/ui/tipsDialog/tipsDialogLayer.h"
#include "tests/PromotionsLayer/duobao/DuobaoTest.h"

#include <gmock/gmock.h>

#include <mutex>

namespace {

using ::testing::ElementsAre;

// The panel against a web server that holds replies until they are
// released, one by one, in an order of the test's choosing.
class JiangquanduobaoOrderTest : public DuobaoTest {
protected:
    static constexpr const char* kDetails = "/www/index.php/Web/Actinfo/jqdbstatus.php";
    static constexpr const char* kNumbers = "/www/index.php/Web/Actinfo/userRecord.php";
    static constexpr const char* kList = "/www/index.php/Web/Actinfo/jqdb.php";

    void SetUp() override
    {
        DuobaoTest::SetUp();
        host->setServerUrl("www", held.baseUrl());
    }
    void openOn(const nlohmann::json& list)
    {
        held.setAnswer(kList, 200, list.dump());
        hub = engine::Node::create();
        scene->addChild(hub);
        panel = JiangquanduobaoLayer::create();
        hub->addChild(panel);
    }
    // A joined issue's numbers asked for, the pages held once the count has come.
    void askForNumbers()
    {
        openOn(duobaoList({duobaoIssue(12, {{"status1", 1}})}));
        settle();
        tapItem(0);
        settle();
        // The hold outlasts the release of the count below, which is why the page requests sent
        // after it stay parked. The calls are cleared just before the tap, so busyCalls() later
        // lists only what this request for numbers caused.
        held.hold(kNumbers);
        host->clearCalls();
        tapNamed(joinPage(), "Recordbtn");
        waitForHeld(1);
        release(kNumbers, "act_id=12");
    }
    // Steps until `count` requests wait at the server.
    void waitForHeld(std::size_t count)
    {
        ASSERT_TRUE(stepDirectorUntil([&] { return held.heldCount() == count; })) << held.heldCount();
    }
    // Releases the held request whose target holds `part` and steps until
    // its reply has been delivered (and what it sends has gone out).
    void release(const std::string& path, const std::string& part)
    {
        const auto waiting = heldTargets(path);
        const auto found = std::find_if(waiting.begin(), waiting.end(),
                                        [&](const std::string& target) { return target.find(part) != std::string::npos; });
        ASSERT_NE(found, waiting.end()) << part;
        // Read before the release, because the reply can arrive as soon as the server lets go. The
        // wait below ends on any change, whether the number falls or follow-up requests make it
        // rise.
        const auto pendingBefore = engine::Director::get().http().pending();
        // The server counts positions from 1, the iterator distance from 0. With act_id=11 and
        // act_id=12 waiting in that order, asking for act_id=12 finds distance 1 and releases
        // position 2.
        ASSERT_EQ(held.release(path, static_cast<std::size_t>(found - waiting.begin()) + 1), 1U);
        {
            // The lock covers only this push. heldTargets() takes the same non-recursive mutex,
            // and so does the server's callback when new requests come in while the director
            // steps.
            std::lock_guard lock(mutex);
            released.push_back(*found);
        }
        ASSERT_TRUE(stepDirectorUntil([&] { return engine::Director::get().http().pending() != pendingBefore; }));
    }

    // The targets still held for `path`, oldest first.
    std::vector<std::string> heldTargets(const std::string& path) const
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> waiting;
        std::copy_if(requested.begin(), requested.end(), std::back_inserter(waiting),
                     [&](const std::string& target) { return target.starts_with(path); });
        // Two requests may have the same target: each release takes one.
        for (const auto& gone : released) {
            if (auto found = std::find(waiting.begin(), waiting.end(), gone); found != waiting.end()) waiting.erase(found);
        }
        return waiting;
    }

    // Declared before the server, so they are destroyed after it and its callback never meets a
    // dead mutex or vector. It is mutable because heldTargets() is const and still has to lock.
    mutable std::mutex mutex;
    std::vector<std::string> requested;
    std::vector<std::string> released;
    // Cuts the nine characters of "web: GET " and keeps the target with its query. Other log lines
    // are dropped; a target is recorded whether or not its path is held.
    WebActivityServer held{[this](std::string line) {
        std::lock_guard lock(mutex);
        if (line.starts_with("web: GET ")) requested.push_back(line.substr(9));
    }};
};

TEST_F(JiangquanduobaoOrderTest, DetailsAreMatchedByIssueWhateverTheirOrder)
{
    const auto details = [](int id, const char* next) {
        return nlohmann::json{{"issuccess", "success"},
                              {"result", {{"act_id", id}, {"num", "1"}, {"score_sum", 9}, {"next_no", next}}}}
            .dump();
    };
    held.setAnswer(std::string(kDetails) + "?act_id=11", 200, details(11, "2026001"));
    held.setAnswer(std::string(kDetails) + "?act_id=12", 200, details(12, "2026002"));
    held.hold(kDetails);
    openOn(duobaoList({duobaoIssue(11, {{"playing_num", 500}}), duobaoIssue(12, {{"playing_num", 500}})}));
    waitForHeld(2);
    // Issue 12 is answered first although issue 11 is the first item. Details stored by arrival
    // would put 2026002 on item 0, so the 2026001 expected below shows that each reply reached its
    // own issue.
    release(kDetails, "act_id=12");
    release(kDetails, "act_id=11");
    tapItem(0);
    const auto page = panel->findChildByName("duobao3");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page, "issuetext"), "00000011");
    EXPECT_EQ(text(page, "wealnum"), "正在等待揭晓...（第2026001期）");
}

TEST_F(JiangquanduobaoOrderTest, PagesReleasedOutOfOrderShowInPageOrderOnceTheLastHasCome)
{
    const auto page = [](std::initializer_list<int> numbers) {
        nlohmann::json result = nlohmann::json::array();
        for (int n : numbers) result.push_back({{"serial_num", n}});
        return nlohmann::json{{"issuccess", "success"}, {"result", result}}.dump();
    };
    held.setAnswer(kNumbers, 200, R"({"issuccess":"success","totalpage":"3"})");
    held.setAnswer(std::string(kNumbers) + "?page=1", 200, page({1, 2, 3, 4, 5, 6, 7}));
    // The body is readable, but the status is a failure, so number 8 must not turn up in the
    // popup.
    held.setAnswer(std::string(kNumbers) + "?page=2", 500, page({8}));
    held.setAnswer(std::string(kNumbers) + "?page=3", 200, page({9, 10}));
    askForNumbers();
    waitForHeld(3);
    release(kNumbers, "page=3");
    release(kNumbers, "page=1");
    // With one page outstanding, the two that have come must neither open the popup nor switch the
    // indicator off. The failed page 2 then counts as the last arrival.
    EXPECT_EQ(panel->findChildByName("numbersPopup"), nullptr);
    EXPECT_EQ(host->waitState(), 1);
    release(kNumbers, "page=2");

    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    const auto popup = panel->findChildByName("numbersPopup");
    ASSERT_NE(popup, nullptr);
    const auto lines = popup->findChildByName<engine::ui::TableView>("ListView");
    // Pages 1 and 3 leave nine numbers, six to a line: 1 to 6, then 7, 9 and 10. The first line
    // sits at the highest index, so index 1 is checked before index 0.
    ASSERT_EQ(lines->numberOfCells(), 2U);
    EXPECT_THAT(labelTexts(lines->cellAtIndex(1)), ElementsAre("00001,00002,00003,00004,00005,00006"));
    EXPECT_THAT(labelTexts(lines->cellAtIndex(0)), ElementsAre("00007,00009,00010"));
}

TEST_F(JiangquanduobaoOrderTest, ALastPageThatFailsOpensNoPopupAndTheBusyIndicatorStillGoesOffOnce)
{
    held.setAnswer(kNumbers, 200, R"({"issuccess":"success","totalpage":2,"result":[{"serial_num":1}]})");
    held.setAnswer(std::string(kNumbers) + "?page=2", 404, "");
    askForNumbers();
    waitForHeld(2);
    // "Last" means the highest page number, not the last to arrive: page 2 fails first, and page 1
    // then succeeds with a number to show. A failed middle page, by contrast, is merely left out.
    release(kNumbers, "page=2");
    release(kNumbers, "page=1");
    EXPECT_EQ(panel->findChildByName("numbersPopup"), nullptr);
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
}

TEST_F(JiangquanduobaoOrderTest, PagesThatCompleteAfterTheHubClosedOnlyLetTheBusyIndicatorGo)
{
    held.setAnswer(kNumbers, 200, R"({"issuccess":"success","totalpage":2,"result":[{"serial_num":1}]})");
    askForNumbers();
    waitForHeld(2);
    release(kNumbers, "page=1");
    // The fixture's own pointer keeps the panel alive after the hub goes, so it can still be
    // searched for a popup at the end.
    hub->removeFromParent();
    EXPECT_EQ(host->waitState(), 1);
    release(kNumbers, "page=2");
    EXPECT_THAT(busyCalls(), ElementsAre("host_set_wait_state 1", "host_set_wait_state 0"));
    EXPECT_EQ(panel->findChildByName("numbersPopup"), nullptr);
}

TEST_F(JiangquanduobaoOrderTest, ARefreshAnsweredAfterTheRebuildOnlyReplacesTheList)
{
    held.setAnswer("/www/index.php/Web/Actinfo/joinjqdb.php", 200, R"({"issuccess":"success","result":"ok"})");
    openOn(duobaoList({duobaoIssue(11)}));
    settle();
    // Changed after the panel opened with one issue, so a list of two can only come from a later
    // reply. The hold also starts here, or opening the panel would have waited on it.
    held.setAnswer(kList, 200, duobaoList({duobaoIssue(11), duobaoIssue(12)}).dump());
    held.hold(kList);
    tapItem(0);
    tapNamed(joinPage(), "joinbtn");
    ASSERT_TRUE(stepDirectorUntil([&] { return childOf<tipsDialogLayer>(*panel) != nullptr; }));
    tapNamed(childOf<tipsDialogLayer>(*panel), "Button_confirm");
    waitForHeld(2);
    // The join page's refresh, asked for before the rebuild.
    release(kList, "jqdb.php");
    // The earlier reply updates the data but builds no main page and starts neither timer; both
    // wait for the reply to the rebuild's own request. The two targets are equal, so each release
    // picks the older one still waiting.
    EXPECT_EQ(panel->DuobaoDataList.size(), 2U);
    EXPECT_EQ(mainPage(), nullptr);
    EXPECT_FALSE(panel->dingshiqiflag.running() || panel->dingshiqiflag2.running());
    release(kList, "jqdb.php");
    EXPECT_EQ(items().size(), 2U);
    EXPECT_TRUE(panel->dingshiqiflag.running());
    EXPECT_FALSE(panel->dingshiqiflag2.running());
}

}  // namespace

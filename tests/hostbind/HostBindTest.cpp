/*
 * Exercises the layer between the program and the host, whose answers depend on a version check. A
 * hostbind reads the host's version when it is built and compares it with the version a caller
 * asks for; the wrappers pass calls on and report the result of such a check. The version
 * therefore has to be set on the host before the object is built, and the shared object from
 * HostBind() keeps its version until rebuildHostBind().
 */
#include "src/hostbind/HostBind.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "tests/support/SystemTest.h"

#include <string>
#include <vector>

namespace {

class HostBindTest : public SystemTest {
protected:
    hostbind bindWithHostVersion(const std::string& version)
    {
        host->setVersion(version);
        return hostbind();
    }
};

struct VersionCase {
    const char* hostVersion;
    const char* wanted;
    bool expected;
};

TEST_F(HostBindTest, VersionCheckComparesPartsAsTextAndNeedsEqualPartCounts)
{
    const VersionCase cases[] = {
        {"1.0.0.0", "1.0.0.0", true},
        {"2.0.0.0", "1.0.0.0", true},
        {"0.9.9.9", "1.0.0.0", false},
        {"1.0.0.10", "1.0.0.0", true},
        {"1.0.0.9", "1.0.0.10", true},  // "9" is greater than "10" as text
        {"1.0.0.10", "1.0.0.9", false},
        {"01.0.0.0", "1.0.0.0", false},
        {"1.0.0", "1.0.0.0", false},
        {"1.0.0.0.1", "1.0.0.0", false},
        {"", "1.0.0.0", false},
        {"1.0.0.0", "1.0.0", false},
        {"1.2", "1.10", true},
        {"1.1", "1.10", false},  // a part that begins the other is the smaller
        {"1..0.0.0", "1.0.0.0", true},  // empty parts are dropped
        {"1.0.0.\xC3\xA9", "1.0.0.z", true},  // bytes compare unsigned
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bindWithHostVersion(c.hostVersion).version_check(c.wanted), c.expected)
            << "host " << c.hostVersion << " against " << c.wanted;
    }
}

TEST_F(HostBindTest, SplitKeepsRunsBetweenSeparatorsAndDropsEmptyOnes)
{
    struct SplitCase {
        const char* text;
        std::vector<std::string> parts;
    };
    const SplitCase cases[] = {
        {"1.0.0.0", {"1", "0", "0", "0"}},
        {"", {}},
        {"...", {}},
        {".a..b.", {"a", "b"}},
        {"abc", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(hostbind::split(c.text, '.'), c.parts) << c.text;
}

TEST_F(HostBindTest, HostVersionIsReadOnceWhenBuilt)
{
    auto bind = bindWithHostVersion("1.0.0.0");
    host->clearCalls();
    host->setVersion("0.0.0.0");
    EXPECT_TRUE(bind.version_check("1.0.0.0"));
    EXPECT_TRUE(bind.version_check("1.0.0.0"));
    EXPECT_TRUE(host->callsNamed("host_get_game_version").empty());
}

TEST_F(HostBindTest, WrappersWithPassingCheckReachTheHostAndReportTrue)
{
    std::vector<std::string> logged;
    // `logged` is declared first because the sink writes to it until the sink is destroyed.
    engine::ScopedLogSink sink{[&](std::string_view line) { logged.emplace_back(line); }};
    auto bind = bindWithHostVersion("1.0.0.0");
    auto dot = engine::Node::create();
    dot->setName("dot");
    host->setRedDotData(3, true);
    host->clearCalls();

    EXPECT_TRUE(bind.addRedDot(5, dot));
    EXPECT_TRUE(bind.setRedDotStatus(5, false));
    EXPECT_TRUE(bind.removeRedDot(5));
    EXPECT_TRUE(bind.set_reddot_data(2, true));
    EXPECT_TRUE(bind.setzidingphoto("1"));
    EXPECT_TRUE(bind.loadownpic(10001));
    const auto data = bind.get_reddot_data(3);
    EXPECT_TRUE(data.ok);
    EXPECT_TRUE(data.value);
    bind.track_event("BAG_SELL");
    bind.track_event("RANK_TODAY_", "x");

    EXPECT_EQ(host->calls(), (std::vector<std::string>{
                                 "host_addRedDot 5 Node \"dot\"",
                                 "host_setRedDotStatus 5 false",
                                 "host_removeRedDot 5",
                                 "host_set_reddot_data 2 true",
                                 "host_call_setzidingphoto \"1\"",
                                 "host_loadownpic 10001",
                                 "host_get_reddot_data 3",
                                 "host_track_event \"BAG_SELL\" \"\"",
                                 "host_track_event \"RANK_TODAY_\" \"x\"",
                             }));
    // front() is evaluated only when the check fails, so it is not called on an empty vector.
    EXPECT_TRUE(logged.empty()) << "a passing check logs nothing: " << logged.front();
}

TEST_F(HostBindTest, WrappersWithFailingCheckStillReachTheHostExceptEventsAndPhotos)
{
    auto bind = bindWithHostVersion("0.9.0.0");
    host->setRedDotData(1, true);
    host->clearCalls();

    EXPECT_FALSE(bind.addRedDot(11, engine::Node::create()));
    EXPECT_FALSE(bind.setRedDotStatus(11, true));
    EXPECT_FALSE(bind.removeRedDot(11));
    EXPECT_FALSE(bind.set_reddot_data(1, false));
    EXPECT_FALSE(bind.setzidingphoto("2"));
    EXPECT_FALSE(bind.loadownpic(10001));
    bind.track_event("BAG_USE");
    // `set_reddot_data(1, false)` above reached the host in spite of the failed check, so the true
    // stored at the start is no longer read back.
    const auto data = bind.get_reddot_data(1);
    EXPECT_TRUE(data.ok) << "the first value is true whatever the check gives";
    EXPECT_FALSE(data.value);

    EXPECT_EQ(host->callsNamed("host_addRedDot").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_setRedDotStatus").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_removeRedDot").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_set_reddot_data").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_call_setzidingphoto").size(), 1u);
    EXPECT_EQ(host->callsNamed("host_get_reddot_data").size(), 1u);
    EXPECT_TRUE(host->callsNamed("host_loadownpic").empty());
    EXPECT_TRUE(host->callsNamed("host_track_event").empty());
}

TEST_F(HostBindTest, ProgramObjectIsBuiltOnceUntilRebuilt)
{
    host->setVersion("2.0.0.0");
    auto& first = rebuildHostBind();
    host->setVersion("0.1.0.0");
    EXPECT_EQ(&HostBind(), &first);
    EXPECT_TRUE(HostBind().version_check("1.0.0.0"));
    EXPECT_FALSE(rebuildHostBind().version_check("1.0.0.0"));
    // The shared object outlives this test, so it is left with a version that passes the check for
    // 1.0.0.0.
    host->setVersion("1.0.0.0");
    rebuildHostBind();
}

}  // namespace

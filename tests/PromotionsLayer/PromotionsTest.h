/*
 * Points the host's "www" address at a LocalPageServer, so the layers under test make real HTTP
 * requests over loopback. A test sets its pages with answer(), creates the layer, then calls
 * settle() before looking at results.
 */
#pragma once

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "src/hostbind/HostBind.h"
#include "tests/support/LocalPageServer.h"
#include "tests/support/Loopback.h"
#include "tests/support/ScreenTest.h"

#include <string>

// A screen test whose host reports a real local web activity server.
class PromotionsTest : public ScreenTest {
protected:
    static constexpr const char* kActinfo = "/www/index.php/Web/Actinfo/";

    void SetUp() override
    {
        ScreenTest::SetUp();
        host->setServerUrl("www", web.url(""));
        host->setPlayerField(2, host::Value(std::int64_t{7}));
        rebuildHostBind();
    }

    void answer(const std::string& script, const std::string& body, int status = 200)
    {
        web.setPage(kActinfo + script, status, body);
    }
    int hits(const std::string& script) const { return web.hits(kActinfo + script); }

    // Steps until every web request has completed.
    static void settle()
    {
        // A fatal assertion leaves only this helper, so after a timeout the calling test still
        // runs on.
        ASSERT_TRUE(stepDirectorUntil([] { return engine::Director::get().http().pending() == 0; }));
    }

    LocalPageServer web;
};

/*
 * Checks the pair of functions that turn received headers into one text and read single values
 * back out of it by key. The reader skips a fixed number of characters after the key, so it
 * depends on the exact spacing the writer produces. Tables pin down each side on its own, and a
 * last test sends headers through a real local server to show that both fit what the HTTP client
 * delivers.
 */
#include "src/update/ResponseHeaders.h"

#include "engine/HttpClient.h"
#include "tests/update/LocalUpdateServer.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct HeaderCase {
    const char* name;
    std::optional<std::string> text;
    const char* key;
    const char* value;
};

class HeaderReadingTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderReadingTest, ReadsFromTheFourthCharacterAfterTheKeyToTheLineEnd)
{
    const auto& header = GetParam();
    EXPECT_EQ(getResponseHeaderByKey(header.text, header.key), header.value);
}

// In "isOpen:  1" the key is followed by a colon and two blanks, so the fourth character is the
// "1". With a single blank, as in "curServerVersion: 1.0.2", the "1" is the third character and is
// skipped, leaving ".0.2". The key is searched as plain text, so it is also found inside
// "X-isOpen".
INSTANTIATE_TEST_SUITE_P(
    Update, HeaderReadingTest,
    ::testing::Values(
        HeaderCase{"ValueAsReceived", "isOpen:  1\r\nisNeedUpdate:  1\r\n", "isOpen", "1"},
        HeaderCase{"LaterHeader", "isOpen:  1\r\nisNeedUpdate:  1\r\n", "isNeedUpdate", "1"},
        HeaderCase{"FirstOccurrenceWins", "isOpen:  0\r\nisOpen:  1\r\n", "isOpen", "0"},
        HeaderCase{"MissingKey", "isOpen:  1\r\n", "isMaxVersion", ""},
        HeaderCase{"NoText", std::nullopt, "isOpen", ""},
        HeaderCase{"KeyInsideAnotherName", "X-isOpen:  1\r\n", "isOpen", "1"},
        HeaderCase{"NoLineEndAfterTheKey", "packgeUrl:  http://a/p.zip", "packgeUrl", "http://a/p.zip"},
        HeaderCase{"TextEndsBeforeTheValue", "isOpen: ", "isOpen", ""},
        HeaderCase{"ValueWithoutItsBlankLosesItsFirstCharacter", "curServerVersion: 1.0.2\r\n", "curServerVersion",
                   ".0.2"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ResponseHeaderTextTest, JoinsNameColonBlankAndTheValueAsReceived)
{
    // The values still carry the blank that followed the colon on the wire; together with the
    // blank added here that makes the two the reader counts on.
    EXPECT_EQ(responseHeaderText({{"isOpen", " 1"}, {"packgeUrl", " http://a/p.zip"}}),
              "isOpen:  1\r\npackgeUrl:  http://a/p.zip\r\n");
    EXPECT_EQ(responseHeaderText({}), "");
}

// The text built from what the engine's HTTP layer receives from a real
// server gives the values the server sent.
class ServedHeadersTest : public EngineTest {};

TEST_F(ServedHeadersTest, ValuesSentByARealServerReadBackWhole)
{
    LocalUpdateServer server;
    ASSERT_GT(server.port(), 0);
    server.setVersionAnswer(200, LocalUpdateServer::offer("1.2.3", "http://127.0.0.1:1/pkg/p.zip"));
    std::optional<engine::HttpResponse> answer;
    engine::Director::get().http().get({server.url("/update/Update?version=0.0.0")},
                                       [&](const engine::HttpResponse& response) { answer = response; });
    // The answer arrives through the director, so it has to be stepped until the callback has run.
    ASSERT_TRUE(stepDirectorUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->completed);

    const auto text = responseHeaderText(answer->headers);
    EXPECT_NE(text.find("isOpen:  1\r\n"), std::string::npos) << text;
    EXPECT_EQ(getResponseHeaderByKey(text, "isOpen"), "1");
    EXPECT_EQ(getResponseHeaderByKey(text, "isMaxVersion"), "0");
    EXPECT_EQ(getResponseHeaderByKey(text, "isNeedUpdate"), "1");
    EXPECT_EQ(getResponseHeaderByKey(text, "curServerVersion"), "1.2.3");
    EXPECT_EQ(getResponseHeaderByKey(text, "packgeUrl"), "http://127.0.0.1:1/pkg/p.zip");
}

}  // namespace

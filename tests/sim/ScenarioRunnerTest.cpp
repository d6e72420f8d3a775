/*
 * Feeds short scenario scripts to a ScenarioRunner and judges the exit status, the printed
 * transcript and the error text. A script's `call` lines reach the functions at the top through
 * testEntries(); these build nodes in the running scene, send commands through the current host or
 * make web requests, and mostly report back through log lines. A script checks that output itself
 * with `expect`, or the test searches `out` afterwards. The session lives as long as the test
 * unless it is replaced by hand, so a second run() goes on from the state the first one left.
 */
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "host/CallLine.h"
#include "host/Host.h"
#include "sim/ScenarioParser.h"
#include "sim/SimHost.h"
#include "src/net/CommandHandler.h"
#include "src/ui/BaseLayer.h"
#include "src/util/numbers/RandomSource.h"
#include "src/util/protobuf/ProtobufHelper.h"
#include "tests/sim/SimSessionFixture.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// The scripts repeat this number as a literal (`reply 5`, `serve 5`, `call sendTwice 5`), so a
// change here must be made there too.
constexpr int kCommand = 5;

// A screen that hears replies and says so in the log.
class HearingScreen : public BaseLayer {
public:
    // Subscribes the new screen to kCommand but gives it no parent. The caller decides how it
    // enters the scene: openScreen adds it, screenForTheHost hands it back.
    static std::shared_ptr<HearingScreen> create(const std::string& name)
    {
        auto screen = construct<HearingScreen>();
        screen->setName(name);
        host::current().registerCMDHandler(kCommand);
        screen->funcRegist2CommandHandler();
        return screen;
    }
    std::string_view typeName() const override { return "HearingScreen"; }
    // The name in the log line is what lets a test tell two screens apart and check their order.
    // Returning true does not keep a reply from the next screen: with `first` and `second` open,
    // both are expected to hear it.
    bool funcReceiveServerCommand(int command, const std::string& body, int) override
    {
        // Turns virtual seconds into a frame number at 60 frames a second. Rounding matters
        // because a time such as 2/60 may come out just under 2 once multiplied, and truncation
        // would then print 1.
        auto frame = std::lround(engine::Director::get().now() * 60);
        engine::logLine(getName() + " heard " + std::to_string(command) + " " + host::CallLine::hex(body) +
                        " at frame " + std::to_string(frame));
        return true;
    }
};

std::shared_ptr<engine::Node> runningScene() { return engine::Director::get().getRunningScene(); }

void openScreen(std::string name) { runningScene()->addChild(HearingScreen::create(name)); }

// Returns the layer instead of adding it. The connection-loss test expects `HearingScreen b` in
// the tree right after this call, so placing a returned layer in the scene is left to the side
// that handles the call.
std::shared_ptr<BaseLayer> screenForTheHost(std::string name) { return HearingScreen::create(name); }

// Needs an earlier `openScreen` with the same name, as the lookup goes over the running scene's
// children. The popup becomes a child of that screen, not of the scene, which gives the
// connection-loss test a nested layer to close.
void openPopupIn(std::string screen)
{
    auto popup = BaseLayer::create();
    popup->setName(screen + "-popup");
    runningScene()->getChildByName(screen)->addChild(popup);
}

// The log line comes after both sends, so a reply delivered from inside host_send_command would
// show up before it in the transcript.
void sendTwice(int command)
{
    host::current().host_send_command(command, "");
    host::current().host_send_command(command, "");
    engine::logLine("sends returned");
}

void sendItem(int command)
{
    // A failed encoding becomes an empty body and is still sent, so it shows as a wrong body in
    // the transcript, not as an error here.
    auto body = ProtobufHelper::funcGetProtobuf().encode("CodecTest.Item", {{"id", 3}, {"name", "x"}});
    host::current().host_send_command(command, body.value_or(""));
}

// A button, under a modal layer when `modal`.
void openButton(bool modal)
{
    auto button = engine::ui::Button::create();
    button->setName("okbtn");
    button->setTitleText("确定");
    button->setContentSize({100, 40});
    // The button is centred on this point, the middle of the 1136 x 640 window, and the transcript
    // reports a tap on it at 568,320.
    button->setPosition(568, 320);
    button->addClickEventListener([](const std::shared_ptr<engine::Node>&) { engine::logLine("okbtn clicked"); });
    runningScene()->addChild(button);
    if (!modal) return;
    // Added after the button, the shield lies above it and is offered the touch first.
    auto shield = BaseLayer::create();
    shield->setName("shield");
    shield->registerTouchEvent(true);
    runningScene()->addChild(shield);
}

void openPad()
{
    auto pad = engine::Node::create();
    pad->setName("pad");
    pad->setContentSize({200, 200});
    // The position is the pad's lower left corner: 468 + 100 and 220 + 100 put its centre at
    // 568,320, where a drag starts.
    pad->setPosition(468, 220);
    auto listener = engine::TouchListener::create();
    // Returning true claims the touch, so that the moves and the end of the drag reach this
    // listener as well.
    listener->onTouchBegan = [](const engine::Touch& touch) {
        engine::logLine("pad began at " + std::to_string(std::lround(touch.location.x)));
        return true;
    };
    listener->onTouchMoved = [](const engine::Touch&) { engine::logLine("pad moved"); };
    listener->onTouchEnded = [](const engine::Touch& touch) {
        engine::logLine("pad ended at " + std::to_string(std::lround(touch.location.x)) + "," +
                        std::to_string(std::lround(touch.location.y)));
    };
    pad->addTouchListener(listener);
    runningScene()->addChild(pad);
}

// Gathers in one subtree what the tree and snapshot tests look for: a tag, a text that needs
// escaping, a password box and a hidden node. Several tests spell out its positions and sizes, so
// moving a node here means changing their expected text.
void openForm()
{
    auto form = engine::Node::create();
    form->setName("form");
    form->setTag(4);
    // The characters `<`, `&` and the quotes are there for escaping: the tree puts a backslash
    // before the quotes, while the SVG writes entities for all three.
    auto title = engine::Label::createWithSystemFont("a<b & \"c\"", "Arial", 20);
    title->setName("title");
    title->setPosition(568, 600);
    form->addChild(title);
    auto password = engine::ui::EditBox::create({200, 40}, nullptr);
    password->setName("password");
    password->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
    password->setPosition(568, 300);
    // Logs the length and not the text, so the check that the password stays out of the transcript
    // is not spoilt by the test's own code. Other event types are skipped to keep one line for
    // each finished entry.
    password->registerEventHandler(
        [](engine::ui::EditBox::EventType type, const std::shared_ptr<engine::ui::EditBox>& box) {
            if (type != engine::ui::EditBox::EventType::RETURN) return;
            engine::logLine("typed " + std::to_string(box->getText().size()));
        });
    form->addChild(password);
    auto hidden = engine::Node::create();
    hidden->setName("later");
    // Stays in the tree marked `hidden`, yet cannot be tapped by name and is left out of the
    // snapshot.
    hidden->setVisible(false);
    form->addChild(hidden);
    runningScene()->addChild(form);
}

// Joins the server address the host gives for "www" with `target`, which therefore starts with a
// slash and may carry a query. The answer arrives in the callback, so the log line is the only
// trace of it a script can expect.
void fetch(std::string target)
{
    auto url = host::current().host_get_game_server_url("www") + target;
    engine::Director::get().http().get({url, 5}, [](const engine::HttpResponse& response) {
        engine::logLine("fetched " + std::to_string(response.status) + " " + response.body);
    });
}

// The table is built on the first call and shared by the tests. Its order shows in the "Valid
// entries:" error texts, which expect openScreen, screenForTheHost and openPopupIn first. Each row
// names the function's parameters in order, and those names appear in the message about a wrong
// argument count.
const EntryTable& testEntries()
{
    static const EntryTable table({
        EntryTable::entry("openScreen", &openScreen, {"NAME"}),
        EntryTable::entry("screenForTheHost", &screenForTheHost, {"NAME"}),
        EntryTable::entry("openPopupIn", &openPopupIn, {"SCREEN"}),
        EntryTable::entry("sendTwice", &sendTwice, {"CMD"}),
        EntryTable::entry("sendItem", &sendItem, {"CMD"}),
        EntryTable::entry("openButton", &openButton, {"MODAL"}),
        EntryTable::entry("openPad", &openPad, {}),
        EntryTable::entry("openForm", &openForm, {}),
        EntryTable::entry("fetch", &fetch, {"TARGET"}),
    });
    return table;
}

using ScenarioRunnerTest = SimSessionFixture;

TEST_F(ScenarioRunnerTest, AReplyIsOfferedToEveryOpenScreenInOrder)
{
    ASSERT_EQ(run("call openScreen first\n"
                  "call openScreen second\n"
                  "reply 5 CodecTest.Item {\"id\": 3}\n"
                  "expect server: reply 5 delivered\n",
                  testEntries()),
              0)
        << errors.str() << out.str();
    // In the protobuf wire format 08 is the key of field 1 as a varint and 03 its value, so 0803
    // is the item with id 3.
    EXPECT_TRUE(printedInOrder("log: first heard 5 0803", "log: second heard 5 0803")) << out.str();
}

// A single `serve` line answers both sends. The replies must wait until sendTwice has returned and
// then come one frame apart, at 2 and 3, not together. The closing tick leaves time for both.
TEST_F(ScenarioRunnerTest, ServedRepliesComeAfterTheSendReturnedOneAFrame)
{
    ASSERT_EQ(run("call openScreen a\n"
                  "serve 5 CodecTest.Item {\"id\": 1}\n"
                  "call sendTwice 5\n"
                  "tick 0.1\n",
                  testEntries()),
              0)
        << errors.str() << out.str();
    EXPECT_TRUE(printedInOrder("log: sends returned", "log: a heard 5 0801 at frame 2")) << out.str();
    // The search for the second text starts behind the first match, so the reply at frame 3 has to
    // follow the one at frame 2.
    EXPECT_TRUE(printedInOrder("at frame 2", "log: a heard 5 0801 at frame 3")) << out.str();
}

TEST_F(ScenarioRunnerTest, AReplyNobodySubscribedToIsDropped)
{
    EXPECT_EQ(run("reply-raw 6 00ff\nexpect server: reply 6 dropped: nobody subscribed to 6\n", testEntries()), 0)
        << errors.str() << out.str();
}

// Covers three ways a layer can be in the scene: added by an entry, nested in another screen, and
// returned from an entry.
TEST_F(ScenarioRunnerTest, ConnectionLossClosesEveryScreenAndThePopupInside)
{
    ASSERT_EQ(run("call openScreen a\n"
                  "call openPopupIn a\n"
                  "call screenForTheHost b\n"
                  "tree\n"
                  "expect   HearingScreen b\n"
                  "broken\n"
                  "tree\n",
                  testEntries()),
              0)
        << errors.str() << out.str();
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
    // Both lists are reached through the class and not through an object, so a closed screen that
    // failed to sign off would remain in them.
    EXPECT_TRUE(CommandHandler::CommandHandler_Listeners().empty());
    EXPECT_TRUE(CommandHandler::ConnectionBrokenListener().empty());
    EXPECT_TRUE(printedInOrder("> broken", "log: connection lost: closing HearingScreen")) << out.str();
    // The transcript has to end with the bare scene line; a surviving layer would add an indented
    // line below it.
    EXPECT_TRUE(out.str().ends_with("> tree\nScene lobby\n")) << out.str();
}

TEST_F(ScenarioRunnerTest, AModalLayerSwallowsATapMeantForTheButtonBeneath)
{
    ASSERT_EQ(run("call openButton false\ntap okbtn\nexpect log: okbtn clicked\n", testEntries()), 0)
        << errors.str() << out.str();
    // The old session must be gone before the new one is built. Assigning make_unique directly
    // would construct the second while the first still exists, and both would work on the same
    // Director and current host.
    session.reset();
    // Without this the click from the first half would still be in `out`, and the search for
    // "clicked" would find it.
    out.str("");
    session = std::make_unique<Session>(LOBBY_TEST_PB_DIR, out);

    ASSERT_EQ(run("call openButton true\ntap okbtn\n", testEntries()), 0) << errors.str() << out.str();
    // The run itself ends with 0: tapping a covered button is no error, the click just never
    // arrives.
    EXPECT_EQ(out.str().find("clicked"), std::string::npos) << out.str();
}

// The drag starts at the pad's centre, 568,320. The offset 100,-20 takes it to 668,300; as y
// points up, the negative part moves it down.
TEST_F(ScenarioRunnerTest, DragMovesFromTheCentreByTheOffset)
{
    ASSERT_EQ(run("call openPad\ndrag pad 100 -20\nexpect log: pad began at 568\n", testEntries()), 0)
        << errors.str() << out.str();
    EXPECT_TRUE(printedInOrder("log: pad moved", "log: pad ended at 668,300")) << out.str();
}

// The `request` line ties command 5 to a message type, so its body prints as JSON, with the unset
// `count` shown as 0. Command 6 has no such line and stays in hex: 08 03 is id 3, and 1a 01 78 is
// field 3 with a text of length 1, "x".
TEST_F(ScenarioRunnerTest, RequestShowsTheBodiesOfACommandAsJson)
{
    ASSERT_EQ(run("request 5 CodecTest.Item\ncall sendItem 5\nexpect host: host_send_command 5 "
                  "{\"count\":0,\"id\":3,\"name\":\"x\"}\n"
                  "call sendItem 6\nexpect host: host_send_command 6 08031a0178\n",
                  testEntries()),
              0)
        << errors.str() << out.str();
}

TEST_F(ScenarioRunnerTest, TreeShowsTypeNameTagHiddenAndTextWithSecretsMasked)
{
    // The log line "typed 7" proves that the box received the real seven characters, so the seven
    // asterisks in the tree are a mask and not its content.
    ASSERT_EQ(run("call openForm\ntype password s3cret!\nexpect log: typed 7\ntree form\n", testEntries()), 0)
        << errors.str() << out.str();
    EXPECT_NE(out.str().find("Node form tag=4\n"
                             "  Label title \"a<b & \\\"c\\\"\"\n"
                             "  EditBox password \"*******\"\n"
                             "  Node later hidden\n"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("s3cret"), std::string::npos) << "the typed password never shows";
}

TEST_F(ScenarioRunnerTest, SnapshotDrawsBoxesAndEscapedTextsOnTheDesignArea)
{
    ASSERT_EQ(run("call openForm\nsnapshot shots/form.svg\n", testEntries()), 0) << errors.str() << out.str();
    // The path in the script is taken relative to the snapshot folder given to the runner. The
    // test never creates `shots`, so writing the snapshot has to do that.
    std::ifstream file(snapshots.path() / "shots" / "form.svg");
    std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("viewBox=\"0 0 1136 640\""), std::string::npos);
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot;</tspan>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("font-size=\"20\""), std::string::npos) << svg;
    // The edit box: 200 x 40 centred at (568, 300), so its top is 640 - 320.
    EXPECT_NE(svg.find("<rect x=\"468\" y=\"320\" width=\"200\" height=\"40\""), std::string::npos) << svg;
    EXPECT_EQ(svg.find("later"), std::string::npos) << "hidden nodes are not drawn";
}

// The `web` line is matched on the path alone, so /act also answers /act?user=10001. No tick
// stands between `call` and `expect`, hence the answer must arrive in the frame run by the `call`
// line. A path without a `web` line gives 404 and an empty body.
TEST_F(ScenarioRunnerTest, AWebRequestIsAnsweredByTheLocalServerWithinTheFrame)
{
    ASSERT_EQ(run("web /act 200 {\"ok\": 1}\n"
                  "call fetch /act?user=10001\n"
                  "expect fetched 200 {\"ok\": 1}\n"
                  "call fetch /other\n"
                  "expect fetched 404 \n",
                  testEntries()),
              0)
        << errors.str() << out.str();
    EXPECT_TRUE(printedInOrder("host: host_get_game_server_url \"www\"", "web: GET /act?user=10001")) << out.str();
    // Starts from the text the previous check ended with; together the two prove the order of
    // address lookup, request and answer.
    EXPECT_TRUE(printedInOrder("web: GET /act?user=10001", "log: fetched 200")) << out.str();
}

TEST_F(ScenarioRunnerTest, WebAnswersMayComeFromAFileBesideTheScenario)
{
    // The file is looked up under the data folder given to the runner. An `expect` holds one line,
    // so only the status and the opening brace of the file's first line are compared.
    ASSERT_EQ(run("web /ui 200 @ui/sample.layout.json\ncall fetch /ui\nexpect fetched 200 {\n", testEntries()), 0)
        << errors.str() << out.str();
}

// An unquoted 777 is stored as a number, and quotes keep a text with a space in one piece. The
// password is checked on both sides: the host holds it in full, while the transcript must not
// contain it.
TEST_F(ScenarioRunnerTest, FieldsAndItemsSetTheHostsRecordAndThePasswordNeverShows)
{
    ASSERT_EQ(run("field 3 777\nfield 8 \"小明 二\"\nitem 1001 2 剑\nfield 17 \"pw-123456\"\n", testEntries()), 0)
        << errors.str();
    EXPECT_EQ(session->host().playerField(3), host::Value(777));
    EXPECT_EQ(session->host().playerField(8), host::Value("小明 二"));
    // The two numbers go in the other way round here than on the `item` line, which reads 1001 2.
    EXPECT_EQ(session->host().itemAttribute(2, 1001), host::Value("剑"));
    EXPECT_EQ(session->host().playerField(17), host::Value("pw-123456"));
    EXPECT_EQ(out.str().find("pw-123456"), std::string::npos) << out.str();
}

TEST_F(ScenarioRunnerTest, AnUnscriptedPathsNotFoundIsToldOncePerPathNamingIt)
{
    // The first two requests differ only in their query, so they count as one path and must give
    // one message between them.
    ASSERT_EQ(run("call fetch /nothing?page=1\ncall fetch /nothing?page=2\ncall fetch /other\n", testEntries()), 0)
        << errors.str() << out.str();
    const auto text = out.str();
    const std::string told = "sim: the web server answered 404 to /nothing: no `web /nothing STATUS JSON|@FILE` line";
    EXPECT_NE(text.find(told), std::string::npos) << text;
    // The first and the last match being the same place means the message occurs exactly once.
    EXPECT_EQ(text.find(told), text.rfind(told)) << text;
    EXPECT_NE(text.find("404 to /other"), std::string::npos) << text;
}

TEST_F(ScenarioRunnerTest, TreeWithBoundsGivesEachNodesWindowRectangleYUp)
{
    ASSERT_EQ(run("call openForm\ntree --bounds form\n", testEntries()), 0) << errors.str() << out.str();
    // The box is centred on 568,300 and measures 200 x 40, so its lower left corner is 568 - 100 =
    // 468 and 300 - 20 = 280.
    EXPECT_NE(out.str().find("  EditBox password \"\" at 468,280 size 200x40 (y up)\n"), std::string::npos)
        << out.str();
}

// The numbers are drawn straight from util_get_random_num, outside any script, so the seed has to
// reach the source the program itself uses. Seeding again in the same session must rewind it to
// the same eight numbers.
TEST_F(ScenarioRunnerTest, SeedFixesWhatTheRandomSourceDraws)
{
    const auto draws = [] {
        std::vector<std::int64_t> drawn;
        for (int i = 0; i < 8; ++i) drawn.push_back(util_get_random_num(1, 1000));
        return drawn;
    };
    ASSERT_EQ(run("seed 42\n", testEntries()), 0) << errors.str();
    const auto first = draws();
    ASSERT_EQ(run("seed 42\n", testEntries()), 0) << errors.str();
    EXPECT_EQ(draws(), first);
}

TEST_F(ScenarioRunnerTest, HelpListsEveryCommandWithItsSyntaxAsTheReadmeDoes)
{
    // Built by hand because run() goes through runScript, while this test needs the interactive
    // loop.
    ScenarioRunner runner(*session, testEntries(), {LOBBY_TEST_DATA_DIR, snapshots.path()});
    std::istringstream in("help\n");
    std::ostringstream prompt;
    ScriptLoop::runInteractive(runner, session->transcript(), in, prompt);
    std::ifstream file(std::string(LOBBY_TEST_DATA_DIR) + "/../../sim/README.md");
    const std::string readme((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An unreadable file gives an empty string; stopping here avoids one misleading failure for
    // each command.
    ASSERT_FALSE(readme.empty());
    for (const auto& usage : ScenarioParser::usage()) {
        EXPECT_NE(out.str().find(usage + "\n"), std::string::npos) << usage;
        // Works on a copy, as the help text above is compared unescaped. The inserted backslash
        // pushes the bar one place on, so the search resumes at bar + 2; from bar + 1 it would
        // find the same bar forever. In "a|b" the bar at 1 moves to 2 and the search goes on at 3.
        auto row = usage;
        // A table cell writes the bar of "JSON|@FILE" escaped.
        for (auto bar = row.find('|'); bar != std::string::npos; bar = row.find('|', bar + 2)) row.insert(bar, "\\");
        EXPECT_NE(readme.find("| `" + row + "` |"), std::string::npos) << usage << " is not in sim/README.md";
    }
}

TEST_F(ScenarioRunnerTest, TickAdvancesTheVirtualClockInFrames)
{
    ASSERT_EQ(run("tick 0.5\n", testEntries()), 0) << errors.str();
    // Half a second, and the frame every command line runs after it.
    EXPECT_NEAR(engine::Director::get().now(), 0.5 + Session::kFrame, 1e-9);
}

// A scenario whose last line must fail, and the message it must give.
struct FailingLine {
    std::string what;
    std::string script;
    // Only a part of the error text. Where it begins with "test.scn:N:" it also pins the line
    // number reported.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailingLine. Without it a failing case would be shown as raw bytes.
void PrintTo(const FailingLine& c, std::ostream* out) { *out << c.what; }

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ScenarioRunnerFailure : public SimSessionFixture, public ::testing::WithParamInterface<FailingLine> {};

TEST_P(ScenarioRunnerFailure, StopsAtTheLineWithStatusOne)
{
    // The added `tree` is a tripwire: it would print "Scene lobby" if the run went on past the
    // failing line.
    EXPECT_EQ(run(GetParam().script + "\ntree\n", testEntries()), 1);
    EXPECT_NE(errors.str().find(GetParam().message), std::string::npos) << errors.str();
    EXPECT_EQ(out.str().find("Scene lobby"), std::string::npos) << "nothing after the failing line runs";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioRunnerFailure,
    ::testing::Values(
        FailingLine{"failed_expect", "# a comment\n\nexpect nothing like this",
                    "test.scn:3: expected \"nothing like this\""},
        FailingLine{"unknown_entry", "call openScren a",
                    "test.scn:1: unknown entry \"openScren\" (did you mean \"openScreen\"?). Valid entries: openScreen, "
                    "screenForTheHost, openPopupIn,"},
        FailingLine{"unknown_entry_far_from_any", "call frobnicate", "unknown entry \"frobnicate\". Valid entries: openScreen,"},
        FailingLine{"typo_command", "tcik 1", "test.scn:1: unknown command \"tcik\" (did you mean \"tick\"?). `help` lists"},
        FailingLine{"tap_outside_the_window", "tap-at 1137 10",
                    "tap-at: 1137,10 (y up) lies outside the window (x from 0 to 1136, y from 0 to 640)"},
        FailingLine{"tap_below_the_window", "tap-at 10 -1", "tap-at: 10,-1 (y up) lies outside the window"},
        FailingLine{"release_query_nothing_held", "release /p?page=3", "release: no request to /p?page=3 is held with that query"},
        FailingLine{"entry_arity", "call openScreen", "test.scn:1: openScreen takes 1 argument(s), not 0: NAME (a text)"},
        FailingLine{"entry_argument_type", "call sendTwice five",
                    "sendTwice: argument 1 must be a whole number, not \"five\""},
        FailingLine{"unknown_node", "tap ghost", "test.scn:1: no visible node named or typed \"ghost\""},
        FailingLine{"hidden_node", "call openForm\ntap later", "test.scn:2: no visible node named or typed \"later\""},
        FailingLine{"type_into_button", "call openButton false\ntype okbtn hello",
                    "type: Button \"okbtn\" takes no typing"},
        FailingLine{"unknown_message", "reply 5 CodecTest.Nothing {}", "unknown message \"CodecTest.Nothing\""},
        FailingLine{"json_not_fitting", "reply 5 CodecTest.Item {\"nope\": 1}", "the JSON does not fit message"},
        FailingLine{"web_path", "web nopath 200 {}", "web: PATH must start with /"},
        FailingLine{"web_file_missing", "web /a 200 @missing.json", "web: cannot read"},
        FailingLine{"negative_tick", "tick -1", "tick: SECONDS must be from 0"},
        FailingLine{"bad_line", "tap", "test.scn:1: tap: missing NAME"}));

TEST_F(ScenarioRunnerTest, ExpectLooksOnlyAtWhatWasPrintedSinceThePreviousExpect)
{
    EXPECT_EQ(run("tree\nexpect Scene lobby\nexpect Scene lobby\n", testEntries()), 1);
    EXPECT_NE(errors.str().find("test.scn:3:"), std::string::npos) << errors.str();
}

struct UnseenText {
    std::string what;
    std::string script;
    std::string printed;  // shown, yet not for `expect`
    // A word that does occur in `printed`, so the failure can only come from `expect` skipping
    // that text.
    std::string expected;
};

void PrintTo(const UnseenText& c, std::ostream* out) { *out << c.what; }

class ExpectIgnores : public SimSessionFixture, public ::testing::WithParamInterface<UnseenText> {};

// `expect` checks what the system made of a scenario, never the scenario's own text.
TEST_P(ExpectIgnores, TheScenariosOwnText)
{
    // The status 1 must come from the added `expect`. A script line failing earlier would give 1
    // as well, which is why the next check asks for the output that line should have printed.
    EXPECT_EQ(run(GetParam().script + "\nexpect " + GetParam().expected + "\n", testEntries()), 1);
    EXPECT_NE(out.str().find(GetParam().printed), std::string::npos) << out.str();
}

// In the reply_body case the screen logs the body in hex, so the character appears in readable
// form only in the text that echoes the scenario.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpectIgnores,
    ::testing::Values(UnseenText{"note", "call openButton false\ntap okbtn", "sim: tapping Button \"okbtn\" at 568,320 (y up)",
                                 "tapping"},
                      UnseenText{"echo", "tick 0.25", "> tick 0.25", "tick"},
                      UnseenText{"reply_body", "call openScreen a\nreply 5 CodecTest.Item {\"name\": \"丙\"}",
                                 "server: reply 5 delivered; body {\"name\":\"丙\"}", "丙"}));

TEST_F(ScenarioRunnerTest, InteractiveModeReportsABadLineAndGoesOn)
{
    ScenarioRunner runner(*session, testEntries(), {LOBBY_TEST_DATA_DIR, snapshots.path()});
    std::istringstream in("frobnicate\ntree\nquit\ntree\n");
    std::ostringstream prompt;
    // A bad line does not affect the status here, whereas runScript stops at it and gives 1.
    EXPECT_EQ(ScriptLoop::runInteractive(runner, session->transcript(), in, prompt), 0);
    // The interactive loop gets no error stream; the message lands in the transcript, between the
    // output of the other lines.
    EXPECT_TRUE(printedInOrder("error: unknown command \"frobnicate\"", "Scene lobby")) << out.str();
    auto text = out.str();
    EXPECT_EQ(text.find("Scene lobby"), text.rfind("Scene lobby")) << "nothing runs after quit";
    // The prompt has a stream of its own and so stays out of the transcript.
    EXPECT_NE(prompt.str().find("lobby-sim> "), std::string::npos);
}

}  // namespace

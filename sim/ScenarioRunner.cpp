/*
 * Carries out parsed commands one at a time against a Session: it queues replies, sets web answers
 * and host state, moves a finger over nodes, and prints or draws the running scene. run() picks
 * the handler by verb and then steps the session once, so that the effect of a command can show
 * before the next one. A handler that cannot do its work throws ScenarioError, which also skips
 * that step. Handlers rely on the parser for the number and kind of arguments and check here only
 * what depends on the command, the screen or the files.
 */
#include "sim/ScenarioRunner.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/KeyboardInput.h"
#include "host/CallLine.h"
#include "sim/EntryTable.h"
#include "sim/NearestName.h"
#include "sim/NodeFinder.h"
#include "sim/ScenarioError.h"
#include "sim/ScenarioParser.h"
#include "sim/Session.h"
#include "sim/SimHost.h"
#include "sim/SvgSnapshot.h"
#include "sim/TreePrinter.h"
#include "src/hostbind/HostBind.h"
#include "src/util/numbers/RandomSource.h"

#include <cmath>
#include <system_error>

namespace {

// Type first, then the quoted name if the node has one, so unnamed nodes can still be told apart
// by type in the transcript.
std::string describe(const engine::Node& node)
{
    std::string text(node.typeName());
    if (!node.getName().empty()) text += " " + host::CallLine::quoted(node.getName());
    return text;
}

// Points as the engine and `tap-at` take them; the snapshots have y down.
std::string point(engine::Vec2 p)
{
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + " (y up)";
}

}  // namespace

// The finger gets a way to step the session, so time can pass within a gesture. The callback holds
// a reference, so the session must outlive this runner.
ScenarioRunner::ScenarioRunner(Session& session, const EntryTable& entries, Folders folders)
    : session_(session),
      entries_(entries),
      folders_(std::move(folders)),
      finger_([&session] { session.step(); })
{
}

ScenarioRunner::Outcome ScenarioRunner::run(const ScenarioCommand& command)
{
    // A case that breaks goes on to the step below; one that returns skips it. Help and the two
    // expect commands return, so that reading the transcript does not move the session on.
    switch (command.verb) {
    case Verb::Call: call(entries_, command); break;
    case Verb::Open: call(EntryTable::panels(), command); break;
    case Verb::Reply: session_.loginServer().queue(encodedReply(command, command.text(1))); break;
    case Verb::ReplyError:
        // CODE sits between CMD and MESSAGE on the line, which moves the message name to index 2.
        session_.loginServer().queue(encodedReply(command, command.text(2), static_cast<int>(command.integer(1))));
        break;
    case Verb::Serve: session_.loginServer().serve(encodedReply(command, command.text(1))); break;
    case Verb::ReplyRaw: replyRaw(command); break;
    case Verb::Request:
        // Comes first so that an unknown message throws before the host's setting is changed.
        session_.messages().require(command.text(1));
        session_.host().showBodiesAs(static_cast<int>(command.integer(0)), command.text(1));
        break;
    case Verb::Web: web(command); break;
    case Verb::Hold: session_.webServer().hold(command.text(0)); break;
    case Verb::Release: release(command); break;
    case Verb::HostSetting: hostSetting(command); break;
    case Verb::RedDotFlag: redDotFlag(command); break;
    case Verb::Field: session_.host().setPlayerField(static_cast<int>(command.integer(0)), command.value(1)); break;
    case Verb::Item:
        // The line gives ID before ATTR, but the host takes the attribute first, hence the indexes
        // 1, 0, 2.
        session_.host().setItemAttribute(static_cast<int>(command.integer(1)), command.integer(0), command.value(2));
        break;
    case Verb::Broken: broken(); break;
    case Verb::Tick: tick(command); break;
    case Verb::Tap: {
        auto target = node(command.text(0));
        // Noted before the tap, so the line stands ahead of whatever the tap makes the screen
        // print. The shared pointer keeps the node alive even if the tap removes it from the
        // scene.
        session_.transcript().note("sim: tapping " + describe(*target) + " at " + point(Finger::centreOf(*target)));
        finger_.tap(*target);
        break;
    }
    case Verb::TapAt: tapAt(command); break;
    case Verb::Drag: {
        auto target = node(command.text(0));
        session_.transcript().note("sim: dragging " + describe(*target) + " from " + point(Finger::centreOf(*target)));
        finger_.drag(*target, command.number(1), command.number(2));
        break;
    }
    case Verb::Type: type(command); break;
    case Verb::Tree: tree(command); break;
    // A negative seed wraps to a large unsigned one: -1 becomes 2^64 - 1. The same number still
    // gives the same draws.
    case Verb::Seed: RandomSource::shared().seed(static_cast<std::uint64_t>(command.integer(0))); break;
    case Verb::Help:
        for (const auto& line : ScenarioParser::usage()) session_.transcript().note(line);
        return Outcome::Continue;
    case Verb::Snapshot: snapshot(command); break;
    case Verb::Expect: expect(command); return Outcome::Continue;
    case Verb::ExpectNone: expectNone(command); return Outcome::Continue;
    case Verb::Quit: return Outcome::Quit;
    }
    // Reached only when the handler returned normally.
    session_.step();
    return Outcome::Continue;
}

void ScenarioRunner::call(const EntryTable& table, const ScenarioCommand& command)
{
    const auto& name = command.text(0);
    const auto* entry = table.find(name);
    if (!entry) {
        // Both `call` and `open` come here; the table's address tells which wording the error
        // needs.
        const bool isEntry = &table == &entries_;
        throw ScenarioError((isEntry ? "unknown entry \"" : "no panel to open named \"") + name + "\"" +
                            NearestName::hint(name, table.names(), isEntry ? "entries" : "panels"));
    }
    // Drops the entry's own name, which is args[0], so the entry sees only what follows it.
    std::vector<Argument> args(command.args.begin() + 1, command.args.end());
    // The local web server's port is chosen at run time: "$WEB" at the start
    // of an argument stands for its base address.
    static constexpr std::string_view kWebBase = "$WEB";
    for (auto& arg : args) {
        // "$WEB/a" becomes the base address followed by "/a". Quoted arguments are replaced too,
        // but "$WEB" further inside an argument is left alone.
        if (arg.text.starts_with(kWebBase)) arg.text = session_.webServer().baseUrl() + arg.text.substr(kWebBase.size());
    }
    auto placed = entry->invoke(args);
    // An entry that gives back no node has nothing to place.
    if (!placed) return;
    // The host places a screen that an entry gives back.
    if (auto scene = session_.runningScene()) {
        scene->addChild(placed);
        session_.transcript().note("sim: placed " + describe(*placed) + " from " + name + " in the running scene");
    }
}

LoginServer::Reply ScenarioRunner::encodedReply(const ScenarioCommand& command, const std::string& message,
                                                int errorCode)
{
    // The reply carries the encoded bytes and, beside them, the same table as one line of readable
    // JSON. encode() throws when the table does not fit the message, so nothing is queued or
    // served in that case.
    return {static_cast<int>(command.integer(0)), session_.messages().encode(message, command.json),
            MessageCatalog::show(command.json), errorCode};
}

void ScenarioRunner::replyRaw(const ScenarioCommand& command)
{
    // The parser has already checked the digits, so the fallback only satisfies the type. With no
    // bytes given, the reply has an empty body.
    auto bytes = ScenarioParser::hexBytes(command.text(1)).value_or("");
    session_.loginServer().queue({static_cast<int>(command.integer(0)), bytes, host::CallLine::hex(bytes)});
}

void ScenarioRunner::web(const ScenarioCommand& command)
{
    const auto& path = command.text(0);
    if (!path.starts_with('/')) throw ScenarioError("web: PATH must start with /, not \"" + path + "\"");
    auto status = static_cast<int>(command.integer(1));
    if (status < 100 || status > 599) throw ScenarioError("web: STATUS must be from 100 to 599");
    std::string body = command.rest;
    // The file's contents are sent as they are, without the JSON check that the parser makes on an
    // answer written in the line.
    if (body.starts_with('@')) {
        auto file = folders_.input / body.substr(1);
        auto contents = engine::FileUtils::readFile(file.string());
        if (!contents) throw ScenarioError("web: cannot read " + file.string());
        body = std::move(*contents);
    }
    session_.webServer().setAnswer(path, status, std::move(body));
}

void ScenarioRunner::release(const ScenarioCommand& command)
{
    const auto& path = command.text(0);
    // Left empty when the line gives no number, which is passed on as such; a given number counts
    // from 1.
    std::optional<std::size_t> nth;
    if (command.has(1)) {
        const auto number = ScenarioParser::wholeNumber(command.text(1));
        if (!number || *number < 1) throw ScenarioError("release: N must be a whole number from 1");
        nth = static_cast<std::size_t>(*number);
    }
    // A result of 0 means nothing was held for this path, and the scenario stops here instead of
    // waiting for an answer that was not let go.
    if (session_.webServer().release(path, nth) == 0) {
        throw ScenarioError("release: no request to " + path + (nth ? " numbered " + command.text(1) : "") +
                            " is held" + (path.find('?') == std::string::npos ? "" : " with that query"));
    }
}

void ScenarioRunner::tapAt(const ScenarioCommand& command)
{
    const engine::Vec2 at{command.number(0), command.number(1)};
    const auto window = engine::Director::get().getWinSize();
    // The edges belong to the window: with a width of 640, x = 640 is accepted and 641 is not.
    if (at.x < 0 || at.y < 0 || at.x > window.width || at.y > window.height) {
        throw ScenarioError("tap-at: " + point(at) + " lies outside the window (x from 0 to " +
                            std::to_string(std::lround(window.width)) + ", y from 0 to " +
                            std::to_string(std::lround(window.height)) + ")");
    }
    session_.transcript().note("sim: tapping at " + point(at));
    finger_.tapAt(at);
}

void ScenarioRunner::hostSetting(const ScenarioCommand& command)
{
    const auto& name = command.text(0);
    const auto& value = command.text(1);
    auto& host = session_.host();
    if (name == "channel-name") {
        host.setChannelName(value);
    } else if (name == "channel-id") {
        host.setChannelId(value);
    } else if (name == "version") {
        host.setVersion(value);
        // The host bridge reads the version once; the setting stands for a
        // host that started with it.
        rebuildHostBind();
    } else if (name == "platform") {
        const auto number = ScenarioParser::wholeNumber(value);
        if (!number) throw ScenarioError("host platform: VALUE must be a whole number");
        host.setPlatformType(static_cast<int>(*number));
    } else if (name == "rank-list") {
        if (value != "live" && value != "earlier") throw ScenarioError("host rank-list: VALUE must be live or earlier");
        host.setRankListVariant(value == "live" ? host::RankListVariant::LIVE : host::RankListVariant::EARLIER);
    } else {
        throw ScenarioError("host: NAME must be channel-name, channel-id, version, platform or rank-list, not \"" +
                            name + "\"");
    }
}

void ScenarioRunner::redDotFlag(const ScenarioCommand& command)
{
    const auto& value = command.text(1);
    // Only these two spellings pass, so "True" or "1" is refused instead of quietly counting as
    // false.
    if (value != "true" && value != "false") throw ScenarioError("reddot: VALUE must be true or false");
    session_.host().setRedDotData(static_cast<int>(command.integer(0)), value == "true");
}

void ScenarioRunner::broken()
{
    if (!session_.host().breakConnection()) {
        session_.transcript().note("sim: no connection-loss dispatcher is registered; nothing to tell");
    }
}

void ScenarioRunner::tick(const ScenarioCommand& command)
{
    auto seconds = command.number(0);
    // Both ends are allowed. run() still adds its own step afterwards, so `tick 0` also moves the
    // session by that one step.
    if (seconds < 0 || seconds > Session::kLongestAdvance) {
        throw ScenarioError("tick: SECONDS must be from 0 to " +
                            std::to_string(static_cast<int>(Session::kLongestAdvance)));
    }
    session_.advance(seconds);
}

void ScenarioRunner::type(const ScenarioCommand& command)
{
    auto target = node(command.text(0));
    // The name may match a node of any type, so whether it takes typing is known only after this
    // cast.
    auto* input = dynamic_cast<engine::ui::KeyboardInput*>(target.get());
    if (!input) throw ScenarioError("type: " + describe(*target) + " takes no typing");
    input->typeText(command.text(1));
}

void ScenarioRunner::tree(const ScenarioCommand& command)
{
    // node() throws by itself for a name it cannot find, so the check below concerns a missing
    // scene.
    auto root = command.has(0) ? node(command.text(0)) : session_.runningScene();
    if (!root) throw ScenarioError("tree: no scene is running");
    const auto style = command.option ? TreePrinter::Style::WithBounds : TreePrinter::Style::Plain;
    for (const auto& line : TreePrinter::lines(*root, style)) session_.transcript().print(line);
}

void ScenarioRunner::snapshot(const ScenarioCommand& command)
{
    auto scene = session_.runningScene();
    if (!scene) throw ScenarioError("snapshot: no scene is running");
    auto file = folders_.output / command.text(0);
    std::error_code error;
    // The error is left unread on purpose of the next step: if the folder could not be made, the
    // write fails and reports the path.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!engine::FileUtils::writeFileAtomically(SvgSnapshot::render(*scene), file.string())) {
        throw ScenarioError("snapshot: cannot write " + file.string());
    }
    session_.transcript().note("sim: snapshot written to " + file.string());
}

void ScenarioRunner::expect(const ScenarioCommand& command)
{
    // The text is taken before it is compared, so each `expect` looks only at what came after the
    // previous one. Two expected texts from the same stretch of output cannot be checked by two
    // `expect` lines in a row.
    auto printed = session_.transcript().takeChecked();
    if (printed.find(command.rest) == std::string::npos) {
        throw ScenarioError("expected \"" + command.rest + "\" in what was printed since the previous expect");
    }
}

void ScenarioRunner::expectNone(const ScenarioCommand& command)
{
    // Looks without taking, so several `expect-none` lines and then an `expect` can all examine
    // the same output.
    if (session_.transcript().checkedSoFar().find(command.rest) != std::string::npos) {
        throw ScenarioError("\"" + command.rest + "\" was printed since the previous expect");
    }
}

std::shared_ptr<engine::Node> ScenarioRunner::node(const std::string& nameOrType) const
{
    // A missing scene needs no test here, since find() gives null for a null root and the same
    // error follows.
    auto found = NodeFinder::find(session_.runningScene(), nameOrType);
    if (!found) throw ScenarioError("no visible node named or typed \"" + nameOrType + "\" on screen");
    return found;
}

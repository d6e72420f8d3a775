/*
 * Implements the host in memory. Each host function first records a line for its call, then reads
 * or changes fields that play the part of the host's state. Plain accessors such as playerField()
 * and redDotData() read the same state without recording, so inspecting it leaves the call list as
 * it was. Sends are only stored: replies and broken connections reach the system when
 * deliverReply() or breakConnection() runs the dispatcher registered earlier. A few functions go
 * further and act on the disk or on the engine's director.
 */
#include "host/RecordingHost.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "host/CallLine.h"

#include <filesystem>

namespace host {
namespace {

// True when `path` names something strictly inside `root`.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& root)
{
    // Compares the paths as text, without asking the disk. With root "dl/", "dl/a/../b" becomes
    // "b" and is inside, "dl/../x" becomes "../x" and is not, and the root itself becomes "." and
    // is not. The result is empty when one path is absolute and the other relative, which also
    // counts as outside.
    auto relative = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace

// Slots 2 to 17 start filled, so screens can open without any set-up; another slot reads as a
// default Value until it is written. Numbers and texts are kept apart here: slot 9 is built from
// the text "1", slot 10 from the number 1.
RecordingHost::RecordingHost()
    : playerFields_{
          {2, Value(10001)},
          {3, Value(100000)},
          {4, Value(0)},
          {5, Value(100000)},
          {6, Value(500)},
          {7, Value(1)},
          {8, Value("玩家10001")},
          {9, Value("1")},
          {10, Value(1)},
          {11, Value(0)},
          {12, Value(200)},
          {13, Value(0)},
          {14, Value(0)},
          {15, Value(0)},
          {16, Value("")},
          {17, Value("")},
      },
      fileReader_(&engine::FileUtils::readFile)
{
}

// Returns copies of the matching lines in call order, arguments included.
std::vector<std::string> RecordingHost::callsNamed(std::string_view name) const
{
    std::vector<std::string> named;
    for (const auto& line : calls_) {
        // The name must be followed by a space or the end of the line, so asking for
        // "host_get_reddot" does not also find "host_get_reddot_data 3".
        if (line.starts_with(name) && (line.size() == name.size() || line[name.size()] == ' ')) named.push_back(line);
    }
    return named;
}

// Returns false, with nothing called, when no dispatcher is registered or the command was never
// subscribed through registerCMDHandler().
bool RecordingHost::deliverReply(int command, const std::string& body, int errorCode)
{
    if (!replyDispatcher_ || !subscribed_.contains(command)) return false;
    // A copy: the system may register another dispatcher while handling.
    auto dispatcher = replyDispatcher_;
    // The length is the body's size in bytes, so a body with zero bytes inside is still measured
    // whole.
    dispatcher(command, body, errorCode, static_cast<int>(body.size()));
    return true;
}

bool RecordingHost::breakConnection()
{
    if (!brokenDispatcher_) return false;
    // Copied for the same reason as in deliverReply(): the handler may register a new listener,
    // which would replace the function while it runs.
    auto dispatcher = brokenDispatcher_;
    dispatcher();
    return true;
}

// The lookup behind host_call_get_userinfo(), usable without adding a line to the calls. It uses
// find(), so reading an unknown slot does not create it.
Value RecordingHost::playerField(int slot) const
{
    auto found = playerFields_.find(slot);
    return found == playerFields_.end() ? Value() : found->second;
}

Value RecordingHost::itemAttribute(int attribute, std::int64_t itemId) const
{
    // Attribute and item together form the key, in that order; setItemAttribute() must build it
    // the same way.
    auto found = itemAttributes_.find({attribute, itemId});
    return found == itemAttributes_.end() ? Value() : found->second;
}

void RecordingHost::setItemAttribute(int attribute, std::int64_t itemId, Value value)
{
    itemAttributes_[{attribute, itemId}] = std::move(value);
}

bool RecordingHost::redDotData(int flag) const
{
    auto found = redDotData_.find(flag);
    return found != redDotData_.end() && found->second;
}

// Null when no dot was added for the type, when it was removed, or when the node has since been
// destroyed.
std::shared_ptr<engine::Node> RecordingHost::redDot(int type) const
{
    auto found = redDots_.find(type);
    return found == redDots_.end() ? nullptr : found->second.lock();
}

// Tells "never set, or removed since" (std::nullopt) from "set to hidden" (false).
std::optional<bool> RecordingHost::redDotStatus(int type) const
{
    auto found = redDotStatus_.find(type);
    if (found == redDotStatus_.end()) return std::nullopt;
    return found->second;
}

void RecordingHost::setChannel(std::string id, std::string name)
{
    channelId_ = std::move(id);
    channelName_ = std::move(name);
}

void RecordingHost::setDownloadRoot(std::string folder)
{
    // createDownloadDir() appends the name directly, so "dl" must become "dl/". An empty root
    // stays empty, because that is how the download functions know to leave the disk alone.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    downloadRoot_ = std::move(folder);
}

// Empties only the two lists of sent commands. The recorded call lines and the subscriptions stay.
void RecordingHost::clearSentCommands()
{
    loginCommands_.clear();
    gameCommands_.clear();
}

void RecordingHost::record(std::string line) { calls_.push_back(std::move(line)); }

// Bodies may hold any bytes, so they are shown as hex; the command number plays no part here.
std::string RecordingHost::formatBody(int, const std::string& body) { return CallLine::hex(body); }

// Command 12 with the body bytes 08 01 sent on the login link gives "host_send_command 12 0801".
void RecordingHost::recordSend(std::string_view name, int command, const std::string& body)
{
    record(CallLine(name).integer(command).raw(formatBody(command, body)).str());
}

// --- commands ---

void RecordingHost::registerCMDHandler(int command)
{
    record(CallLine("registerCMDHandler").integer(command).str());
    // Subscribing twice leaves one subscription but two recorded lines.
    subscribed_.insert(command);
}

void RecordingHost::host_send_command(int command, const std::string& body)
{
    recordSend("host_send_command", command, body);
    // Kept with its raw body, apart from the game link's list, so the two links can be checked
    // separately. Nothing is answered here, which keeps the rule that a reply never arrives inside
    // the send.
    loginCommands_.push_back({command, body});
}

void RecordingHost::host_game_send_command(int command, const std::string& body)
{
    recordSend("host_game_send_command", command, body);
    gameCommands_.push_back({command, body});
}

void RecordingHost::host_registHandlerListener(ReplyDispatcher dispatcher)
{
    record("host_registHandlerListener");
    // There is one dispatcher at a time: a later registration replaces the earlier one.
    replyDispatcher_ = std::move(dispatcher);
}

void RecordingHost::host_registConnectBrokenListener(ConnectionBrokenDispatcher dispatcher)
{
    record("host_registConnectBrokenListener");
    brokenDispatcher_ = std::move(dispatcher);
}

void RecordingHost::host_remove_loading()
{
    record("host_remove_loading");
    ++removeLoadingCount_;
}

// --- player fields and item catalogue ---

Value RecordingHost::host_call_get_userinfo(int slot)
{
    record(CallLine("host_call_get_userinfo").integer(slot).str());
    return playerField(slot);
}

void RecordingHost::host_call_set_userinfo(int slot, const Value& value, std::optional<int> flag)
{
    CallLine line("host_call_set_userinfo");
    line.integer(slot);
    // The password is masked in the recorded line only; the real value is still stored below, so a
    // later read returns it.
    if (slot == kPasswordSlot) {
        line.text("***");
    } else {
        line.value(value);
    }
    // Without a flag the line ends after the value, so a call with no flag differs from one with
    // flag 0.
    if (flag) line.integer(*flag);
    record(line.str());
    // Replaces the whole value, and creates the slot if it was not there.
    playerFields_[slot] = value;
}

Value RecordingHost::host_call_get_backpackinfo(int attribute, std::int64_t itemId)
{
    record(CallLine("host_call_get_backpackinfo").integer(attribute).integer(itemId).str());
    return itemAttribute(attribute, itemId);
}

// --- badges, badge data, analytics, photo state ---

void RecordingHost::host_addRedDot(int type, std::shared_ptr<engine::Node> dot)
{
    record(CallLine("host_addRedDot").integer(type).node(dot.get()).str());
    // Held weakly: the scene owns the dot, and this entry does not keep it alive. A second dot for
    // the same type takes the first one's place.
    redDots_[type] = dot;
}

void RecordingHost::host_removeRedDot(int type)
{
    record(CallLine("host_removeRedDot").integer(type).str());
    // The status goes with the dot, so redDotStatus() answers std::nullopt afterwards. The node
    // itself is not hidden or detached.
    redDots_.erase(type);
    redDotStatus_.erase(type);
}

void RecordingHost::host_setRedDotStatus(int type, bool shown)
{
    record(CallLine("host_setRedDotStatus").integer(type).flag(shown).str());
    // Stored even when no dot is alive for the type, so the last requested status can be read
    // either way.
    redDotStatus_[type] = shown;
    if (auto dot = redDot(type)) dot->setVisible(shown);
}

bool RecordingHost::host_get_reddot_data(int flag)
{
    record(CallLine("host_get_reddot_data").integer(flag).str());
    return redDotData(flag);
}

void RecordingHost::host_set_reddot_data(int flag, bool value)
{
    record(CallLine("host_set_reddot_data").integer(flag).flag(value).str());
    // Separate from the dots and their status: this changes no node.
    redDotData_[flag] = value;
}

void RecordingHost::host_call_setzidingphoto(const std::string& state)
{
    record(CallLine("host_call_setzidingphoto").text(state).str());
    photoState_ = state;
}

void RecordingHost::host_loadownpic(std::int64_t userId)
{
    // Only recorded; no picture is loaded and no refresh follows from here.
    record(CallLine("host_loadownpic").integer(userId).str());
}

void RecordingHost::host_track_event(const std::string& name, const std::string& label)
{
    record(CallLine("host_track_event").text(name).text(label).str());
}

std::string RecordingHost::host_get_game_zidingphoto()
{
    record("host_get_game_zidingphoto");
    return photoState_;
}

// --- effects ---

void RecordingHost::host_play_music(int sound) { record(CallLine("host_play_music").integer(sound).str()); }

void RecordingHost::host_call_open_chongzhi_layer(int page)
{
    record(CallLine("host_call_open_chongzhi_layer").integer(page).str());
}

void RecordingHost::host_open_shop(const std::string& query) { record(CallLine("host_open_shop").text(query).str()); }

void RecordingHost::host_call_fly_words(const std::string& text)
{
    record(CallLine("host_call_fly_words").text(text).str());
}

void RecordingHost::host_set_wait_state(int on)
{
    record(CallLine("host_set_wait_state").integer(on).str());
    // Keeps the last value asked for, not a count of nested waits: 1, 1, 0 ends at 0.
    waitState_ = on;
}

void RecordingHost::host_refresh_bondbtn_visible(int shown)
{
    record(CallLine("host_refresh_bondbtn_visible").integer(shown).str());
}

void RecordingHost::host_call_setqiandaohongdian() { record("host_call_setqiandaohongdian"); }

void RecordingHost::host_call_runNextPopupLayer() { record("host_call_runNextPopupLayer"); }

void RecordingHost::host_open_url(const std::string& url) { record(CallLine("host_open_url").text(url).str()); }

void RecordingHost::host_call_out_bank(int reason, std::int64_t amount)
{
    // The amount is not added to a player field here; the caller's own write of the carried gold
    // does that.
    record(CallLine("host_call_out_bank").integer(reason).integer(amount).str());
}

void RecordingHost::host_call_promotions_purchase(const std::string& label, double price, std::int64_t userId,
                                                  const std::string& items, int kind, const std::string& extra)
{
    // The arguments stand in parameter order. The price goes through real(), so 4.99 is written as
    // 4.99, while the texts are quoted and may hold spaces.
    record(CallLine("host_call_promotions_purchase")
               .text(label)
               .real(price)
               .integer(userId)
               .text(items)
               .integer(kind)
               .text(extra)
               .str());
}

void RecordingHost::host_statistics_spendDiamond(const std::string& reason, int count, std::int64_t diamonds)
{
    record(CallLine("host_statistics_spendDiamond").text(reason).integer(count).integer(diamonds).str());
}

// --- settings ---

std::string RecordingHost::host_get_game_server_url(const std::string& name)
{
    record(CallLine("host_get_game_server_url").text(name).str());
    // An unknown name gives an empty string, so an address built on it has no server part.
    auto found = serverUrls_.find(name);
    return found == serverUrls_.end() ? std::string() : found->second;
}

std::string RecordingHost::host_get_game_channelID()
{
    record("host_get_game_channelID");
    return channelId_;
}

std::string RecordingHost::host_get_game_channelName()
{
    record("host_get_game_channelName");
    return channelName_;
}

std::string RecordingHost::host_get_game_version()
{
    record("host_get_game_version");
    return version_;
}

int RecordingHost::host_get_game_state(int flag)
{
    record(CallLine("host_get_game_state").integer(flag).str());
    auto found = gameStates_.find(flag);
    // A flag without a stored state reads as 0, the same as one stored as 0.
    return found == gameStates_.end() ? 0 : found->second;
}

int RecordingHost::host_call_get_PlatFormType()
{
    record("host_call_get_PlatFormType");
    return platformType_;
}

RankListVariant RecordingHost::host_get_rank_list_variant()
{
    record("host_get_rank_list_variant");
    return rankListVariant_;
}

// --- start-up ---

std::optional<std::string> RecordingHost::bsReadFile(const std::string& path)
{
    record(CallLine("bsReadFile").text(path).str());
    // The reader can be replaced, so files may come from somewhere other than the disk. With no
    // reader at all, every file counts as unreadable.
    return fileReader_ ? fileReader_(path) : std::nullopt;
}

std::string RecordingHost::createDownloadDir(const std::string& name)
{
    record(CallLine("createDownloadDir").text(name).str());
    // The name must be a single folder directly below the root. "a/b", ".." and an empty name are
    // refused with an empty string, which the caller must not take for a folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        engine::logLine("host: download folder name " + CallLine::quoted(name) + " is not a plain folder name");
        return {};
    }
    std::string folder = downloadRoot_ + name + "/";
    // With root "dl/" and name "pkg" the answer is "dl/pkg/", created on disk. Without a root it
    // is "pkg/", and no folder is made.
    if (!downloadRoot_.empty()) engine::FileUtils().createDirectory(folder);
    return folder;
}

void RecordingHost::deleteDownloadDir(const std::string& path)
{
    record(CallLine("deleteDownloadDir").text(path).str());
    // Without a root no folder was created, so there is nothing to remove.
    if (downloadRoot_.empty()) return;
    // Removal is limited to what lies below the root. The root itself is refused too, since
    // deleting it would take every other download along.
    if (!isInside(path, downloadRoot_)) {
        engine::logLine("host: not deleting " + CallLine::quoted(path) + ": outside the download folder");
        return;
    }
    engine::FileUtils().removeDirectory(path);
}

void RecordingHost::add_res_search_path(const std::string& folder)
{
    record(CallLine("add_res_search_path").text(folder).str());
    // The list keeps the order of the calls and any repeats.
    resSearchPaths_.push_back(folder);
    // As a phone's host does: a downloaded package's files come first.
    engine::Director::get().fileUtils().addSearchPath(folder, true);
}

void RecordingHost::add_script_search_path(const std::string& folder)
{
    record(CallLine("add_script_search_path").text(folder).str());
    // Only listed: unlike a resource folder, a script folder is not passed to the engine.
    scriptSearchPaths_.push_back(folder);
}

void RecordingHost::report_script_exception(const std::string& message, const std::string& traceback)
{
    record(CallLine("report_script_exception").text(message).text(traceback).str());
}

void RecordingHost::host_crash_log(const std::string& text) { record(CallLine("host_crash_log").text(text).str()); }

void RecordingHost::host_print_error_info(const std::string& text)
{
    record(CallLine("host_print_error_info").text(text).str());
}

// The count rises on each call, but the running scene is replaced only if the main scene is still
// alive and really is an engine::Scene. A plain node or an expired one leaves the update screen
// running.
void RecordingHost::switchScene()
{
    record("switchScene");
    ++switchSceneCount_;
    // The host's game scene, when it has one, takes over from the update screen.
    if (auto scene = std::dynamic_pointer_cast<engine::Scene>(mainScene_.lock())) {
        engine::Director::get().replaceScene(scene);
    }
}

// --- server connection, main scene, native bridge ---

void RecordingHost::host_connect(const std::string& address, int port)
{
    record(CallLine("host_connect").text(address).integer(port).str());
}

void RecordingHost::host_close_connection() { record("host_close_connection"); }

std::shared_ptr<engine::Node> RecordingHost::MyPlayer_getMainScene()
{
    record("MyPlayer_getMainScene");
    // The main scene is held weakly. When it is unset or gone, the running scene answers in its
    // place.
    if (auto scene = mainScene_.lock()) return scene;
    return engine::Director::get().getRunningScene();
}

bool RecordingHost::host_is_ios()
{
    record("host_is_ios");
    return ios_;
}

void RecordingHost::host_call_native_static(const std::string& className, const std::string& method,
                                            const std::optional<NativeRecord>& nativeRecord)
{
    // Without a record the line ends after the method name, and an empty record looks the same.
    CallLine line("host_call_native_static");
    line.text(className).text(method);
    if (nativeRecord) {
        // The map iterates in key order, so the same record gives the same line however it was
        // filled.
        for (const auto& [key, value] : *nativeRecord) {
            // Each field becomes one token: count 3 gives count=3, and a text value is quoted, as
            // in id="a b". raw() is used because the token is already formatted; text() would
            // quote it again.
            const auto shown = value.isNumber() ? std::to_string(value.toInt()) : CallLine::quoted(value.toString());
            line.raw(key + "=" + shown);
        }
    }
    record(line.str());
}

void RecordingHost::host_register_native_handler(const std::string& className, NativeScriptHandler handler)
{
    record(CallLine("host_register_native_handler").text(className).str());
    // One handler per class name: registering again replaces the earlier handler.
    nativeHandlers_[className] = std::move(handler);
}

NativeScriptHandler RecordingHost::nativeHandler(const std::string& className) const
{
    // Returns a copy, so the handler may register a successor while it runs. For an unknown class
    // the function is empty; test it first, as calling it would throw std::bad_function_call.
    auto found = nativeHandlers_.find(className);
    return found == nativeHandlers_.end() ? NativeScriptHandler() : found->second;
}

}  // namespace host

#pragma once

#include "host/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace host {

using ReplyDispatcher = std::function<void(int command, const std::string& body, int errorCode, int length)>;
using ConnectionBrokenDispatcher = std::function<void()>;
// A record handed to a native class through the native bridge.
using NativeRecord = std::map<std::string, Value>;
// A function a native class may call back with a message.
using NativeScriptHandler = std::function<void(const std::string& message)>;
// The two leaderboard screens behind the one entry runRankListLayer: the
// live one (today's lists, four kinds) and the earlier one (five kinds for
// today and yesterday, with likes and reward claims).
enum class RankListVariant { LIVE, EARLIER };

// The native host application, as the system sees it: one virtual function
// per host function, named as the host names them. The embedder installs one
// with setCurrent() before it opens any screen.
class Host {
public:
    virtual ~Host() = default;

    // --- commands ---
    // Subscribes to replies of `command`; the host delivers only those.
    virtual void registerCMDHandler(int command) = 0;
    // Sends on the login-server link. The reply comes later, never inside the send.
    virtual void host_send_command(int command, const std::string& body) = 0;
    // Sends on the game-server link.
    virtual void host_game_send_command(int command, const std::string& body) = 0;
    virtual void host_registHandlerListener(ReplyDispatcher dispatcher) = 0;
    virtual void host_registConnectBrokenListener(ConnectionBrokenDispatcher dispatcher) = 0;
    virtual void host_remove_loading() = 0;

    // --- player fields and item catalogue ---
    virtual Value host_call_get_userinfo(int slot) = 0;
    // Writes the field's new value (never an increment); `flag` is the
    // optional third argument.
    virtual void host_call_set_userinfo(int slot, const Value& value, std::optional<int> flag) = 0;
    virtual Value host_call_get_backpackinfo(int attribute, std::int64_t itemId) = 0;

    // --- badges, badge data, analytics, photo state ---
    virtual void host_addRedDot(int type, std::shared_ptr<engine::Node> dot) = 0;
    virtual void host_removeRedDot(int type) = 0;
    virtual void host_setRedDotStatus(int type, bool shown) = 0;
    virtual bool host_get_reddot_data(int flag) = 0;
    virtual void host_set_reddot_data(int flag, bool value) = 0;
    virtual void host_call_setzidingphoto(const std::string& state) = 0;
    // Answered later through the refreshimage entry.
    virtual void host_loadownpic(std::int64_t userId) = 0;
    virtual void host_track_event(const std::string& name, const std::string& label) = 0;
    // "0", "1" or "2".
    virtual std::string host_get_game_zidingphoto() = 0;

    // --- effects ---
    virtual void host_play_music(int sound) = 0;
    virtual void host_call_open_chongzhi_layer(int page) = 0;
    virtual void host_open_shop(const std::string& query) = 0;
    virtual void host_call_fly_words(const std::string& text) = 0;
    // 1 shows, 0 hides.
    virtual void host_set_wait_state(int on) = 0;
    virtual void host_refresh_bondbtn_visible(int shown) = 0;
    virtual void host_call_setqiandaohongdian() = 0;
    virtual void host_call_runNextPopupLayer() = 0;
    // Opens `url` in the system browser, outside the app.
    virtual void host_open_url(const std::string& url) = 0;
    // Moves `amount` of bank gold into the carried gold. The recording host
    // and lobby-sim only record the call: a player field changes only
    // through host_call_set_userinfo. Callers that write the carried gold's
    // new total themselves after the call, once, by the checked addition:
    // the investment plan's profit (investmentPlanLayer) and the lucky
    // wheel's gold prize (crazyTurntableLayer, when the spin ends). The lucky
    // collection's first exchange (collectGameLayer), as described, writes
    // no total: it relies on this call alone, so a recording host shows the
    // gold unchanged. `amount` is a whole number of at least 0.
    virtual void host_call_out_bank(int reason, std::int64_t amount) = 0;
    virtual void host_call_promotions_purchase(const std::string& label, double price, std::int64_t userId,
                                               const std::string& items, int kind, const std::string& extra) = 0;
    virtual void host_statistics_spendDiamond(const std::string& reason, int count, std::int64_t diamonds) = 0;

    // --- settings ---
    // The base address for `name` ("www": the web activity server), without a trailing slash.
    virtual std::string host_get_game_server_url(const std::string& name) = 0;
    virtual std::string host_get_game_channelID() = 0;
    virtual std::string host_get_game_channelName() = 0;
    virtual std::string host_get_game_version() = 0;
    virtual int host_get_game_state(int flag) = 0;
    virtual int host_call_get_PlatFormType() = 0;
    // Which leaderboard screen runRankListLayer opens; a host that does not
    // choose answers LIVE.
    virtual RankListVariant host_get_rank_list_variant() = 0;

    // --- start-up ---
    // The whole file, or std::nullopt when it cannot be read.
    virtual std::optional<std::string> bsReadFile(const std::string& path) = 0;
    virtual std::string createDownloadDir(const std::string& name) = 0;
    virtual void deleteDownloadDir(const std::string& path) = 0;
    virtual void add_res_search_path(const std::string& folder) = 0;
    virtual void add_script_search_path(const std::string& folder) = 0;
    virtual void report_script_exception(const std::string& message, const std::string& traceback) = 0;
    virtual void host_crash_log(const std::string& text) = 0;
    virtual void host_print_error_info(const std::string& text) = 0;
    // The host's MyClass singleton's switchScene (see host/MyClass.h):
    // leaves the update screen for the host's game scene.
    virtual void switchScene() = 0;

    // --- server connection, main scene, native bridge ---
    virtual void host_connect(const std::string& address, int port) = 0;
    virtual void host_close_connection() = 0;
    // The host's own main scene: its MyPlayer singleton's getMainScene.
    virtual std::shared_ptr<engine::Node> MyPlayer_getMainScene() = 0;
    // True on the platforms with the native bridge.
    virtual bool host_is_ios() = 0;
    // Through the native bridge: the static method `method` of the native
    // class `className`, with `record` as its argument when given.
    virtual void host_call_native_static(const std::string& className, const std::string& method,
                                         const std::optional<NativeRecord>& record) = 0;
    // Through the native bridge: the class's static registerScriptHandler,
    // given a record whose field scriptHandler is `handler`.
    virtual void host_register_native_handler(const std::string& className, NativeScriptHandler handler) = 0;
};

// The installed host. Calling current() before setCurrent() is a
// programming error of the embedder and aborts with a message.
Host& current();
void setCurrent(std::shared_ptr<Host> host);
bool hasCurrent();

}  // namespace host

#pragma once

#include "host/Host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// A host that keeps a plain record of the player, the catalogue and the
// settings, and writes one line per call made into it (`NAME ARG ...`, see
// CallLine). Tests drive the system through deliverReply() and
// breakConnection(); the simulator derives from it to print the lines.
class RecordingHost : public Host {
public:
    struct SentCommand {
        int command = 0;
        std::string body;
        bool operator==(const SentCommand&) const = default;
    };
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

    // The player field that holds the account password: never recorded in clear.
    static constexpr int kPasswordSlot = 17;

    RecordingHost();

    // --- the record of calls ---
    const std::vector<std::string>& calls() const { return calls_; }
    // The lines of calls to `name`, in order.
    std::vector<std::string> callsNamed(std::string_view name) const;
    void clearCalls() { calls_.clear(); }

    // --- driving the system as the host would ---
    // Delivers a reply to the registered dispatcher when the command was
    // subscribed; false (nothing delivered) otherwise.
    bool deliverReply(int command, const std::string& body, int errorCode = 0);
    // Reports connection loss to the registered dispatcher; false when none.
    bool breakConnection();

    // --- state kept for the system and for tests ---
    Value playerField(int slot) const;
    void setPlayerField(int slot, Value value) { playerFields_[slot] = std::move(value); }
    const std::map<int, Value>& playerFields() const { return playerFields_; }

    Value itemAttribute(int attribute, std::int64_t itemId) const;
    void setItemAttribute(int attribute, std::int64_t itemId, Value value);

    bool redDotData(int flag) const;
    void setRedDotData(int flag, bool value) { redDotData_[flag] = value; }
    // The badge node handed over for `type`, while it lives.
    std::shared_ptr<engine::Node> redDot(int type) const;
    std::optional<bool> redDotStatus(int type) const;

    void setVersion(std::string version) { version_ = std::move(version); }
    void setChannel(std::string id, std::string name);
    void setChannelId(std::string id) { channelId_ = std::move(id); }
    void setChannelName(std::string name) { channelName_ = std::move(name); }
    // The base address host_get_game_server_url gives for `name`.
    void setServerUrl(const std::string& name, std::string url) { serverUrls_[name] = std::move(url); }
    void setGameState(int flag, int state) { gameStates_[flag] = state; }
    void setPlatformType(int type) { platformType_ = type; }
    const std::string& photoState() const { return photoState_; }
    void setPhotoState(std::string state) { photoState_ = std::move(state); }
    void setFileReader(FileReader reader) { fileReader_ = std::move(reader); }
    // Folder in which createDownloadDir makes its folders; none made while empty.
    void setDownloadRoot(std::string folder);
    // The scene MyPlayer_getMainScene gives (the running scene while unset),
    // and the one switchScene runs.
    void setMainScene(std::weak_ptr<engine::Node> scene) { mainScene_ = std::move(scene); }
    void setIos(bool ios) { ios_ = ios; }
    // The handler last handed to `className` through the native bridge.
    NativeScriptHandler nativeHandler(const std::string& className) const;

    const std::set<int>& subscribedCommands() const { return subscribed_; }
    const std::vector<SentCommand>& loginCommands() const { return loginCommands_; }
    const std::vector<SentCommand>& gameCommands() const { return gameCommands_; }
    void clearSentCommands();
    bool hasReplyDispatcher() const { return static_cast<bool>(replyDispatcher_); }
    bool hasConnectionBrokenDispatcher() const { return static_cast<bool>(brokenDispatcher_); }

    int removeLoadingCount() const { return removeLoadingCount_; }
    // 1 while the busy indicator shows.
    int waitState() const { return waitState_; }
    const std::vector<std::string>& resSearchPaths() const { return resSearchPaths_; }
    const std::vector<std::string>& scriptSearchPaths() const { return scriptSearchPaths_; }
    int switchSceneCount() const { return switchSceneCount_; }

    // --- Host ---
    void registerCMDHandler(int command) override;
    void host_send_command(int command, const std::string& body) override;
    void host_game_send_command(int command, const std::string& body) override;
    void host_registHandlerListener(ReplyDispatcher dispatcher) override;
    void host_registConnectBrokenListener(ConnectionBrokenDispatcher dispatcher) override;
    void host_remove_loading() override;

    Value host_call_get_userinfo(int slot) override;
    void host_call_set_userinfo(int slot, const Value& value, std::optional<int> flag) override;
    Value host_call_get_backpackinfo(int attribute, std::int64_t itemId) override;

    void host_addRedDot(int type, std::shared_ptr<engine::Node> dot) override;
    void host_removeRedDot(int type) override;
    void host_setRedDotStatus(int type, bool shown) override;
    bool host_get_reddot_data(int flag) override;
    void host_set_reddot_data(int flag, bool value) override;
    void host_call_setzidingphoto(const std::string& state) override;
    void host_loadownpic(std::int64_t userId) override;
    void host_track_event(const std::string& name, const std::string& label) override;
    std::string host_get_game_zidingphoto() override;

    void host_play_music(int sound) override;
    void host_call_open_chongzhi_layer(int page) override;
    void host_open_shop(const std::string& query) override;
    void host_call_fly_words(const std::string& text) override;
    void host_set_wait_state(int on) override;
    void host_refresh_bondbtn_visible(int shown) override;
    void host_call_setqiandaohongdian() override;
    void host_call_runNextPopupLayer() override;
    void host_open_url(const std::string& url) override;
    void host_call_out_bank(int reason, std::int64_t amount) override;
    void host_call_promotions_purchase(const std::string& label, double price, std::int64_t userId,
                                       const std::string& items, int kind, const std::string& extra) override;
    void host_statistics_spendDiamond(const std::string& reason, int count, std::int64_t diamonds) override;

    std::string host_get_game_server_url(const std::string& name) override;
    std::string host_get_game_channelID() override;
    std::string host_get_game_channelName() override;
    std::string host_get_game_version() override;
    int host_get_game_state(int flag) override;
    int host_call_get_PlatFormType() override;

    std::optional<std::string> bsReadFile(const std::string& path) override;
    std::string createDownloadDir(const std::string& name) override;
    void deleteDownloadDir(const std::string& path) override;
    void add_res_search_path(const std::string& folder) override;
    void add_script_search_path(const std::string& folder) override;
    void report_script_exception(const std::string& message, const std::string& traceback) override;
    void host_crash_log(const std::string& text) override;
    void host_print_error_info(const std::string& text) override;
    void switchScene() override;

    void host_connect(const std::string& address, int port) override;
    void host_close_connection() override;
    std::shared_ptr<engine::Node> MyPlayer_getMainScene() override;
    bool host_is_ios() override;
    void host_call_native_static(const std::string& className, const std::string& method,
                                 const std::optional<NativeRecord>& record) override;
    void host_register_native_handler(const std::string& className, NativeScriptHandler handler) override;

protected:
    // Every call ends here with its line; the default keeps it in calls().
    virtual void record(std::string line);
    // The argument token that shows a command's body; hex by default.
    virtual std::string formatBody(int command, const std::string& body);

private:
    void recordSend(std::string_view name, int command, const std::string& body);

    std::vector<std::string> calls_;

    std::map<int, Value> playerFields_;
    std::map<std::pair<int, std::int64_t>, Value> itemAttributes_;
    std::map<int, bool> redDotData_;
    std::map<int, std::weak_ptr<engine::Node>> redDots_;
    std::map<int, bool> redDotStatus_;
    std::string version_ = "1.0.0.0";
    std::string channelId_ = "1001";
    std::string channelName_ = "official";
    std::map<std::string, std::string> serverUrls_;
    std::map<int, int> gameStates_;
    int platformType_ = 1;
    std::string photoState_ = "0";
    FileReader fileReader_;
    std::string downloadRoot_;

    std::set<int> subscribed_;
    std::vector<SentCommand> loginCommands_;
    std::vector<SentCommand> gameCommands_;
    ReplyDispatcher replyDispatcher_;
    ConnectionBrokenDispatcher brokenDispatcher_;

    int removeLoadingCount_ = 0;
    int waitState_ = 0;
    std::vector<std::string> resSearchPaths_;
    std::vector<std::string> scriptSearchPaths_;
    int switchSceneCount_ = 0;

    std::weak_ptr<engine::Node> mainScene_;
    bool ios_ = false;
    std::map<std::string, NativeScriptHandler> nativeHandlers_;
};

}  // namespace host

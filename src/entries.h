#pragma once

// The entries the native host calls. Each runs under the system's error
// boundary: an error escaping from the system's code reaches the error hook
// instead of the host.

#include <memory>
#include <string>

namespace engine {
class Node;
}

// --- command channel ---
void funcReceiveCommandFromHost(int command, const std::string& body, int errorCode, int length);
void funcConnectBroken();

// --- error hook ---
// Reports an error that escaped a call into the system: the framed banner,
// the crash reporter and the host's crash log. Gives the message back.
std::string script_error_hook(const std::string& message);

// --- backpack ---
// Opens the backpack on the running scene (tag 9420); it asks for the items at once.
void runBackpackLayer();

// --- daily rewards ---
// The sign-in window, for the host to place; it asks for the record at once.
// The argument is ignored, here and in the two online-reward entries.
std::shared_ptr<engine::Node> runEverydayRegisterLayer(const std::string& parameters);
// The lobby's online-reward icon, for the host to place; hidden until a
// schedule arrives.
std::shared_ptr<engine::Node> runOnlineRewardlogolLayer(const std::string& parameters);
// Opens the online-reward window on the running scene.
void runOnlineRewardLayer(const std::string& parameters);
// The login-activity page showing `url`, for the host to place.
std::shared_ptr<engine::Node> runLoginActiveLayer(const std::string& url);

// --- player center ---
// Opens the player center on the running scene.
void runUserCenterLayer();
// Opens the player center straight on its phone binding page.
void runUserCenterLayerBindMobile();
// The level and VIP tables, for the host to place; the argument is ignored.
std::shared_ptr<engine::Node> runLevelAndVIPInfoLayer(const std::string& parameters);
// Host hooks of the custom photo, acting only while a player center is open:
// have the host fetch the player's own photo, and show the fetched one.
void loadingiconpic();
void refreshimage(const std::string& fileName, const std::string& url);

// --- promotions ---
// The activity hub, for the host to place; it asks for the activity list at
// once. The three arguments are ignored.
std::shared_ptr<engine::Node> runSportLayer(const std::string& channelName, const std::string& spreadId,
                                            const std::string& controlVersion);
// A message from the host ("1": a bank withdrawal succeeded); only logged.
void setmessage(const std::string& message);
// The older promotions page, for the host to place; it asks whether its
// activity is open at once. The three arguments are ignored.
std::shared_ptr<engine::Node> runPromotionsLayer(const std::string& channelName, const std::string& spreadId,
                                                 const std::string& controlVersion);
// The double-festival intro page, for the host to place and remove; it
// sends nothing until the player joins.
std::shared_ptr<engine::Node> runShuangjieLayer();
// The double-festival ranking, for the host to place; it loads the event's
// frames and asks for its first page at once.
std::shared_ptr<engine::Node> runShuangjieSport();

// --- rank lists ---
// Opens the leaderboard the host chooses (host_get_rank_list_variant) on the
// running scene: today's lists, named "RankListLayer", or the earlier
// screen with today's and yesterday's lists, unnamed. Either asks for
// today's big-spender list at once.
void runRankListLayer();

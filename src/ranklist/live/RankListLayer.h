#pragma once

#include "src/ranklist/RankMessages.h"
#include "src/ranklist/RankListScreen.h"
#include "src/util/protobuf/FieldTable.h"

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ranklist::live {

class RankListItemLayer;

// The leaderboard screen the host opens over its lobby: today's list of one
// of four kinds at a time, with the player's own place. Every tab press asks
// the server again; no list is held between tabs.
//
// Replies carry neither kind nor day; they come back in request order, so
// each 814 answers the oldest one still out, and a reply for a tab that is
// no longer selected is dropped rather than drawn in another tab's format.
class RankListLayer : public RankListScreen {
public:
    // 815 and 816 are sent by the earlier screen only.
    using CMD = RankCMD;
    static constexpr std::string_view kRequestMessage = kRankRequestMessage;
    static constexpr std::string_view kListMessage = kRankListMessage;

    // A kind tab: its button, the page type handed to the page, the kind
    // sent, the title and the information text (none: the label is hidden).
    struct Tab {
        std::string_view button;
        int pageType;
        int kind;
        std::string_view title;
        std::optional<std::string_view> information;
    };
    static const Tab kTabs[4];

    static std::shared_ptr<RankListLayer> create();

    ScreenReplies replies() override;
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override;

    void sendRankCMD(const RankRequest& request);
    void recvRankData(const FieldTable& reply);
    void onUnreadableReply(int command) override;

    std::shared_ptr<RankListItemLayer> page() const { return page_; }

private:
    void pressTab(const Tab& tab);
    void selectTab(const Tab& tab);
    void requestList(const Tab& tab);

    std::shared_ptr<RankListItemLayer> page_;
    std::shared_ptr<engine::ui::Button> tabButtons_[4];
    std::shared_ptr<engine::ui::Text> titleLabel_;
    std::shared_ptr<engine::ui::Text> informationLabel_;
    const Tab* selected_ = nullptr;
    // The page type of each 814 still out, oldest first.
    std::deque<int> listsOut_;
};

}  // namespace ranklist::live

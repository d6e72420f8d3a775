#pragma once

#include "engine/Geometry.h"
#include "src/PromotionsLayer/shuangjie/ShuangjieRank.h"
#include "src/ui/screen/RequestsOut.h"
#include "src/ui/BaseLayer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
namespace engine::ui {
class TableView;
class TableViewCell;
}  // namespace engine::ui

// The double-festival ranking page: the players ranked by boxes opened,
// fetched in pages of ten rows, with medals on the first three rows, a
// scroll bar beside the list and the player's own place under it. Pulling
// the list up past its end loads the next page, up to page ten. Its frames
// come from the event's sheet, which whoever opens it has loaded.
class ShuangjieSport : public BaseLayer {
public:
    struct CMD {
        static constexpr int LOGIN_SERVER_RAND_INFO = ShuangjieRank::kCommand;
    };
    // The own-place labels on the background.
    struct TAG {
        static constexpr int kPlayerRankTag = 1000;
        static constexpr int kPlayerNameTag = 1001;
        static constexpr int kPlayerZongZiNumTag = 1002;
    };
    static constexpr int kRowsPerPage = 10;
    static constexpr int kLastPage = 10;
    // A release with the list pulled further than this past its end asks
    // for the next page.
    static constexpr double kPullForNextPage = 60;
    static constexpr engine::Size kRowSize{415, 40};

    static std::shared_ptr<ShuangjieSport> create();

    std::string_view typeName() const override { return "ShuangjieSport"; }
    ScreenReplies replies() override;
    // Nothing beneath the page takes a touch while it is open.
    bool isModal() const override { return true; }
    void init() override;
    void sendFirstRequest() override { sendreqrankcmd(1); }
    void onUnreadableReply(int command) override;

    void initData();
    void sendreqrankcmd(int page);
    void setPlayerInfoNow(const std::string& rank, const std::string& name, const std::string& count);

    std::shared_ptr<engine::Sprite> sprotbg;
    std::vector<ShuangjieRank::Entry> zongziinfootable;
    int pageIndex = 1;
    std::shared_ptr<engine::ui::TableView> tableView;
    double preContextOffSet = 0;
    bool isCanReqNext = true;

private:
    void recvRank(const FieldTable& reply);
    void addCloseButton();
    void addOwnPlaceLine();
    void addList();
    std::size_t rowCount() const { return zongziinfootable.size(); }
    std::shared_ptr<engine::ui::TableViewCell> rowAt(std::size_t idx);
    // After a drag on the list is released, with the offset at release.
    void pageOnRelease();
    // A page asked for and never answered can be pulled for again.
    void onPageGivenUp(const int& page);

    // The 847 requests this page has out, each with its page number: the
    // main page's own 847 replies reach this page too.
    RequestsOut<int> requests_{CMD::LOGIN_SERVER_RAND_INFO, &ShuangjieSport::onPageGivenUp};
};

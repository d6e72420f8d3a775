#pragma once

#include "src/ui/BaseLayer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class Layout;
}  // namespace engine::ui

// The ticket exchange panel: seven stages that the login server reports as
// open, exchanged or not available; an open stage is exchanged with one
// press, and the reply carries the player's new gold and ticket totals.
// No screen creates it: the activity hub gives its activity a tab without a
// panel.
class Jiangquanduidou : public BaseLayer {
public:
    struct CMD {
        static constexpr int LOGIN_SERVER_ACTIVITY_QUERY = 850;
        static constexpr int LOGIN_SERVER_ACTIVITY_EXECUTE = 851;
    };
    static constexpr std::size_t kRows = 7;
    static constexpr int kActiveId = 1;
    // A stage's `allow`.
    static constexpr std::int64_t kOpen = 1;
    static constexpr std::int64_t kExchanged = -1;
    static constexpr std::int64_t kNotAvailable = 0;

    // One entry of the query reply.
    struct Stage {
        std::int64_t vipdengji = 0;     // its `stage`
        std::int64_t btnzhuangtai = 0;  // its `allow`
    };

    static std::shared_ptr<Jiangquanduidou> create();

    std::string_view typeName() const override { return "Jiangquanduidou"; }
    ScreenReplies replies() override;
    ScreenResources resources() const override;
    void init() override;
    void sendFirstRequest() override;
    void onUnreadableReply(int command) override;

    // Sets rows 1 to 7 from the first seven entries, by position.
    void duihuanbtnstage();
    // Sends the exchange of row `row` (from 1), unless one is out for it.
    void exchange(int row);

    std::vector<std::shared_ptr<engine::ui::Button>> duihuanbuttontable;
    std::vector<std::shared_ptr<engine::Sprite>> duihuanjinyongtable;
    std::vector<std::shared_ptr<engine::Sprite>> yiduihuanimagetable;
    std::vector<Stage> duihuanstagetable;
    double m_innerHeight = 310;
    std::shared_ptr<engine::ui::Layout> m_innerLayer;

private:
    void recvStages(const FieldTable& reply);
    // An exchange answered with an error code is refused, its body unread.
    void recvExchange(const FieldTable& reply, int errorCode);
    void refuseExchange(int errorCode);
    // The row of the exchange the reply answers, when it is this panel's.
    std::optional<int> takeAnsweredExchange();
    void addRow(engine::Node& list, int row);
    void showRow(std::size_t index, std::int64_t allow);

    // Rows whose exchange is out.
    RequestsOut<int> exchangesOut_{CMD::LOGIN_SERVER_ACTIVITY_EXECUTE};
    RequestsOut<std::monostate> stageQueries_{CMD::LOGIN_SERVER_ACTIVITY_QUERY};
};

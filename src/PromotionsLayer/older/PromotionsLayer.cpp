/*
 * Lays a dimmed background, a framed window with a close button and a scrolling list of numbered
 * entries over the screen. The list asks tableCellAtIndex for its cells, and each new cell adds
 * its button to m_btns, which select uses to highlight the chosen entry alone. Separately,
 * getActivity_info_from_url asks the web server about the activity; its reply can add a notice but
 * does not touch the list.
 */
#include "src/PromotionsLayer/older/PromotionsLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/screen/TableSource.h"
#include "src/ui/screen/TouchArea.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"
#include "src/ui/widgets/TwoLookButton.h"

namespace {

// 127 of 255 is about half opacity, so what lies behind the page stays visible.
constexpr std::uint8_t kDimAlpha = 127;
constexpr engine::Vec2 kFrameCentre{568, 320};
constexpr engine::Vec2 kClosePosition{890, 542};
constexpr engine::Vec2 kListOrigin{260, 170};
constexpr engine::Size kListSize{250, 330};
// The notice wraps inside the page right of the list.
constexpr engine::Vec2 kNoticePosition{714, 440};
// Measured from its centre at x 714, the notice spans 524 to 904, which clears the list, whose
// right edge is at 260 + 250 = 510.
constexpr double kNoticeWidth = 380;
constexpr const char* kIndexFont = "Helvetica";
constexpr double kIndexFontSize = 20;
constexpr const char* kNoticeFont = "Arial";
constexpr double kNoticeFontSize = 36;
constexpr engine::Color3B kNoticeColour{255, 53, 53};
constexpr const char* kIndexLabel = "index";
constexpr std::string_view kEntryName = "entry";

}  // namespace

std::shared_ptr<PromotionsLayer> PromotionsLayer::create() { return open<PromotionsLayer>(); }

std::shared_ptr<engine::LayerColor> PromotionsLayer::createzhezhao()
{
    return engine::LayerColor::create({0, 0, 0, kDimAlpha});
}

// init creates the frame by sprite frame name, which works only once the sheet holding that name
// is loaded.
ScreenResources PromotionsLayer::resources() const
{
    return ScreenResources().sheets({kSheet});
}

// Children are added from back to front: the dimming, the frame, then the close button and the
// list on top.
void PromotionsLayer::init()
{
    addChild(createzhezhao());
    auto frame = engine::Sprite::createWithSpriteFrameName("roomsportdongbg.png");
    frame->setPosition(kFrameCentre);
    addChild(frame);

    auto close = engine::ui::Button::create("roomsportdongclose01.png", "roomsportdongclose02.png", "", true);
    close->setName("closeBtn");
    close->setPosition(kClosePosition);
    onClick(close, [](PromotionsLayer& page) { page.removeFromParent(); });
    addChild(close);

    list_ = engine::ui::TableView::create(kListSize, {kEntryWidth, kEntryHeight});
    list_->setName("entryList");
    list_->setPosition(kListOrigin);
    list_->setDataSource(
        tableSource(self<PromotionsLayer>(), &PromotionsLayer::numberOfCells, &PromotionsLayer::tableCellAtIndex));
    addChild(list_);
    // Has to follow setDataSource, because the cells come from that source.
    list_->reloadData();
}

// Returns a recycled cell when the list has one and otherwise builds a new one. Numbers start at
// 0, so the first entry reads "0".
std::shared_ptr<engine::ui::TableViewCell> PromotionsLayer::tableCellAtIndex(std::size_t idx)
{
    const auto number = std::to_string(idx);
    // A reused entry keeps its button; only its number changes.
    if (auto cell = list_->dequeueCell()) {
        if (auto label = cell->getChildByName<engine::Label>(kIndexLabel)) {
            label->setString(number);
        }
        return cell;
    }
    auto cell = engine::ui::TableViewCell::create();
    auto button = createItem(kNormalImage, kHighlightedImage);
    // The name holds the index the button was created for. Reuse changes the label alone, so the
    // name does not tell which entry is shown.
    button->setName(std::string(kEntryName) + number);
    button->setPosition(0, 0);
    cell->addChild(button);
    auto label = engine::Label::createWithSystemFont(number, kIndexFont, kIndexFontSize);
    label->setName(kIndexLabel);
    label->setAnchorPoint({0, 0});
    cell->addChild(label);
    // Reached only for new cells, since the reuse path returns earlier. Each button therefore
    // enters m_btns once and gets one touch listener, however often its cell is recycled.
    m_btns.push_back(button);
    addCusTouchEventListener(button);
    return cell;
}

// Loads both looks from image paths, while the frame in init comes from a sprite frame. The button
// takes over the two sprites.
std::shared_ptr<TwoLookButton> PromotionsLayer::createItem(std::string_view normal,
                                                                   std::string_view highlighted)
{
    auto normalLook = engine::Sprite::create(normal);
    auto highlightedLook = engine::Sprite::create(highlighted);
    normalLook->setName("normal");
    highlightedLook->setName("highlighted");
    return TwoLookButton::create(std::move(normalLook), std::move(highlightedLook));
}

// The handler is attached to the button itself, so it holds the button weakly; a shared pointer
// would make the button keep itself alive.
void PromotionsLayer::addCusTouchEventListener(const std::shared_ptr<TwoLookButton>& button)
{
    // Claimed without swallowing, so the list still scrolls with the touch;
    // chosen wherever the touch ends.
    TouchArea(self<PromotionsLayer>())
        .over(button)
        .ended([weakButton = std::weak_ptr<TwoLookButton>(button)](PromotionsLayer& page) {
            if (const auto entry = weakButton.lock()) page.select(*entry);
        })
        .addTo(*button);
}

// Compares addresses, not names or numbers. With three buttons and the second chosen, the calls
// are onpress(false), onpress(true), onpress(false), so the earlier choice is cleared in the same
// pass.
void PromotionsLayer::select(const TwoLookButton& chosen)
{
    for (const auto& button : m_btns) button->onpress(button.get() == &chosen);
}

// Passes no handler for a refused request, so the page then gets no notice from here.
void PromotionsLayer::getActivity_info_from_url()
{
    WebActivity::send(*this, WebEndpoints::olderGetdata, {std::to_string(playerNumber(PlayerField::USER_ID))},
                      &PromotionsLayer::onListReply);
}

// Only "error" and "danger" put a notice on the page, each with its own text; any other value is
// just logged.
void PromotionsLayer::onListReply(const FieldTable& reply)
{
    const auto isopen = reply["isopen"].asString();
    if (isopen == "error") {
        addNotOpenLabel("活动暂未开启,敬请期待...");
    } else if (isopen == "danger") {
        addNotOpenLabel("商品还没有准备好,敬请期待...");
    } else {
        // "success" included: the page has nothing more to show.
        engine::logLine("PromotionsLayer: getdata.php answered isopen \"" + isopen + "\"; the page stays as it is");
    }
}

// Adds a new label on each call and does not look for an earlier one.
void PromotionsLayer::addNotOpenLabel(std::string_view text)
{
    // The width is fixed and the height is 0, which leaves the number of wrapped lines open.
    auto label = engine::Label::createWithTTF(text, kNoticeFont, kNoticeFontSize, {kNoticeWidth, 0},
                                              engine::TextHAlignment::CENTER);
    label->setName("notOpen");
    label->setColor(kNoticeColour);
    label->setPosition(kNoticePosition);
    addChild(label);
}

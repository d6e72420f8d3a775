/*
 * Builds one festival page according to the state given at creation, with an intro page that takes
 * its place on demand. Only the open state gets a claim button and a claimed plate, both hidden
 * until the server's check reply decides which one appears. A claim goes out from the button, and
 * its reply registers the item, shows a notice and, when the notice calls back, swaps the button
 * for the plate. Replies are wired in every state, so their handlers first ask hasClaimPlace
 * whether those widgets exist.
 */
#include "src/PromotionsLayer/jieri/JieriLayer.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "src/PromotionsLayer/NewsprotResources.h"
#include "src/backpack/BackpackManager.h"
#include "src/ui/dialogs/TipPopupLayer.h"
#include "src/util/text/StringUtils.h"

namespace {

constexpr engine::Vec2 kPageCentre{675, 287};
// On the page: the intro (or back) button on the left, the claim place on the right.
constexpr engine::Vec2 kLeftPlace{150, 60};
// Shared by the claim button and the plates, so the button and the claimed plate must not be
// visible together.
constexpr engine::Vec2 kRightPlace{550, 60};

constexpr const char* kPlate = "roomsportddbtn6.png";
constexpr const char* kStayTuned = "roomsportddbtn-jqqd.png";
constexpr const char* kPageButton = "roomsportddbtn4-1.png";
constexpr const char* kPageButtonPressed = "roomsportddbtn4-2.png";

// The sprite may come back without an image; init tests hasImage() for that on the preview page.
std::shared_ptr<engine::Sprite> picture(std::string_view name)
{
    return engine::Sprite::create(NewsprotResources::image(name));
}

// A caption centred on its button or plate.
void addCaption(engine::Node& holder, std::string_view caption)
{
    auto text = picture(caption);
    const auto size = holder.getContentSize();
    text->setPosition(size.width / 2, size.height / 2);
    holder.addChild(text);
}

std::shared_ptr<engine::ui::Button> captionedButton(std::string_view normal, std::string_view pressed,
                                                    std::string_view caption, engine::Vec2 place)
{
    auto button =
        engine::ui::Button::create(NewsprotResources::image(normal), NewsprotResources::image(pressed));
    button->setPosition(place);
    addCaption(*button, caption);
    return button;
}

// A plate with its caption at the claim place.
std::shared_ptr<engine::Node> addPlate(engine::Node& page, std::string_view caption)
{
    auto plate = picture(kPlate);
    // A general name; addClaimPlace overwrites it with its own for the claimed plate.
    plate->setName("plate");
    plate->setPosition(kRightPlace);
    addCaption(*plate, caption);
    page.addChild(plate);
    return plate;
}

// A state that is none of the three named ones also gets the default picture, though init adds no
// plate for it.
std::string_view backgroundOf(int state)
{
    switch (state) {
    case JieriLayer::kOpen: return "roomsportshuangjibg.png";
    case JieriLayer::kOver: return "nextjieriyugaobg.png";
    default: return "roomsportddnext.png";
    }
}

}  // namespace

std::shared_ptr<JieriLayer> JieriLayer::create(int state) { return open<JieriLayer>(state); }

// Ties each command to its message type and handler. The descriptor named here has to provide both
// message types.
ScreenReplies JieriLayer::replies()
{
    return ScreenReplies::of<JieriLayer>()
        .descriptors("src/PromotionsLayer/sportpb/", {"LoginServerFestivalPrize"})
        .on(CMD::LOGIN_FESTIVAL_PRIZE_CHECK, "LoginServerFestivalPrize.LoginServerFestivalPrizeCheckResp",
            &JieriLayer::recvCheck)
        .on(CMD::LOGIN_FESTIVAL_PRIZE_GET, "LoginServerFestivalPrize.LoginServerFestivalPrizeGetResp",
            &JieriLayer::recvClaim);
}

ScreenResources JieriLayer::resources() const
{
    return ScreenResources().writableFolder(NewsprotResources::kFolder);
}

void JieriLayer::init()
{
    // Plate, buttons and captions are added beneath this sprite, so hiding it hides the whole page
    // at once.
    background_ = picture(backgroundOf(isorlingqu));
    background_->setName("festivalPage");
    background_->setPosition(kPageCentre);
    addChild(background_);
    // Without the next festival's preview there is nothing to show.
    if (isorlingqu == kOver && !background_->hasImage()) return;

    // The open state gets the claim place, the other two named states the stay-tuned plate. The
    // intro button below is added for any state that gets this far.
    if (isorlingqu == kOpen) {
        addClaimPlace(*background_);
    } else if (isorlingqu == kNotYetOpen || isorlingqu == kOver) {
        addPlate(*background_, kStayTuned);
    }
    auto introButton = captionedButton(kPageButton, kPageButtonPressed, "roomsportddbtn-jrjs.png", kLeftPlace);
    introButton->setName("introBtn");
    onClick(introButton, &JieriLayer::showIntro);
    background_->addChild(introButton);
}

// Creates both widgets for the one place and leaves them hidden, since whether the gift was
// claimed is unknown until recvCheck runs.
void JieriLayer::addClaimPlace(engine::Node& page)
{
    lingqubutton = captionedButton("roomsportddbtn5-1.png", "roomsportddbtn5-2.png", "roomsportddbtn-lqlb.png",
                                   kRightPlace);
    lingqubutton->setName("claimBtn");
    lingqubutton->setVisible(false);
    // Disabled as well as hidden; recvCheck turns both on and showClaimed turns both off.
    lingqubutton->setEnabled(false);
    onClick(lingqubutton, &JieriLayer::claim);
    page.addChild(lingqubutton);

    yilingquimage = addPlate(page, "roomsportddbtn-ylq.png");
    yilingquimage->setName("claimedPlate");
    yilingquimage->setVisible(false);
}

void JieriLayer::sendFirstRequest()
{
    // Only the open festival talks to the server.
    if (isorlingqu == kOpen) checks_.sendEmpty(*this, {});
}

// Builds the intro page on the first call and keeps it, so later calls only switch visibility.
void JieriLayer::showIntro()
{
    if (!intro_) {
        intro_ = picture(isorlingqu == kOver ? "roomsportddqixigao.png" : "roomsportddshuangjiegao.png");
        intro_->setName("introPage");
        intro_->setPosition(kPageCentre);
        auto back = captionedButton(kPageButton, kPageButtonPressed, "roomsportddbtn-fh.png", kLeftPlace);
        back->setName("backBtn");
        onClick(back, &JieriLayer::hideIntro);
        intro_->addChild(back);
        // Added to the panel and not to background_, which is hidden next and would take the intro
        // page with it.
        addChild(intro_);
    }
    background_->setVisible(false);
    intro_->setVisible(true);
}

void JieriLayer::hideIntro()
{
    // The intro page exists only after the first showIntro, hence the test.
    if (intro_) intro_->setVisible(false);
    background_->setVisible(true);
}

void JieriLayer::claim() { claims_.sendEmpty(*this, {}); }

// Guards the handlers against null widgets: lingqubutton and yilingquimage are set only in the
// open state. Anywhere else the reply is logged and dropped.
bool JieriLayer::hasClaimPlace(std::string_view reply) const
{
    if (lingqubutton && yilingquimage) return true;
    engine::logLine("JieriLayer: a " + std::string(reply) + " reply in festival state " + std::to_string(isorlingqu) +
                    ", which has no claim button; ignored");
    return false;
}

void JieriLayer::recvCheck(const FieldTable& reply)
{
    if (!hasClaimPlace("check")) return;
    // A reply without "isok" counts as false and shows the gift as claimed.
    if (reply.read<bool>("isok").value_or(false)) {
        lingqubutton->setVisible(true);
        lingqubutton->setEnabled(true);
    } else {
        showClaimed();
    }
}

// Unlike in recvCheck, a false or missing "isok" changes nothing here: the button stays for
// another try.
void JieriLayer::recvClaim(const FieldTable& reply)
{
    if (!hasClaimPlace("claim") || !reply.read<bool>("isok").value_or(false)) return;
    // "message#...#item id"; a text without "#" is both.
    const auto pieces = splitStr(reply["festival"].asString());
    if (pieces.empty() || pieces.back().empty()) {
        engine::logLine("JieriLayer: the claim names no item; nothing registered as new");
    } else {
        // From "Hello#x#1001" the last piece, "1001", is registered and the first, "Hello",
        // becomes the notice text. A text without a separator serves as both.
        BackpackManager::getInstance().setNewPropList({pieces.back()});
    }
    auto popup = showNotice(*this, pieces.empty() ? "" : pieces.front(), NewsprotResources::noticeLook());
    // The swap waits for the notice's callback, so the button remains in place until then.
    popup->registerCallback(bind(&JieriLayer::showClaimed));
}

// Uses both widgets without a test. Its callers come here only after hasClaimPlace has succeeded,
// directly in recvCheck or through the callback set in recvClaim.
void JieriLayer::showClaimed()
{
    lingqubutton->setVisible(false);
    lingqubutton->setEnabled(false);
    yilingquimage->setVisible(true);
}

#include "src/ui/tipsDialog/tipsDialogLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/entries.h"
#include "src/ui/tipsDialog/PromotionPanelCallbacks.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TouchesBeneath.h"

#include <string>
#include <vector>

namespace {

// Keeps every flag it is given in order rather than only the last one, so that a table row can
// tell "not called" ({}) from "called once with true" ({true}).
class TestWheelPanel : public BaseLayer, public WheelDrawPanel {
public:
    void onRespFinallyData() override { ++draws; }
    void setIsClickBegin(bool isClickBegin) override { clickBegins.push_back(isClickBegin); }

    int draws = 0;
    std::vector<bool> clickBegins;
};

// Rebuilding drops all children, and the dialog is one of them, so the dialog is removed by its
// panel while its own button press is still being handled.
class TestTreasurePanel : public BaseLayer, public TreasureDrawPanel {
public:
    void duobaoSuccessProcess() override
    {
        ++rebuilds;
        removeAllChildren();
    }

    int rebuilds = 0;
};

class TipsDialogLayerTest : public ScreenTest {
protected:
    // Opened as the promotions open it: on their panel, at z-order 1000,
    // type first, then the text; the opening bounce played out.
    std::shared_ptr<tipsDialogLayer> openOn(const std::shared_ptr<engine::Node>& panel, int type,
                                            bool onlyConfirm = false)
    {
        auto dialog = tipsDialogLayer::create();
        panel->addChild(dialog, 1000);
        dialog->setClickConfirmType(type);
        if (onlyConfirm) dialog->setOnlyConfirmButton();
        dialog->setTipsContent("是否消耗3钻石抽一次?");
        // The bounce stands at scale 1.1 after 0.1 and is back at 1.0 by 0.3, so the buttons have
        // their final size and place before a test taps them.
        advance(0.3);
        return dialog;
    }

    static std::shared_ptr<engine::ui::Button> button(const std::shared_ptr<tipsDialogLayer>& dialog,
                                                      const std::string& name)
    {
        return dialog->findChildByName<engine::ui::Button>("Button_" + name);
    }

    // Collects the two kinds of host call that the type table lists as outcomes. Spending lines
    // come first and recharge lines after them, whatever order the host received them in, so a
    // comparison says nothing about the order between the two kinds.
    std::vector<std::string> effects() const
    {
        auto lines = host->callsNamed("host_statistics_spendDiamond");
        for (auto& line : host->callsNamed("host_call_open_chongzhi_layer")) lines.push_back(line);
        return lines;
    }
};

TEST_F(TipsDialogLayerTest, EachButtonOfEachTypeActsAsItsTypeSays)
{
    const std::string spend = "host_statistics_spendDiamond \"疯狂大转盘消耗钻石抽奖\" 1 3";
    const std::string recharge = "host_call_open_chongzhi_layer 0";
    struct Case {
        int type;
        std::string button;
        bool closes;
        int draws;
        std::vector<bool> clickBegins;
        std::vector<std::string> effects;
    };
    // Each row gives a type, the button tapped and the complete outcome. For 102 the close button
    // tells the panel the same as confirm, while cancel tells it nothing. For 101 only confirm
    // draws and reports the spending. Type 7 stands for a type without an action: its confirm
    // leaves the dialog open, the one row that does, and its other two buttons still close it.
    const Case cases[] = {
        {0, "confirm", true, 0, {}, {}},
        {0, "close", true, 0, {}, {}},
        {0, "cancel", true, 0, {}, {}},
        {1, "confirm", true, 0, {}, {recharge}},
        {1, "close", true, 0, {}, {}},
        {101, "confirm", true, 1, {}, {spend}},
        {101, "close", true, 0, {}, {}},
        {101, "cancel", true, 0, {}, {}},
        {102, "confirm", true, 0, {true}, {}},
        {102, "close", true, 0, {true}, {}},
        {102, "cancel", true, 0, {}, {}},
        {201, "confirm", true, 0, {}, {}},
        {201, "close", true, 0, {}, {}},
        {7, "confirm", false, 0, {}, {}},
        {7, "close", true, 0, {}, {}},
        {7, "cancel", true, 0, {}, {}},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.type) + " " + c.button;
        auto wheel = BaseLayer::construct<TestWheelPanel>();
        scene->addChild(wheel);
        auto dialog = openOn(wheel, c.type);
        // Cleared after opening, so that the compared effects come from the tap alone.
        host->clearCalls();

        tap(button(dialog, c.button));

        // The test still holds the dialog here, so closing shows as a missing parent and not as a
        // destroyed object.
        EXPECT_EQ(dialog->getParent() == nullptr, c.closes) << label;
        EXPECT_EQ(wheel->draws, c.draws) << label;
        EXPECT_EQ(wheel->clickBegins, c.clickBegins) << label;
        EXPECT_EQ(effects(), c.effects) << label;
        // Takes along the dialog that confirm of type 7 leaves open, so the next round's tap
        // cannot land on a leftover.
        wheel->removeFromParent();
    }
}

TEST_F(TipsDialogLayerTest, TreasureSuccessHasThePanelRebuildWhichRemovesTheDialog)
{
    for (const std::string name : {"confirm", "close"}) {
        auto treasure = BaseLayer::construct<TestTreasurePanel>();
        scene->addChild(treasure);
        auto dialog = openOn(treasure, 301, true);
        auto pressed = button(dialog, name);
        // Only a weak pointer is kept. With its own shared pointer the test would keep the dialog
        // alive, and the check for expiry after the tap could not pass.
        std::weak_ptr<tipsDialogLayer> weak = dialog;
        dialog.reset();

        tap(pressed);
        pressed.reset();

        EXPECT_EQ(treasure->rebuilds, 1) << name;
        EXPECT_TRUE(weak.expired()) << name;
        EXPECT_EQ(treasure->getChildrenCount(), 0u);
        treasure->removeFromParent();
    }
    // Cancel is the counterpart: the dialog goes, but the panel is not asked to rebuild.
    auto treasure = BaseLayer::construct<TestTreasurePanel>();
    scene->addChild(treasure);
    auto dialog = openOn(treasure, 301);
    tap(button(dialog, "cancel"));
    EXPECT_EQ(treasure->rebuilds, 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    treasure->removeFromParent();
}

TEST_F(TipsDialogLayerTest, RushPurchaseResultClosesTheWholeActivityHub)
{
    for (const std::string name : {"confirm", "close"}) {
        auto hub = BaseLayer::create();
        auto panel = BaseLayer::create();
        auto other = BaseLayer::create();
        // The dialog will sit two levels below the hub, on panel, and other is a sibling that
        // never meets the dialog. Its end shows that the whole hub went and not just the dialog's
        // own branch.
        hub->addChild(panel);
        hub->addChild(other);
        scene->addChild(hub);
        auto dialog = openOn(panel, 302, true);
        auto pressed = button(dialog, name);
        std::weak_ptr<engine::Node> weakHub = hub, weakPanel = panel, weakOther = other, weakDialog = dialog;
        // With the test's own pointers given up, the hub is held through the scene, so the weak
        // pointers expire once it is taken off.
        hub.reset();
        panel.reset();
        other.reset();
        dialog.reset();

        tap(pressed);
        pressed.reset();

        EXPECT_TRUE(weakHub.expired()) << name;
        EXPECT_TRUE(weakPanel.expired()) << name;
        EXPECT_TRUE(weakOther.expired()) << name;
        EXPECT_TRUE(weakDialog.expired()) << name;
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(TipsDialogLayerTest, DialogOnAPanelThatCannotTakeItsTypeNeverCrashes)
{
    // The scene takes the place of the wheel or treasure panel. The dialog has to notice that its
    // parent offers no such interface and just close.
    for (int type : {101, 102, 301}) {
        auto dialog = openOn(scene, type);
        host->clearCalls();
        tap(button(dialog, "confirm"));
        EXPECT_EQ(dialog->getParent(), nullptr) << type << ": closes, nothing else";
        // For 101 this also means no spending is reported, although the same type on a wheel panel
        // reports it: without a draw there is nothing to count.
        EXPECT_TRUE(effects().empty()) << type;
    }
    // Type 302 directly on the scene: no hub above its parent, nothing to close.
    auto dialog = openOn(scene, 302);
    tap(button(dialog, "confirm"));
    // Unlike the types above, 302 leaves the dialog in place here, which is why the test removes
    // it by hand at the end.
    EXPECT_EQ(dialog->getParent(), scene);
    EXPECT_TRUE(scene->isRunning());
    dialog->removeFromParent();
}

TEST_F(TipsDialogLayerTest, NoticeWithOnlyConfirmShowsOneCentredConfirmAndTheClose)
{
    auto dialog = openOn(scene, 0, true);
    ASSERT_TRUE(dialog->btn_confirm);
    EXPECT_FALSE(dialog->btn_cancel->isVisible());
    EXPECT_TRUE(button(dialog, "close")->isVisible());
    // The position is relative to the button's parent, while the middle checked next is in world
    // coordinates.
    EXPECT_EQ(dialog->btn_confirm->getPosition(), (engine::Vec2{290, 70}));
    EXPECT_NEAR(dialog->btn_confirm->getWorldBoundingBox().midX(), 568, 1e-9);
    EXPECT_EQ(dialog->text_tipsContent->getString(), "是否消耗3钻石抽一次?");
    // A number is shown as its decimal text and also kept in g_investmentGetCoin; plain text was
    // passed before.
    dialog->setTipsContent(300);
    EXPECT_EQ(dialog->text_tipsContent->getString(), "300");
    EXPECT_EQ(dialog->g_investmentGetCoin, "300");
    dialog->removeFromParent();
}

TEST_F(TipsDialogLayerTest, DialogBouncesOpenIsNotModalAndClosesOnConnectionLoss)
{
    const TouchesBeneath beneath(*scene);

    auto dialog = tipsDialogLayer::create();
    scene->addChild(dialog, 1000);
    advance(0.1, 0.05);
    EXPECT_NEAR(dialog->getScale(), 1.1, 1e-9);
    advance(0.2, 0.05);
    EXPECT_NEAR(dialog->getScale(), 1.0, 1e-9);

    engine::Director::get().touchDispatcher().tap({10, 10});
    EXPECT_EQ(beneath.count(), 1) << "a touch outside its buttons goes on beneath";
    funcConnectBroken();
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(TipsDialogLayerTest, InvestmentResultShowsTheCaptionOfItsCurrencyBeforeTheAmount)
{
    struct Case {
        std::string parameter;
        std::string caption;
        std::size_t sounds;
    };
    // "2" gives the diamond caption and one sound, "1" the gold caption without a sound. An
    // unknown value still gets its caption label, with empty text, and the amount beside it.
    const Case cases[] = {
        {"2", "共获得钻石:", 1},
        {"1", "共获得金币:", 0},
        {"x", "", 0},
    };
    for (const auto& c : cases) {
        host->clearCalls();
        auto dialog = tipsDialogLayer::create();
        scene->addChild(dialog, 1000);
        dialog->setCustomParameterForNum(c.parameter);
        dialog->setTipsContent(300);
        // The order is the reverse of openOn: currency and amount are set first, and the type
        // last. After that the plain text is expected to be hidden, with separate labels showing
        // the result.
        dialog->setClickConfirmType(201);

        EXPECT_FALSE(dialog->text_tipsContent->isVisible()) << c.parameter;
        EXPECT_EQ(host->callsNamed("host_play_music 5").size(), c.sounds) << c.parameter;
        std::shared_ptr<engine::Label> caption, amount;
        bool hasImage = false;
        // The result's nodes are siblings of the hidden text and are told apart by kind: a bitmap
        // font label is the amount, another label is the caption, and a sprite is the picture.
        for (const auto& child : dialog->text_tipsContent->getParent()->getChildren()) {
            if (auto label = std::dynamic_pointer_cast<engine::Label>(child)) {
                (label->getLabelType() == engine::LabelType::BMFONT ? amount : caption) = label;
            }
            if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) {
                hasImage = sprite->getImageName() == "touzi_tip.png" && sprite->hasImage();
            }
        }
        EXPECT_TRUE(hasImage) << c.parameter;
        ASSERT_TRUE(caption && amount) << c.parameter;
        EXPECT_EQ(caption->getString(), c.caption);
        EXPECT_EQ(caption->getFontName(), "res/fonts/fangzheng.ttf");
        EXPECT_EQ(caption->getFontSize(), 26);
        EXPECT_EQ(amount->getString(), "300");
        EXPECT_EQ(amount->getFontName(), "res/fonts/touzijihua.fnt");
        EXPECT_EQ(amount->getLocalZOrder(), 1000);
        EXPECT_EQ(caption->getBoundingBox().maxX(), amount->getBoundingBox().minX()) << "the caption ends at the amount";
        EXPECT_EQ(caption->getBoundingBox().midY(), amount->getBoundingBox().midY());
        dialog->removeFromParent();
    }
}

}  // namespace

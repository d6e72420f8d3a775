/*
 * Types into edit boxes and checks the text kept, the text displayed and the events sent.
 * typeText() stands for one whole keyboard session, from the began event to the return event, and
 * the fixture logs each event with the text the box holds at that moment. Length limits and
 * masking count characters, which the Chinese samples tell apart from bytes. Layout loading and
 * closing a box from its own listener are covered too.
 */
#include "engine/ui/EditBox.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UiLoader.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using engine::ui::EditBox;

class EditBoxTest : public EngineTest {
protected:
    // A maximum of 0 means no limit.
    std::shared_ptr<EditBox> box(int maxLength = 0)
    {
        Director().spriteFrames().addSpriteFrame("input.png", {100, 30});
        auto made = EditBox::create({200, 40}, engine::ui::Scale9Sprite::createWithSpriteFrameName("input.png"));
        made->setMaxLength(maxLength);
        made->registerEventHandler([this](EditBox::EventType type, const std::shared_ptr<EditBox>& sender) {
            events.push_back(std::string(name(type)) + ":" + sender->getText());
        });
        scene->addChild(made);
        return made;
    }
    // Inside the fixture this function hides the class of the same name, so the class is written
    // with its namespace here.
    static engine::Director& Director() { return engine::Director::get(); }
    static const char* name(EditBox::EventType type)
    {
        switch (type) {
        case EditBox::EventType::BEGAN: return "began";
        case EditBox::EventType::CHANGED: return "changed";
        case EditBox::EventType::ENDED: return "ended";
        case EditBox::EventType::RETURN: return "return";
        }
        return "?";
    }

    std::vector<std::string> events;
};

TEST_F(EditBoxTest, TypingIsOneKeyboardSessionCutToTheMaximumInCharacters)
{
    struct Case {
        int maxLength;
        const char* typed;
        const char* kept;
    };
    // In UTF-8 each Chinese character here takes three bytes. "渔夫小王" is 4 characters in 12 bytes;
    // a limit of 3 keeps 9 bytes, where a byte limit would keep a single character.
    const Case cases[] = {
        {0, "no limit at all", "no limit at all"},
        {5, "1234567", "12345"},
        {3, "渔夫小王", "渔夫小"},  // characters, not bytes
        {4, "ab渔夫cd", "ab渔夫"},
        {11, "", ""},
    };
    for (const auto& c : cases) {
        auto input = box(c.maxLength);
        input->typeText(c.typed);
        EXPECT_EQ(input->getText(), c.kept) << c.typed;
    }
    // The boxes from the loop logged into the same list, so it is emptied before the order is
    // checked.
    events.clear();
    auto input = box(3);
    input->typeText("abcd");
    // The whole input causes one changed event, which already carries the cut text; listeners do
    // not see "abcd".
    EXPECT_EQ(events, (std::vector<std::string>{"began:", "changed:abc", "ended:abc", "return:abc"}));
}

TEST_F(EditBoxTest, DisplayShowsThePlaceholderWhileEmptyAndMasksSecrets)
{
    auto input = box();
    input->setPlaceHolder("输入手机号");
    EXPECT_EQ(input->display().text, "输入手机号");
    EXPECT_EQ(input->display().image, "input.png");
    input->typeText("13812345678");
    EXPECT_EQ(input->display().text, "13812345678");
    input->setInputFlag(EditBox::InputFlag::SENSITIVE);
    // One star for each of the eleven digits.
    EXPECT_EQ(input->display().text, "***********");
    input->setInputFlag(EditBox::InputFlag::PASSWORD);
    // Typing replaces the earlier text instead of adding to it. The new text has 4 characters, so
    // 4 stars are shown, not one per byte.
    input->typeText("密码pw");
    EXPECT_EQ(input->display().text, "****");
    EXPECT_EQ(input->getText(), "密码pw") << "the screen reads the text itself";
}

TEST_F(EditBoxTest, BackgroundStretchesToTheBox)
{
    auto input = box();
    auto background = input->getBackground();
    ASSERT_NE(background, nullptr);
    // The background is a child of the box, so the box has to resize and move it along with
    // itself.
    EXPECT_EQ(background->getParent(), input);
    EXPECT_EQ(background->getPreferredSize(), (engine::Size{200, 40}));
    input->setContentSize({300, 50});
    EXPECT_EQ(background->getPreferredSize(), (engine::Size{300, 50}));
    // Half of 300 x 50: the background is centred in the box again after the resize.
    EXPECT_EQ(background->getPosition(), (engine::Vec2{150, 25}));
}

TEST_F(EditBoxTest, AListenerMayCloseTheBoxMidSession)
{
    auto input = box();
    // Replaces the fixture's handler, so the events here are logged without their text.
    input->registerEventHandler([this](EditBox::EventType type, const std::shared_ptr<EditBox>& sender) {
        events.push_back(name(type));
        if (type == EditBox::EventType::CHANGED) sender->removeFromParent();
    });
    std::weak_ptr<EditBox> weak = input;
    input.reset();
    // The temporary pointer from lock() keeps the box alive until the whole call has returned,
    // even though the listener removes it halfway.
    weak.lock()->typeText("x");
    // Once the box is removed, the rest of the session, ended and return, is not reported.
    EXPECT_EQ(events, (std::vector<std::string>{"began", "changed"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(EditBoxTest, LayoutFilesBuildBoxesWithTheirRules)
{
    Director().spriteFrames().addSpriteFrame("input.png", {100, 30});
    auto root = engine::UiLoader::createNodeFromString(
        R"({"type": "Node", "children": [{"type": "EditBox", "name": "pw", "size": [232, 37],
            "background": "input.png", "frame": true, "placeholder": "密码", "fontSize": 18,
            "maxLength": 32, "password": true, "returnType": "done"}]})",
        "test");
    ASSERT_NE(root, nullptr);
    auto input = root->getChildByName<EditBox>("pw");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getMaxLength(), 32);
    EXPECT_EQ(input->getInputFlag(), EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(input->getReturnType(), EditBox::ReturnType::DONE);
    EXPECT_EQ(input->getPlaceholderFontSize(), 18);
    EXPECT_EQ(input->getBackground()->getPreferredSize(), (engine::Size{232, 37}));
    // A return type the loader does not know fails the load and gives null.
    EXPECT_EQ(engine::UiLoader::createNodeFromString(R"({"type": "EditBox", "returnType": "send"})", "test"), nullptr);
}

}  // namespace

/*
 * Checks a text field's shown text, its length limit and the events of a typing session. Typing
 * goes through typeText, which stands for a complete session: the keyboard opens, the text is
 * replaced, the keyboard closes. A tap, in contrast, only opens it. The listener is attached in
 * SetUp, so events hold everything since the field was made.
 */
#include "engine/ui/TextField.h"

#include "engine/Director.h"
#include "engine/UiLoader.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ui::TextFieldEventType;

class TextFieldTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        field = engine::ui::TextField::create("输入数量", "fonts/fangzheng.ttf", 20);
        field->addEventListener([this](const std::shared_ptr<engine::Node>&, TextFieldEventType type) {
            events.push_back(type);
        });
        scene->addChild(field);
    }

    std::shared_ptr<engine::ui::TextField> field;
    std::vector<TextFieldEventType> events;
};

TEST_F(TextFieldTest, ShowsThePlaceholderWhileEmpty)
{
    EXPECT_EQ(field->display().text, "输入数量");
    field->setString("12");
    EXPECT_EQ(field->display().text, "12");
}

TEST_F(TextFieldTest, CutsTypedTextToTheMaximumLengthInCharacters)
{
    field->setMaxLengthEnabled(true);
    field->setMaxLength(3);
    field->typeText("12345");
    EXPECT_EQ(field->getString(), "123");
    // Replaces the old text rather than adding to it. The limit counts characters: the three that
    // stay take nine bytes in UTF-8.
    field->typeText("海螺珍珠");
    EXPECT_EQ(field->getString(), "海螺珍");
    // Lowering the limit cuts the text already there, without waiting for more typing.
    field->setMaxLength(1);
    EXPECT_EQ(field->getString(), "海");
    // The limit of 1 is still set but no longer applied.
    field->setMaxLengthEnabled(false);
    field->typeText("12345");
    EXPECT_EQ(field->getString(), "12345");
}

TEST_F(TextFieldTest, ATypingSessionTellsItsListener)
{
    field->typeText("12");
    field->typeText("1");
    field->typeText("1");
    // From empty to "12" is an insertion, and from "12" to "1" a deletion. Typing the same "1"
    // again changes nothing, so that session has only its opening and closing events.
    EXPECT_EQ(events, (std::vector<TextFieldEventType>{
                          TextFieldEventType::ATTACH_WITH_IME, TextFieldEventType::INSERT_TEXT,
                          TextFieldEventType::DETACH_WITH_IME, TextFieldEventType::ATTACH_WITH_IME,
                          TextFieldEventType::DELETE_BACKWARD, TextFieldEventType::DETACH_WITH_IME,
                          TextFieldEventType::ATTACH_WITH_IME, TextFieldEventType::DETACH_WITH_IME}));
}

TEST_F(TextFieldTest, ATapOpensTheKeyboard)
{
    // Gives the field an area of known size around the point that is tapped.
    field->setContentSize({100, 30});
    field->setPosition(200, 200);
    engine::Director::get().touchDispatcher().tap({200, 200});
    // No closing event follows, because the session stays open after the tap.
    EXPECT_EQ(events, (std::vector<TextFieldEventType>{TextFieldEventType::ATTACH_WITH_IME}));
}

TEST_F(TextFieldTest, LoadsFromALayoutFile)
{
    auto loaded = std::dynamic_pointer_cast<engine::ui::TextField>(engine::UiLoader::createNodeFromString(
        R"({"type": "TextField", "placeholder": "ID", "text": "123456789", "maxLength": 8, "fontSize": 22})", "test"));
    ASSERT_NE(loaded, nullptr);
    // Nine digits are cut to eight, so the limit applies to the text from the layout too.
    EXPECT_EQ(loaded->getString(), "12345678");
    EXPECT_EQ(loaded->getPlaceHolder(), "ID");
    // Giving a maximum length in the layout is enough to switch the limit on.
    EXPECT_TRUE(loaded->isMaxLengthEnabled());
    EXPECT_DOUBLE_EQ(loaded->getFontSize(), 22);
}

}  // namespace

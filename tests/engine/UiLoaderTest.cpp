/*
 * Builds node trees from JSON layout files with UiLoader and checks the nodes, the log lines on
 * failure, and what is remembered between builds. A requested name such as ui/sample.csb leads to
 * the layout file beside it, whose text is read into makers that then create the nodes. The
 * fixtures add up: UiLoaderTest collects log lines and adds the test data folder to the search
 * paths, while CachedLayoutTest adds a scratch folder whose files a test can rewrite between
 * builds. Bad layouts are given as strings, so those cases need no files.
 */
#include "engine/UiLoader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace engine;

class UiLoaderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Director::get().fileUtils().addSearchPath(LOBBY_TEST_DATA_DIR);
    }

    // Joins the lines for use in failure messages, so a layout that did not load shows its reason
    // in the test output.
    std::string allLogged() const
    {
        std::string all;
        for (const auto& line : logged) all += line + "\n";
        return all;
    }

    std::vector<std::string> logged;
    ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(UiLoaderTest, BuildsTheTreeOfTheLayoutFileBesideTheNamedFile)
{
    auto root = UiLoader::createNode("ui/sample.csb");
    ASSERT_TRUE(root) << allLogged();
    EXPECT_TRUE(logged.empty()) << allLogged();
    EXPECT_EQ(root->typeName(), "Layer");
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Director::get().getWinSize());

    auto dim = root->getChildByName<LayerColor>("dim");
    ASSERT_TRUE(dim);
    EXPECT_EQ(dim->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(dim->getOpacity(), 128);
    // First in draw order means painted first, so dim lies behind its siblings.
    EXPECT_EQ(root->childrenInDrawOrder().front(), dim);

    auto panel = root->getChildByTag<ui::Layout>(7);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getPosition(), (Vec2{100, 50}));
    EXPECT_EQ(panel->getContentSize(), (Size{600, 400}));
    EXPECT_EQ(panel->getBackGroundColorType(), ui::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 100);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_FALSE(panel->isTouchEnabled());

    // Found by name through every level; sizes from the listed sheet.
    auto button = root->findChildByName<ui::Button>("Button_ok");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getContentSize(), (Size{120, 50}));
    EXPECT_EQ(button->getAnchorPoint(), (Vec2{0.5, 0.5}));
    EXPECT_EQ(button->getTitleText(), "确定");
    EXPECT_EQ(button->getTitleFontSize(), 28);
    EXPECT_EQ(button->getTitleColor(), (Color3B{0, 255, 0}));
    EXPECT_EQ(button->getPressedImage(), "btn_ok_down.png");
    EXPECT_TRUE(button->isFromFrames());

    auto tips = root->findChildByName<ui::Text>("Text_tips");
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->getContentSize(), (Size{70, 20}));
    EXPECT_EQ(tips->getTextColor(), (Color4B{1, 2, 3, 255}));
    // The size follows the text: a new, shorter string shrinks the width from 70 to 10 and leaves
    // the height at 20.
    tips->setString("a");
    EXPECT_EQ(tips->getContentSize(), (Size{10, 20}));
    EXPECT_EQ(root->findChildByName<ui::Text>("Text_area")->getContentSize(), (Size{100, 40}));

    auto group = root->findChildByName("group");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getScaleX(), 2);
    EXPECT_EQ(group->getScaleY(), 3);
    EXPECT_EQ(group->getRotation(), 90);
    EXPECT_FALSE(group->isVisible());

    auto star = root->findChildByName<Sprite>("star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getContentSize(), (Size{16, 16}));
    EXPECT_TRUE(star->isFlippedX());
    auto box = root->findChildByName<ui::ImageView>("box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getContentSize(), (Size{40, 30}));
    EXPECT_TRUE(box->isTouchEnabled());
    EXPECT_EQ(root->findChildByName<ui::TextBMFont>("count")->getFontSize(), 30);
    auto caption = root->findChildByName<Label>("caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getLabelType(), LabelType::TTF);
    EXPECT_EQ(caption->getFontSize(), 26);
}

TEST_F(UiLoaderTest, ABadNodeDeepInTheFileFailsTheWholeFileNamingFileAndNode)
{
    EXPECT_FALSE(UiLoader::createNode("ui/badchild.csb"));
    // One line for a node two levels down shows that the error is reported once and not again by
    // each parent. The line carries the path of node names from the root, which is how the bad
    // node is found in a large file.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("ui/badchild.layout.json"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("/root/outer/Button_close"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("'position'"), std::string::npos) << logged[0];
}

TEST_F(UiLoaderTest, AMissingFileIsLoggedWithItsName)
{
    EXPECT_FALSE(UiLoader::createNode("res/nothere/panel.json"));
    ASSERT_EQ(logged.size(), 1u);
    // The log names the file that was looked for, with .json replaced by .layout.json, and not the
    // name passed in.
    EXPECT_NE(logged[0].find("res/nothere/panel.layout.json"), std::string::npos) << logged[0];
}

// A layout file written into folders of its own, which the test adds to
// the search paths.
class CachedLayoutTest : public UiLoaderTest {
protected:
    void SetUp() override
    {
        UiLoaderTest::SetUp();
        // The test's name in the path keeps tests from sharing a folder. Removing it first clears
        // what an interrupted run may have left, so a test starts without a layout file.
        root = std::filesystem::path(::testing::TempDir()) /
               ("CachedLayoutTest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(root);
        UiLoaderTest::TearDown();
    }

    // Writes a panel's layout into `folder` and gives the folder.
    std::string putLayout(const std::string& folder, const std::string& text)
    {
        std::filesystem::create_directories(root / folder);
        std::ofstream(root / folder / "panel.layout.json") << text;
        return (root / folder).string();
    }

    // The layout of a node named `name`.
    std::string put(const std::string& folder, const std::string& name)
    {
        // The name goes into the JSON without escaping, so it must not contain quotes or
        // backslashes. For "first" the text is {"type": "Node", "name": "first"}.
        return putLayout(folder, R"({"type": "Node", "name": ")" + name + R"("})");
    }

    // Failure becomes a name of its own, so a single comparison covers both a wrong file and no
    // file.
    std::string nameOfPanel() const
    {
        const auto node = UiLoader::createNode("panel.csb");
        return node ? node->getName() : "(none)";
    }

    std::filesystem::path root;
};

TEST_F(CachedLayoutTest, AFileIsReadOnceAndEachCreateBuildsNewNodes)
{
    Director::get().fileUtils().addSearchPath(put("base", "first"));
    const auto first = UiLoader::createNode("panel.csb");
    ASSERT_TRUE(first) << allLogged();
    first->setName("changed by its screen");

    // The file changes on disk while the search paths stay the same, so the second build must
    // still give "first". It must not give "changed by its screen" either: what is kept is the
    // content of the file, not the node built from it.
    put("base", "rewritten");
    const auto second = UiLoader::createNode("panel.csb");
    ASSERT_TRUE(second);
    // first is still held here, so its address can't have been reused and different pointers do
    // mean different nodes.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getName(), "first");
}

TEST_F(CachedLayoutTest, ChangedSearchPathsFindTheFileAgain)
{
    auto& files = Director::get().fileUtils();
    const std::string base = put("base", "base");
    files.addSearchPath(base);
    EXPECT_EQ(nameOfPanel(), "base");

    // A hot update puts its folder in front.
    files.addSearchPath(put("update", "updated"), true);
    EXPECT_EQ(nameOfPanel(), "updated");

    // Dropping the update folder has to bring back the base layout, and with no paths at all
    // nothing may be found, although the panel was loaded just before. A layout remembered by name
    // alone would fail both checks.
    files.setSearchPaths({base});
    EXPECT_EQ(nameOfPanel(), "base");
    files.setSearchPaths({});
    EXPECT_EQ(nameOfPanel(), "(none)");
}

TEST_F(CachedLayoutTest, AFileThatFailsIsReadAgainNextTime)
{
    auto& files = Director::get().fileUtils();
    // The folder doesn't exist yet when its path is added. The search paths then stay unchanged
    // between the two attempts, so the second can succeed only if the first failure was not
    // remembered.
    files.addSearchPath((root / "base").string());
    EXPECT_EQ(nameOfPanel(), "(none)");
    put("base", "written later");
    EXPECT_EQ(nameOfPanel(), "written later");
}

TEST_F(CachedLayoutTest, ImagesAreLookedUpAtEachBuild)
{
    Director::get().fileUtils().addSearchPath(putLayout("base", R"({"type": "Node", "sheets": ["ui/sample.plist"],
        "children": [{"type": "ImageView", "name": "late", "image": "late.png", "frame": true},
                     {"type": "Button", "name": "ok", "normal": "btn_ok.png", "frame": true}]})"));
    // An empty list stands for a layout that did not load, so the comparison fails with a message
    // instead of the test crashing on a null node.
    const auto sizesOf = [] {
        const auto node = UiLoader::createNode("panel.csb");
        if (!node) return std::vector<Size>{};
        return std::vector<Size>{node->getChildByName("late")->getContentSize(),
                                 node->getChildByName("ok")->getContentSize()};
    };
    // No frame called late.png exists yet, so that image has size 0 by 0 while the layout is still
    // built.
    EXPECT_EQ(sizesOf(), (std::vector<Size>{{0, 0}, {120, 50}}));

    // A frame added after the file was read, and the file's own sheet
    // dropped by the frame cache and loaded again.
    auto& frames = Director::get().spriteFrames();
    // Clear first and add afterwards, or late.png would be lost as well. The clearing also drops
    // btn_ok.png, so getting 120 by 50 again means that the build loads the listed sheet anew,
    // even though the layout file itself was already read.
    frames.removeAll();
    frames.addSpriteFrame("late.png", {12, 34});
    EXPECT_EQ(sizesOf(), (std::vector<Size>{{12, 34}, {120, 50}}));
}

TEST_F(CachedLayoutTest, ATypeRegisteredAgainIsSeenByFilesAlreadyRead)
{
    // The outer function runs with the properties of a node and returns a Maker, which creates the
    // node. The tag is captured by value in both, so a Maker from the first registration would go
    // on producing tag 1.
    const auto registerTagging = [](int tag) {
        UiLoader::registerType("TestTagged", [tag](const UiProps&) -> UiLoader::Maker {
            return [tag] {
                auto node = Node::create();
                node->setTag(tag);
                return node;
            };
        });
    };
    registerTagging(1);
    Director::get().fileUtils().addSearchPath(putLayout("base", R"({"type": "TestTagged"})"));
    ASSERT_TRUE(UiLoader::createNode("panel.csb")) << allLogged();
    EXPECT_EQ(UiLoader::createNode("panel.csb")->getTag(), 1);
    // The file and the search paths stay as they were; the new registration alone must make the
    // loader stop using makers it got from the old one.
    registerTagging(2);
    EXPECT_EQ(UiLoader::createNode("panel.csb")->getTag(), 2);
}

TEST(UiPropsTest, KnowsWhichOfManyPropertiesWereRead)
{
    nlohmann::json object = nlohmann::json::object();
    std::vector<std::string> unread;
    // Keys run from k100 to k169. Three digits throughout make alphabetical order, which
    // nlohmann's default object uses, the same as numeric order, so unread can be compared as a
    // list.
    for (int i = 0; i < 70; ++i) {
        const std::string key = "k" + std::to_string(100 + i);
        object[key] = i;
        if (i != 0 && i != 63 && i != 64 && i != 69) unread.push_back(key);
    }
    const UiProps props(object);
    // These are the first and last keys and those on both sides of index 64, where flags held in
    // one 64-bit word would run out. Asking for "absent" must neither fail nor add a key, which
    // leaves 70 - 4 = 66 unread.
    for (const char* key : {"k100", "k163", "k164", "k169", "absent"}) props.raw(key);
    EXPECT_EQ(props.unreadKeys(), unread);
}

struct BadLayout {
    const char* what;
    std::string text;
    std::string logged;  // part of the log line
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadLayout. It
// prints the short description in place of the layout text, which for the deeply nested cases is
// enormous.
void PrintTo(const BadLayout& c, std::ostream* out) { *out << c.what; }

// Gives depth + 1 nodes, one inside the other. A depth of 1 yields {"type": "Node", "children":
// [{"type": "Node"}]}.
std::string nestedNodes(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// UiLoaderTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadLayoutTest : public UiLoaderTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayoutTest, GivesNothingAndALogLine)
{
    EXPECT_FALSE(UiLoader::createNodeFromString(GetParam().text, "mem.layout.json")) << GetParam().what;
    // Exactly one line is expected, so a bad layout may not log follow-up errors as the failure
    // passes up through the parents.
    ASSERT_EQ(logged.size(), 1u) << GetParam().what << "\n" << allLogged();
    EXPECT_NE(logged[0].find("mem.layout.json"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(GetParam().logged), std::string::npos) << logged[0];
}

// Each case names a fragment that the log line must contain, mostly the property at fault in
// quotes. In "/#0/#0" the nodes have no names and appear by index instead: the root, then its
// first child. The last two cases nest too deep at different stages, one as nodes and the other as
// bare JSON arrays; the latter is well-formed, so it must be reported as too deep and not as "not
// JSON".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLayoutTest,
    ::testing::Values(
        BadLayout{"not JSON", R"({"type": "Node",, })", "not JSON"},
        BadLayout{"root not an object", R"([1, 2])", "JSON object"},
        BadLayout{"no type", R"({"name": "x"})", "'type'"},
        BadLayout{"unknown type", R"({"type": "Buton"})", "unknown type 'Buton'"},
        BadLayout{"opacity out of range", R"({"type": "Node", "opacity": 300})", "'opacity'"},
        BadLayout{"colour of two parts", R"({"type": "Node", "color": [1, 2]})", "'color'"},
        BadLayout{"negative size", R"({"type": "Node", "size": [-1, 5]})", "'size'"},
        BadLayout{"scale as text", R"({"type": "Node", "scale": "2"})", "'scale'"},
        BadLayout{"sheets not a list", R"({"type": "Node", "sheets": "a.plist"})", "'sheets'"},
        BadLayout{"children not a list", R"({"type": "Node", "children": {}})", "'children'"},
        BadLayout{"child not an object", R"({"type": "Node", "children": [3]})", "/#0/#0"},
        BadLayout{"type-specific value", R"({"type": "Button", "title": 5})", "'title'"},
        BadLayout{"nested too deep", nestedNodes(10000), "nested deeper"},
        BadLayout{"JSON nested too deep", std::string(200'000, '[') + std::string(200'000, ']'), "nested deeper"}));

// A property that nobody reads is milder than a bad value: the misspelt key costs a log line, and
// the node is still returned, without that position.
TEST_F(UiLoaderTest, UnknownPropertyIsLoggedButTheNodeIsBuilt)
{
    auto node = UiLoader::createNodeFromString(R"({"type": "Node", "name": "n", "postion": [1, 2]})", "mem.layout.json");
    ASSERT_TRUE(node);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("'postion'"), std::string::npos) << logged[0];
}

TEST_F(UiLoaderTest, RegisteredTypesAreBuiltWithTheCommonProperties)
{
    UiLoader::registerType("TestMarker", [](const UiProps& props) -> UiLoader::Maker {
        // The property is read while the layout is read, and the Maker keeps the resulting number
        // instead of a reference to props, so it doesn't depend on how long props lives. Without a
        // "marker" property the tag is 0.
        const int marker = props.integer("marker").value_or(0);
        return [marker] {
            auto node = Node::create();
            node->setTag(marker);
            return node;
        };
    });
    auto root = UiLoader::createNodeFromString(
        R"({"type": "Node", "children": [{"type": "TestMarker", "name": "m", "marker": 42, "position": [3, 4]}]})",
        "mem.layout.json");
    ASSERT_TRUE(root) << allLogged();
    // The registered type sets nothing but the tag. Finding the node by name and at (3, 4) shows
    // that the loader applies the common properties itself to what the Maker returns.
    auto marker = root->getChildByName("m");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getTag(), 42);
    EXPECT_EQ(marker->getPosition(), (Vec2{3, 4}));
}

}  // namespace

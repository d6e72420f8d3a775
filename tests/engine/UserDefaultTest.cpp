#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::path(::testing::TempDir()) /
                 ("UserDefaultTest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "UserDefault.json").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string fileContents() const { return engine::FileUtils::readFile(path).value_or("<missing>"); }

    fs::path folder;
    std::string path;
    std::vector<std::string> logged;
    engine::ScopedLogSink sink{[this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(UserDefaultTest, ValuesPersistAcrossInstances)
{
    {
        engine::UserDefault store(path);
        EXPECT_EQ(store.getString("account"), std::nullopt);
        store.setStringForKey("account", "玩家10001");
        store.setStringForKey("music", "on");
        store.setStringForKey("music", "off");
        store.setStringForKey("gone", "soon");
        store.deleteValueForKey("gone");
    }
    engine::UserDefault reloaded(path);
    EXPECT_EQ(reloaded.getString("account"), "玩家10001");
    EXPECT_EQ(reloaded.getStringForKey("music"), "off");
    EXPECT_EQ(reloaded.getString("gone"), std::nullopt);
    EXPECT_EQ(reloaded.getStringForKey("gone", "fallback"), "fallback");
    EXPECT_TRUE(logged.empty());
}

TEST_F(UserDefaultTest, CorruptFileStartsEmptyAndIsKeptUntilTheNextChange)
{
    for (const std::string corrupt : {"{\"account\": ", "[\"account\"]", ""}) {
        SCOPED_TRACE(corrupt);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << corrupt;
        logged.clear();

        engine::UserDefault store(path);
        EXPECT_EQ(store.getString("account"), std::nullopt);
        EXPECT_EQ(logged.size(), 1u);
        store.deleteValueForKey("account");  // no change: nothing written
        EXPECT_EQ(fileContents(), corrupt);

        store.setStringForKey("music", "on");
        EXPECT_EQ(nlohmann::json::parse(fileContents()), (nlohmann::json{{"music", "on"}}));
    }
}

TEST_F(UserDefaultTest, TextThatIsNotUtf8IsRefusedWithoutHarm)
{
    engine::UserDefault store(path);
    store.setStringForKey("ok", "yes");
    store.setStringForKey("bad", "\xff\xfe");
    EXPECT_EQ(store.getString("bad"), std::nullopt);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(engine::UserDefault(path).getString("ok"), "yes");
}

}  // namespace

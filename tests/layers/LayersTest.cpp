#include "tests/layers/IncludeScan.h"
#include "tests/layers/LayerTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readmeText()
{
    std::ifstream in(std::string(LOBBY_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(Layers, EveryIncludeIsAnArrowOfTheReadmeTable)
{
    const auto table = LayerTable::fromReadme(readmeText());
    ASSERT_FALSE(table.error()) << *table.error();
    const auto forbidden = forbiddenIncludes(table, LOBBY_SOURCE_DIR);
    EXPECT_TRUE(forbidden.empty()) << joined(forbidden);
}

constexpr const char* kReadme = R"(# Title

## Layout

| folders | what | may include |
|---|---|---|
| `base/` | the bottom | the standard library |
| `mid/` | the middle | `base/`, `top/entries.h` |
| `mid/entries.cpp` | one file of its own | `mid/`, `top/entries.h` |
| `top/` | the top | `mid/`, `base/` |

| a later table | may include |
|---|---|
| `other/` | `base/` |

## Next
| `after/` | `base/` |
)";

TEST(Layers, TableOfTheLayoutSectionSaysWhoMayIncludeWhat)
{
    const auto table = LayerTable::fromReadme(kReadme);
    ASSERT_FALSE(table.error()) << *table.error();
    EXPECT_EQ(table.layers().size(), 4u) << "only the first table of the section counts";

    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"base/a/b.h", "base/c.h", true},               // within a layer, folders below it too
        {"base/a.cpp", "mid/m.h", false},               // upward
        {"mid/m.cpp", "base/a.h", true},                // a folder the layer names
        {"mid/m.cpp", "top/entries.h", true},           // a file the layer names
        {"mid/m.cpp", "top/t.h", false},                // not the rest of that folder
        {"mid/entries.cpp", "top/entries.h", true},     // a file row is its own layer
        {"mid/entries.cpp", "mid/m.h", true},
        {"mid/entries.cpp", "base/a.h", false},         // and has only its own arrows
        {"mid/m.cpp", "mid/entries.cpp", false},        // even from the folder around it
        {"other/o.cpp", "base/a.h", false},             // a path in no layer
        {"after/x.cpp", "base/a.h", false},
    };
    for (const auto& [from, to, allowed] : cases) {
        EXPECT_EQ(table.allows(from, to), allowed) << from << " -> " << to;
    }
}

TEST(Layers, AReadmeWithoutTheTableIsAnError)
{
    const char* readmes[] = {
        "# Title\n\n## Layout\n\nno table\n",
        "# Title\n\n## Other\n\n| a | may include |\n|---|---|\n| `x/` | `y/` |\n",
        "## Layout\n\n| a | b | may include |\n|---|---|---|\n| `x/` |\n",
        "## Layout\n\n| a | may include |\n|---|---|\n| x | `y/` |\n",
    };
    for (const auto* readme : readmes) EXPECT_TRUE(LayerTable::fromReadme(readme).error()) << readme;
}

}  // namespace

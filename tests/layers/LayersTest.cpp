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
| `base/extra.h`, `base/extra.cpp` | a library of its own | `base/` |
| `mid/` | the middle | `base/`, `top/entries.h` |
| `mid/entries.cpp` | one file of its own | `mid/`, `top/entries.h` |
| `top/entries.h` | declarations | |
| `top/` | the top | `mid/`, `base/` |
| `nest/a/`, `nest/b/` | side by side | |
| `over/` | over them | `nest/` |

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
    EXPECT_EQ(table.layers().size(), 9u) << "only the first table of the section counts";

    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"base/a/b.h", "base/c.h", true},            // within a layer, folders below it too
        {"base/a.cpp", "mid/m.h", false},            // upward
        {"mid/m.cpp", "base/a.h", true},             // a layer it names
        {"mid/m.cpp", "base/extra.h", false},        // not a layer of its own inside that folder
        {"base/extra.cpp", "base/a.h", true},        // which may include the folder around it
        {"mid/m.cpp", "top/entries.h", true},        // a file that is a layer
        {"mid/m.cpp", "top/t.h", false},             // not the rest of its folder
        {"mid/entries.cpp", "mid/m.h", true},        // a file row has only its own arrows
        {"mid/entries.cpp", "base/a.h", false},
        {"mid/m.cpp", "mid/entries.cpp", false},     // even from the folder around it
        {"over/o.cpp", "nest/a/x.h", true},          // a folder that is no layer names those below it
        {"over/o.cpp", "nest/b/y.h", true},
        {"nest/a/x.cpp", "nest/b/y.h", false},       // folders of one row are layers apart
        {"other/o.cpp", "base/a.h", false},          // from a path in no layer
        {"after/x.cpp", "base/a.h", false},
        {"top/t.cpp", "other/o.h", false},           // to a path in no layer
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

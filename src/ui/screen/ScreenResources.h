#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What a screen loads before anything of it is made, declared as its
// replies are: resource folders searched under the writable folder (where a
// hot update brings newer files), then sprite sheets. BaseLayer::open loads
// them first; loading a sheet again is harmless, a missing one is logged.
//
//   ScreenResources XianliangQianggouLayer::resources() const
//   {
//       return ScreenResources().writableFolder(kResourceFolder).sheets({kSheet, kVipSheet});
//   }
class ScreenResources {
public:
    ScreenResources& writableFolder(std::string_view folder);
    ScreenResources& sheets(std::initializer_list<std::string_view> files);

    void load() const;

private:
    std::vector<std::string> writableFolders_;
    std::vector<std::string> sheets_;
};

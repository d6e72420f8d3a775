#pragma once

#include "src/ui/screen/Notice.h"

#include <string>
#include <string_view>

// The picture folder of the festival gift and the ticket exchange panels.
namespace NewsprotResources {

// Also put on the search path under the writable folder, for a hot update's copy.
inline constexpr std::string_view kFolder = "src/PromotionsLayer/res/newsprotres/";

// A picture of the folder, by its path in the resource tree. Buttons too:
// by file name alone they would be found only in a hot update's copy, and a
// fresh install would show empty buttons that nobody can press.
std::string image(std::string_view name);

// The two panels' popups: their text in black, in the system font.
NoticeLook noticeLook();

}  // namespace NewsprotResources

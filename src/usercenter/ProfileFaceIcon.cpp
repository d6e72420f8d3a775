/*
 * Chooses the photo field by state; "0", unknown states and "2" without a custom photo leave it
 * out.
 */
#include "src/usercenter/ProfileFaceIcon.h"

std::optional<std::string> profileFaceIcon(std::string_view state, std::string_view currentPhotoUrl,
                                           std::string_view deliveredUrl)
{
    if (state == "1") return std::string(deliveredUrl);
    if (state == "2" && !currentPhotoUrl.empty()) return std::string("NOCUSTOM");
    return std::nullopt;
}

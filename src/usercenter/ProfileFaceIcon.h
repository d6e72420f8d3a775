#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the profile update says about the custom photo, by the host's
// custom-photo state ("1" uploaded, "2" a built-in head in use, "0" the last
// upload failed): the URL of the photo delivered to the center for "1", and
// "NOCUSTOM" for "2" while the player still has a custom photo
// (`currentPhotoUrl`, player field 11). std::nullopt: the field is left out.
std::optional<std::string> profileFaceIcon(std::string_view state, std::string_view currentPhotoUrl,
                                           std::string_view deliveredUrl);

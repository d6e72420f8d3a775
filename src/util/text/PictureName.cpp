/*
 * Checks a picture name by its length and an explicit list of ASCII characters, so dots, slashes
 * and multi-byte letters all fail.
 */
#include "src/util/text/PictureName.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxLength = 64;

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

bool isSafePictureName(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxLength && std::all_of(name.begin(), name.end(), isNameCharacter);
}

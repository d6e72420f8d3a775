/*
 * Maps boxes and sexes to head ids and picture names, and replaces out-of-range player fields with
 * defaults.
 */
#include "src/usercenter/HeadPicture.h"

namespace HeadPicture {

int idForBox(int box, int sex) { return box * 2 - sex; }

std::string imageFor(int id) { return "icon/touxiang_" + std::to_string(id) + ".png"; }

int normalisedSex(long long field) { return field == kFemale ? kFemale : kMale; }

int normalisedId(long long field, int sex)
{
    // Tested as long long, before narrowing to int could turn a large value into a valid id.
    if (field >= 1 && field <= kBoxes * 2) return static_cast<int>(field);
    return idForBox(1, sex);
}

}  // namespace HeadPicture

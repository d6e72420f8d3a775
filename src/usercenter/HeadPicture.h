#pragma once

#include <string>

// Built-in head pictures 1 to 12: odd ids male heads, even ids female.
namespace HeadPicture {

inline constexpr int kBoxes = 6;
inline constexpr int kMale = 1;
inline constexpr int kFemale = 0;

// The head of box 1 to 6 for a sex (1 male, 0 female): box * 2 - sex.
int idForBox(int box, int sex);
// "icon/touxiang_<id>.png"
std::string imageFor(int id);
// A sex as player field 10 should hold it: 1 or 0; anything else reads as
// male, the field's default.
int normalisedSex(long long field);
// A head id as player field 9 should hold it, else the first head of `sex`.
int normalisedId(long long field, int sex);

}  // namespace HeadPicture

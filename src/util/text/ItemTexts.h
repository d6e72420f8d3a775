#pragma once

#include "host/Value.h"

#include <string>
#include <string_view>
#include <vector>

// The text with every "[" turned into "△" and every "]" into "▽".
std::string replaceStr(std::string_view text);

// One piece of an "id:count#id:count" text.
struct IdNumber {
    host::Value id;
    host::Value number;
    bool operator==(const IdNumber&) const = default;
};

// The pieces of the text between "#", in order, each an item id and a count
// separated by ":". Both are numbers by Str2Int, or the texts themselves
// when `keepTexts` is set. An empty piece (as after a trailing "#") gives
// nothing; a piece without ":" is logged and gives nothing.
std::vector<IdNumber> getId_Number(std::string_view text, bool keepTexts = false);

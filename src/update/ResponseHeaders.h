#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The answer's headers as one text, as the update step reads them: for each
// header its name, ": ", the value as received (which still begins with the
// blank that followed the colon) and "\r\n".
std::string responseHeaderText(const std::vector<std::pair<std::string, std::string>>& headers);

// The value of header `key` in such a text: from the fourth character after
// the first place where the key occurs (past the colon and the two blanks)
// up to the next "\r\n", or to the end of the text when none follows. ""
// when there is no text or the key occurs nowhere in it.
std::string getResponseHeaderByKey(const std::optional<std::string>& headerText, std::string_view key);

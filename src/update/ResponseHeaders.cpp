/*
 * Flattens an answer's headers into one text and cuts single values out of it by a case-sensitive
 * search.
 */
#include "src/update/ResponseHeaders.h"

std::string responseHeaderText(const std::vector<std::pair<std::string, std::string>>& headers)
{
    std::string text;
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    return text;
}

std::string getResponseHeaderByKey(const std::optional<std::string>& headerText, std::string_view key)
{
    if (!headerText || key.empty()) return {};
    const std::string& text = *headerText;
    const auto at = text.find(key);
    if (at == std::string::npos) return {};
    // For "isOpen:  1" the key is at 0 and 6 long, so the value starts at 9.
    const auto start = at + key.size() + 3;
    if (start >= text.size()) return {};
    const auto end = text.find("\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

/*
 * Measures how far a typed word lies from each valid name and turns the result into the tail of an
 * error message. nearest() keeps the closest name within a limit that grows with the typed word,
 * and hint() puts that name, if there is one, before the full list.
 */
#include "sim/NearestName.h"

#include <algorithm>

namespace NearestName {
namespace {

// Edits between two names over bytes: a character put in, left out,
// changed, or two neighbours swapped.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // d[i][j] is the cost of turning the first i bytes of a into the first j bytes of b.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> nearest(std::string_view typed, const std::vector<std::string>& names)
{
    // Seven typed bytes allow 7 / 3 = 2 edits. Starting bestDistance one above the limit lets the
    // strict < refuse farther names and keep the earlier of two equally near ones.
    const std::size_t allowed = std::max<std::size_t>(1, typed.size() / 3);
    std::optional<std::string> best;
    std::size_t bestDistance = allowed + 1;
    for (const auto& name : names) {
        const auto distance = editDistance(typed, name);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = name;
        }
    }
    return best;
}

std::string hint(std::string_view typed, const std::vector<std::string>& names, std::string_view noun)
{
    std::string text;
    if (auto near = nearest(typed, names)) text += " (did you mean \"" + *near + "\"?)";
    text += ". Valid " + std::string(noun) + ": ";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

}  // namespace NearestName

/*
 * Builds each error text in full, shows it through the host and then stores it in a list that
 * lives as long as the program. The switch is read on every addErrorInfo call, so changing it
 * affects later errors only, and texts already collected stay.
 */
#include "src/util/error/ErrorInfoManager.h"

#include "engine/WallClock.h"
#include "host/Host.h"
#include "src/util/error/ErrorKindPrefix.h"
#include "src/util/error/StackTrace.h"

#include <ctime>

bool is_print_error_info = false;

namespace ErrorInfoManager {
namespace {

std::vector<std::string>& collected()
{
    static std::vector<std::string> list;
    return list;
}

std::string localDateTime()
{
    const auto now = static_cast<std::time_t>(engine::WallClock::nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    const auto length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %X", &local);
    // The length comes from strftime, which gives 0 if the result does not fit, making the text
    // empty.
    return std::string(buffer, length);
}

std::string withLineEnd(std::string text)
{
    // Adds a line end only where one is lacking, so the closing rule starts on its own line even
    // after an empty traceback.
    if (text.empty() || text.back() != '\n') text += '\n';
    return text;
}

}  // namespace

void addErrorInfo(std::optional<std::string_view> message)
{
    // Checked first, so a disabled collector costs neither a clock reading nor a stack walk.
    if (!is_print_error_info || !message) return;
    const std::string rule(43, '=');
    std::string text = rule + "\n";
    text += localDateTime() + "\n";
    text += std::string(kErrorKindPrefix) + std::string(*message) + "\n";
    text += withLineEnd(StackTrace::current());
    text += rule + "\n";
    // With no host yet, the text is still collected.
    if (host::hasCurrent()) host::current().host_print_error_info(text);
    // Moves the text away, so this must follow the host's print.
    collected().push_back(std::move(text));
}

const std::vector<std::string>& errorInfoList() { return collected(); }

}  // namespace ErrorInfoManager

/*
 * Passes calls from the screens on to the installed host and weighs the host's version against the
 * wrappers' own. The version is read once at construction and split into parts at each check, so a
 * newly installed host needs rebuildHostBind before its version counts. Most wrappers call the
 * host first and then return the check's result; track_event and loadownpic check first and may
 * not call it.
 */
#include "src/hostbind/HostBind.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "host/Host.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<hostbind>& theHostBind()
{
    // Built inside a function so that it exists at first use; the optional lets rebuildHostBind
    // empty it and fill it again.
    static std::optional<hostbind> object;
    return object;
}

}  // namespace

hostbind::hostbind() : hostVersion_(host::current().host_get_game_version()) {}

std::vector<std::string> hostbind::split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        // When no separator is left, min turns npos into the text's length, and the step past it
        // ends the loop. "1..2" gives "1" and "2".
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool hostbind::version_check(std::string_view version) const
{
    // Every wrapper checks at every call: only a failing check is logged.
    const auto refused = [&] {
        engine::logLine("version check: host version \"" + hostVersion_ + "\" is below " + std::string(version));
        return false;
    };
    const auto hostParts = split(hostVersion_, '.');
    const auto wantedParts = split(version, '.');
    if (hostParts.size() != wantedParts.size()) return refused();
    for (std::size_t i = 0; i < hostParts.size(); ++i) {
        // std::string compares as unsigned bytes: text order, not numbers.
        const int order = hostParts[i].compare(wantedParts[i]);
        if (order != 0) return order > 0 || refused();
    }
    return true;
}

void hostbind::track_event(const std::string& name, const std::string& label) const
{
    if (ownVersionSupported()) host::current().host_track_event(name, label);
}

bool hostbind::addRedDot(int type, std::shared_ptr<engine::Node> dot) const
{
    host::current().host_addRedDot(type, std::move(dot));
    // Tells only whether the version check passed, not what the host did with the dot.
    return ownVersionSupported();
}

bool hostbind::removeRedDot(int type) const
{
    host::current().host_removeRedDot(type);
    return ownVersionSupported();
}

bool hostbind::setRedDotStatus(int type, bool shown) const
{
    host::current().host_setRedDotStatus(type, shown);
    return ownVersionSupported();
}

bool hostbind::set_reddot_data(int flag, bool value) const
{
    host::current().host_set_reddot_data(flag, value);
    return ownVersionSupported();
}

bool hostbind::setzidingphoto(const std::string& state) const
{
    host::current().host_call_setzidingphoto(state);
    return ownVersionSupported();
}

hostbind::RedDotData hostbind::get_reddot_data(int flag) const
{
    return {true, host::current().host_get_reddot_data(flag)};
}

bool hostbind::loadownpic(std::int64_t userId) const
{
    if (!ownVersionSupported()) return false;
    host::current().host_loadownpic(userId);
    return true;
}

hostbind& HostBind()
{
    auto& object = theHostBind();
    if (!object) object.emplace();
    return *object;
}

hostbind& rebuildHostBind()
{
    // Emptied first, so that HostBind constructs a new object and reads the version again.
    theHostBind().reset();
    return HostBind();
}

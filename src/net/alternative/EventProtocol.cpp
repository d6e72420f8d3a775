#include "src/net/alternative/EventProtocol.h"

#include <algorithm>
#include <cctype>

std::string EventProtocol::upperCased(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string EventProtocol::addEventListener(std::string_view eventName, EventListener listener)
{
    std::string handle = "HANDLE_" + std::to_string(++listenerHandleIndex_);
    listeners_[upperCased(eventName)].push_back({handle, std::move(listener)});
    return handle;
}

void EventProtocol::dispatchEvent(CommandEvent& event)
{
    event.name = upperCased(event.name);
    const auto found = listeners_.find(event.name);
    if (found == listeners_.end()) return;
    event.target = this;
    const auto snapshot = found->second;
    for (const auto& entry : snapshot) {
        if (!isRegistered(event.name, entry.handle) || !entry.listener || !*entry.listener) continue;
        const auto result = (*entry.listener)(event.iCmdID, event.cData);
        if (result == ListenerResult::Stop) return;
        if (result == ListenerResult::Remove) removeEventListener(event.name, entry.handle);
    }
}

void EventProtocol::removeFirst(std::string_view eventName, const std::function<bool(const Entry&)>& matches)
{
    const auto found = listeners_.find(upperCased(eventName));
    if (found == listeners_.end()) return;
    auto& entries = found->second;
    const auto entry = std::find_if(entries.begin(), entries.end(), matches);
    if (entry != entries.end()) entries.erase(entry);
}

void EventProtocol::removeEventListener(std::string_view eventName, std::string_view handle)
{
    removeFirst(eventName, [handle](const Entry& entry) { return entry.handle == handle; });
}

void EventProtocol::removeEventListener(std::string_view eventName, const EventListener& listener)
{
    removeFirst(eventName, [&listener](const Entry& entry) { return entry.listener == listener; });
}

void EventProtocol::removeAllEventListenersForEvent(std::string_view eventName)
{
    if (const auto found = listeners_.find(upperCased(eventName)); found != listeners_.end()) listeners_.erase(found);
}

void EventProtocol::removeAllEventListeners() { listeners_.clear(); }

bool EventProtocol::isRegistered(const std::string& upperName, const std::string& handle) const
{
    const auto found = listeners_.find(upperName);
    if (found == listeners_.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&handle](const Entry& entry) { return entry.handle == handle; });
}

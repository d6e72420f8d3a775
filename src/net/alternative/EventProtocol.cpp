/*
 * Keeps an observer list per upper-cased event name and lets each listener's answer steer the
 * dispatch. Adding, dispatching and removing all convert the name first, so they meet at the same
 * key. Listeners may change the registry while being called, which is why dropping a name checks
 * for a running walk.
 */
#include "src/net/alternative/EventProtocol.h"

#include <cctype>
#include <iterator>

std::string EventProtocol::upperCased(std::string_view name)
{
    std::string upper(name);
    // The cast to unsigned char is required: std::toupper has undefined behaviour for negative
    // values other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string EventProtocol::addEventListener(std::string_view eventName, EventListener listener)
{
    // One counter serves all event names, so the first handle is HANDLE_1 and a second
    // registration gets HANDLE_2 even under another name.
    std::string handle = "HANDLE_" + std::to_string(++listenerHandleIndex_);
    listeners_[upperCased(eventName)].add({handle, std::move(listener)});
    return handle;
}

void EventProtocol::dispatchEvent(CommandEvent& event)
{
    event.name = upperCased(event.name);
    const auto found = listeners_.find(event.name);
    if (found == listeners_.end()) return;
    event.target = this;
    auto& listeners = found->second;
    listeners.forEachEntry([&](Listeners::Entry& listed) {
        const auto& listener = listed.value.listener;
        // An entry with a null pointer or an empty function is passed over; true tells the walk to
        // go on.
        if (!listener || !*listener) return true;
        const auto result = (*listener)(event.iCmdID, event.cData);
        // Removes this very entry, not the first with an equal listener, which matters when one
        // listener is registered twice.
        if (result == ListenerResult::Remove) listeners.removeEntry(listed);
        return result != ListenerResult::Stop;
    });
}

void EventProtocol::removeFirst(std::string_view eventName, const std::function<bool(const Entry&)>& matches)
{
    const auto found = listeners_.find(upperCased(eventName));
    if (found == listeners_.end()) return;
    found->second.removeFirstIf(matches);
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
    if (const auto found = listeners_.find(upperCased(eventName)); found != listeners_.end()) drop(found);
}

void EventProtocol::removeAllEventListeners()
{
    for (auto names = listeners_.begin(); names != listeners_.end();) names = drop(names);
}

EventProtocol::ByName::iterator EventProtocol::drop(ByName::iterator names)
{
    // Erasing the map node would destroy the list that dispatchEvent() is still walking, so a list
    // in use is emptied and its key stays.
    if (!names->second.isWalking()) return listeners_.erase(names);
    names->second.clear();
    return std::next(names);
}

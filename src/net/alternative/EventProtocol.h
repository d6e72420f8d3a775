#pragma once

#include "engine/ObserverList.h"
#include "src/util/callbacks/SelfHandler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EventProtocol;

// What a listener answers: go on, end this dispatch at once, or take the
// listener out and go on.
enum class ListenerResult { Continue = 0, Stop, Remove };

// One event: its name (upper-cased by the dispatch), the command number and
// bytes its listeners are given, and the registry that dispatched it.
struct CommandEvent {
    std::string name;
    int iCmdID = 0;
    std::string cData;
    const EventProtocol* target = nullptr;
};

using EventFunction = std::function<ListenerResult(int command, const std::string& data)>;
// Listeners are the same when they are the same pointer.
using EventListener = std::shared_ptr<EventFunction>;

// A registry of listeners by event name, upper-cased so that "name" and
// "NAME" are one event. Each registration gets a handle "HANDLE_<n>", never
// reused. A dispatch offers the event to the name's listeners in order of
// registration, by the observer list's rule: over the listeners registered
// when it began, skipping those removed meanwhile; one added meanwhile hears
// the next event.
class EventProtocol {
public:
    std::string addEventListener(std::string_view eventName, EventListener listener);
    // Binds the method to `target`, held weakly: once it is gone the
    // listener does nothing and lets the dispatch go on.
    template <class Target, class Class>
    std::string addEventListener(std::string_view eventName, const std::shared_ptr<Target>& target,
                                 ListenerResult (Class::*method)(int, const std::string&))
    {
        return addEventListener(eventName, self_handler(target, method));
    }

    void dispatchEvent(CommandEvent& event);

    // Each takes out the first entry with that handle, or that listener.
    void removeEventListener(std::string_view eventName, std::string_view handle);
    void removeEventListener(std::string_view eventName, const EventListener& listener);
    void removeAllEventListenersForEvent(std::string_view eventName);
    void removeAllEventListeners();

private:
    struct Entry {
        std::string handle;
        EventListener listener;
    };

    using Listeners = engine::ObserverList<Entry>;
    using ByName = std::map<std::string, Listeners, std::less<>>;

    static std::string upperCased(std::string_view name);
    void removeFirst(std::string_view eventName, const std::function<bool(const Entry&)>& matches);
    // Erases the name's list, or only empties it while a dispatch walks it.
    ByName::iterator drop(ByName::iterator names);

    ByName listeners_;
    int listenerHandleIndex_ = 0;
};

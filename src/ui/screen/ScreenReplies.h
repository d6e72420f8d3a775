#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class BaseLayer;

// What a screen hears from the server, declared in one table: the descriptor
// files its messages live in and, per command, the reply message and the
// method that takes the decoded table. BaseLayer registers the files,
// subscribes the commands, decodes each reply and calls the method; a body
// that does not decode is logged and goes to the refusal route when it is a
// refusal with one declared, else to onUnreadableReply.
//
//   ScreenReplies BackpackLayer::replies()
//   {
//       return ScreenReplies::of<BackpackLayer>()
//           .descriptors("src/backpack/backpackpb/", {"LoginServerPackageReloadResp", ...})
//           .on(CMD::PackItemReloadCmd, "LoginServerPackageReloadResp.LoginServerPackageReloadResp",
//               &BackpackLayer::recvPropListData);
//   }
class ScreenReplies {
public:
    struct Route {
        int command;
        std::string message;  // full name, "File.Message"
        // Given the reply's error code too; empty: subscribed, not read.
        std::function<void(BaseLayer&, const FieldTable&, int errorCode)> take;
        // A refusal (a non-zero error code) whose body does not decode; empty:
        // it goes to onUnreadableReply as any unreadable reply.
        std::function<void(BaseLayer&, int errorCode)> refused;
    };

    template <class Screen>
    class Builder;

    template <class Screen>
    static Builder<Screen> of();

    // Descriptor files as resource paths: `folder` + each name + ".pb".
    ScreenReplies& descriptors(std::string_view folder, std::initializer_list<std::string_view> names);

    const std::vector<std::string>& descriptorFiles() const { return descriptorFiles_; }
    const std::vector<Route>& routes() const { return routes_; }
    const Route* routeFor(int command) const;
    // Commands subscribed with the host whose replies the screen does not hear.
    const std::vector<int>& hostOnlyCommands() const { return hostOnly_; }

private:
    Route* routeToEdit(int command);

    std::vector<std::string> descriptorFiles_;
    std::vector<Route> routes_;
    std::vector<int> hostOnly_;

    template <class Screen>
    friend class Builder;
};

template <class Screen>
class ScreenReplies::Builder {
public:
    Builder& descriptors(std::string_view folder, std::initializer_list<std::string_view> names)
    {
        table_.descriptors(folder, names);
        return *this;
    }

    // The method takes the decoded table, and the error code after it when
    // it reads one.
    template <class Method>
    Builder& on(int command, std::string_view message, Method method)
    {
        constexpr bool readsErrorCode = std::is_invocable_v<Method, Screen&, const FieldTable&, int>;
        static_assert(readsErrorCode || std::is_invocable_v<Method, Screen&, const FieldTable&>,
                      "a reply method takes the decoded table");
        table_.routes_.push_back(
            {command, std::string(message), [method](BaseLayer& screen, const FieldTable& reply, int errorCode) {
                 if constexpr (readsErrorCode) {
                     std::invoke(method, static_cast<Screen&>(screen), reply, errorCode);
                 } else {
                     std::invoke(method, static_cast<Screen&>(screen), reply);
                 }
             },
             {}});
        return *this;
    }

    // A command the screen subscribes and claims but does not read.
    Builder& subscribe(int command)
    {
        table_.routes_.push_back({command, {}, {}, {}});
        return *this;
    }

    // The refusal of a command declared with on() whose body does not
    // decode: the method takes the error code.
    template <class Method>
    Builder& onRefusal(int command, Method method)
    {
        static_assert(std::is_invocable_v<Method, Screen&, int>, "a refusal method takes the error code");
        if (auto* route = table_.routeToEdit(command)) {
            route->refused = [method](BaseLayer& screen, int errorCode) {
                std::invoke(method, static_cast<Screen&>(screen), errorCode);
            };
        }
        return *this;
    }

    // A command subscribed with the host for others to hear: the screen does
    // not join the channel's list for it.
    Builder& subscribeWithHostOnly(int command)
    {
        table_.hostOnly_.push_back(command);
        return *this;
    }

    operator ScreenReplies() const { return table_; }

private:
    ScreenReplies table_;
};

template <class Screen>
ScreenReplies::Builder<Screen> ScreenReplies::of()
{
    static_assert(std::is_base_of_v<BaseLayer, Screen>, "replies go to screens");
    return {};
}

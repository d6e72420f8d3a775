#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Binds a method to an object held weakly: once the object is gone the
// function does nothing (and gives a default value). While the method runs,
// the object is held, so the method may release its own last owner (a screen
// closing itself from its own handler).
template <class Object, class Class, class R, class... Args>
    requires std::is_base_of_v<Class, Object>
std::function<R(Args...)> handler(const std::shared_ptr<Object>& object, R (Class::*method)(Args...))
{
    std::weak_ptr<Object> weak = object;
    return [weak, method](Args... args) -> R {
        if (auto protector = weak.lock()) return ((*protector).*method)(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

// The system's one way of handing a method to something that keeps a
// callback. Each call gives a new function object; its identity (the
// pointer) is what lists compare, so keep it to remove it later. No method
// gives no function.
template <class Object, class Class, class R, class... Args>
    requires std::is_base_of_v<Class, Object>
std::shared_ptr<std::function<R(Args...)>> self_handler(const std::shared_ptr<Object>& object,
                                                        R (Class::*method)(Args...))
{
    if (!method || !object) return nullptr;
    return std::make_shared<std::function<R(Args...)>>(handler(object, method));
}

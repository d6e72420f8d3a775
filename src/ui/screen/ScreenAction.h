#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// The first parameter of a callable's call operator.
template <class Method>
struct FirstParameterOf;
template <class R, class L, class First, class... Rest>
struct FirstParameterOf<R (L::*)(First, Rest...) const> {
    using type = std::remove_cvref_t<First>;
};
template <class R, class L, class First, class... Rest>
struct FirstParameterOf<R (L::*)(First, Rest...)> {
    using type = std::remove_cvref_t<First>;
};

// The screen an action acts on: the class of a method, or the first
// parameter of a callable that takes the screen (`[](BackpackLayer&) {...}`).
template <class Action>
struct ScreenOfAction {
    using type = typename FirstParameterOf<decltype(&Action::operator())>::type;
};
template <class R, class C, class... A>
struct ScreenOfAction<R (C::*)(A...)> {
    using type = C;
};
template <class R, class C, class... A>
struct ScreenOfAction<R (C::*)(A...) const> {
    using type = C;
};

// Calls `action` with the screen alone, the caller's arguments dropped. A
// template over them, so the call is checked only where it is made.
template <class Action, class Screen, class... Dropped>
void invokeWithScreenOnly(Action& action, Screen& screen, Dropped&&...)
{
    std::invoke(action, screen);
}

// A callback that runs `action` on `screen` while the screen lives, holding
// it for the length of the call so the action may close it. Whatever the
// caller passes (a sender, an event, the elapsed time) reaches the action when
// it takes it, and is dropped when it takes only the screen.
template <class Screen, class Action>
auto bindToScreen(const std::shared_ptr<Screen>& screen, Action action)
{
    return [weak = std::weak_ptr<Screen>(screen), action = std::move(action)](auto&&... args) {
        const auto protector = weak.lock();
        if (!protector) return;
        if constexpr (std::is_invocable_v<Action&, Screen&, decltype(args)...>) {
            std::invoke(action, *protector, std::forward<decltype(args)>(args)...);
        } else {
            invokeWithScreenOnly(action, *protector, std::forward<decltype(args)>(args)...);
        }
    };
}

// The one binding spelling for a class that hands itself out as its own
// class through `self<T>()` (a screen, a page): `bind(action)` for a widget,
// timer or request, `onClick(widget, action)` for a click. The action is a
// method of the class, or a callable taking it first.
template <class Owner>
class ActionBinder {
public:
    // The callback holds the owner weakly, and strongly while it runs, so
    // the action may close it.
    template <class Action>
    auto bind(Action action)
    {
        using Screen = typename ScreenOfAction<Action>::type;
        return bindToScreen(static_cast<Owner&>(*this).template self<Screen>(), std::move(action));
    }

    // Binds `action` to the widget's click; a missing widget (already logged
    // by the layout lookup) is left alone.
    template <class Widget, class Action>
    void onClick(const std::shared_ptr<Widget>& widget, Action action)
    {
        if (widget) widget->addClickEventListener(bind(std::move(action)));
    }

protected:
    ActionBinder() = default;
};

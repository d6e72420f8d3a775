#pragma once

#include <type_traits>

// Handed to a container's emplace_back, makes the new element from what
// `make()` answers right in the element's place: the answer is not made
// elsewhere and moved in.
//
//   texts.emplace_back(MadeInPlace{[&] { return host.answer(id); }});
template <class Make>
struct MadeInPlace {
    Make make;

    operator std::invoke_result_t<Make&>() { return make(); }
};

template <class Make>
MadeInPlace(Make) -> MadeInPlace<Make>;

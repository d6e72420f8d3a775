/*
 * Checks what happens to a list of observers that is changed while it is being walked. Each case
 * lets one listener disrupt the list during a first walk, then compares the names heard in it, and
 * in a second, undisturbed walk, with the expected strings. A removed listener that was not yet
 * reached is skipped, an added one waits for the next walk to begin. The last test covers an entry
 * whose destruction changes the list, and a walk ended by an exception.
 */
#include "engine/ObserverList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Listener = std::shared_ptr<std::function<void()>>;

// Listeners "a", "b" and "c", listed in that order; "b" disrupts the list on
// its first call. The list is their only owner, and each writes its name
// down after its own work, so one that removed itself must still be alive
// then (the sanitizer build catches it otherwise).
class Walks {
public:
    explicit Walks(std::function<void(Walks&)> disrupt)
    {
        list.add(make("a"));
        list.add(make("b", std::move(disrupt)));
        list.add(make("c"));
    }

    Listener make(const std::string& name, std::function<void(Walks&)> disrupt = {})
    {
        // The lambda keeps this, so a Walks object must stay where it was built; mutable lets it
        // change its own copy of once.
        auto made = std::make_shared<std::function<void()>>([this, name, disrupt, once = true]() mutable {
            if (disrupt && once) {
                // Cleared before the call, because a disruption that walks again reaches this
                // listener again and would otherwise recurse without end.
                once = false;
                disrupt(*this);
            }
            heard += name;
        });
        // A shared pointer here would keep a removed listener alive and hide a release that comes
        // too early.
        byName[name] = made;
        return made;
    }
    Listener listener(const std::string& name) const { return byName.at(name).lock(); }

    std::string walk()
    {
        // Done by the outer walk alone, so that a nested walk adds to the same string.
        heard.clear();
        walkNested();
        return heard;
    }
    void walkNested()
    {
        list.forEach([](const Listener& l) { (*l)(); });
    }

    engine::ObserverList<Listener> list;
    std::map<std::string, std::weak_ptr<std::function<void()>>> byName;
    std::string heard;
};

TEST(ObserverListTest, DisruptersDuringAWalk)
{
    struct Case {
        const char* what;
        std::function<void(Walks&)> disrupt;
        std::string firstWalk;
        std::string nextWalk;
    };
    // For "walks again", a is heard, b starts a nested walk that gives abc, then b writes its own
    // name and c follows: aabcbc.
    const Case cases[] = {
        {"nothing", {}, "abc", "abc"},
        {"removes itself", [](Walks& w) { w.list.remove(w.listener("b")); }, "abc", "ac"},
        {"removes a later one", [](Walks& w) { w.list.remove(w.listener("c")); }, "ab", "ab"},
        {"removes an earlier one", [](Walks& w) { w.list.remove(w.listener("a")); }, "abc", "bc"},
        {"adds one", [](Walks& w) { w.list.add(w.make("d")); }, "abc", "abcd"},
        {"removes itself and comes back", [](Walks& w) {
             w.list.remove(w.listener("b"));
             // The lock still succeeds because the walk keeps b alive during its call. b rejoins
             // at the end, hence acb next time.
             w.list.add(w.listener("b"));
         }, "abc", "acb"},
        {"removes all", [](Walks& w) { w.list.clear(); }, "ab", ""},
        {"removes all and adds one", [](Walks& w) {
             w.list.clear();
             w.list.add(w.make("d"));
         }, "ab", "d"},
        {"walks again", [](Walks& w) { w.walkNested(); }, "aabcbc", "abc"},
        {"removes a later one and walks again", [](Walks& w) {
             w.list.remove(w.listener("c"));
             w.walkNested();
         }, "aabb", "ab"},
        {"adds one and walks again: the nested walk began after it", [](Walks& w) {
             w.list.add(w.make("d"));
             w.walkNested();
         }, "aabcdbc", "abcd"},
    };
    for (const auto& c : cases) {
        Walks walks(c.disrupt);
        EXPECT_EQ(walks.walk(), c.firstWalk) << c.what;
        EXPECT_EQ(walks.walk(), c.nextWalk) << c.what;
        // Names are one letter long, so the string's length is the number of listeners left.
        EXPECT_EQ(walks.list.size(), c.nextWalk.size()) << c.what;
    }
}

TEST(ObserverListTest, DroppedEntriesAreDestroyedWithTheListWholeAndThrowsEndTheWalk)
{
    engine::ObserverList<std::shared_ptr<int>> list;
    const auto kept = std::make_shared<int>(1);
    const auto other = std::make_shared<int>(2);
    // Its destructor removes another entry, as a node released by a timer
    // unschedules its own.
    std::shared_ptr<int> reentrant(new int(3), [&](int* p) {
        delete p;
        list.remove(other);
    });
    list.add(kept);
    list.add(other);
    // Moved in, so the list holds the last reference and dropping the entry runs the deleter
    // above.
    list.add(std::move(reentrant));

    // Dropping 3 also removes 2 from within removeIf, which leaves one entry of three.
    list.removeIf([](const std::shared_ptr<int>& v) { return *v == 3; });
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.contains(kept));

    EXPECT_THROW(list.forEach([](const std::shared_ptr<int>&) { throw std::runtime_error("boom"); }),
                 std::runtime_error);
    EXPECT_FALSE(list.isWalking());
    list.remove(kept);
    EXPECT_TRUE(list.empty());
}

}  // namespace

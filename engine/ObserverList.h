#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of listeners (or timers, or actions) that its own
// listeners may change while it is being walked. The scheduler, the action
// manager, the nodes' touch listeners, the command channel and the keyed
// reply dispatcher keep their entries in one, so they all follow one rule:
//
// - A walk visits, in order of addition, the entries that were listed when
//   it began.
// - An entry removed during a walk is not visited later in that walk, nor in
//   any other walk in progress. It is only marked; it stays alive (so the
//   entry being called survives its own removal) and is dropped when the
//   outermost walk ends.
// - An entry added during a walk is first visited by a walk that begins
//   after it was added: the next dispatch, or a walk nested in a call.
// - Walks nest; an exception leaving a walk ends it like a return.
// - Outside any walk a removal drops the entry at once. Dropped entries are
//   destroyed only after the list is whole again, so their destructors may
//   use the list.
//
// A walk costs O(1) an entry: no entry is looked up again before its call.
// Removal by value costs O(N).
template <class T>
class ObserverList {
public:
    class Entry {
    public:
        explicit Entry(T v) : value(std::move(v)) {}
        T value;
        bool removed() const { return removed_; }

    private:
        friend class ObserverList;
        bool removed_ = false;
    };

    // A walk in progress: while one lasts, removals only mark. It covers the
    // entries listed when it began; entries stay where they are until the
    // outermost walk ends.
    class Walk {
    public:
        explicit Walk(ObserverList& list) : list_(&list), size_(list.entries_.size()) { ++list.walks_; }
        Walk(Walk&& other) noexcept : list_(std::exchange(other.list_, nullptr)), size_(other.size_) {}
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        Walk& operator=(Walk&&) = delete;
        ~Walk()
        {
            if (list_ && --list_->walks_ == 0) list_->compact();
        }

        std::size_t size() const { return size_; }
        Entry& operator[](std::size_t i) const { return *list_->entries_[i]; }

    private:
        ObserverList* list_;
        std::size_t size_;
    };

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    void add(T value)
    {
        entries_.push_back(std::make_unique<Entry>(std::move(value)));
        ++live_;
    }

    // Calls fn(value) for every entry the rule lets this walk visit; when fn
    // gives a bool, false ends the walk.
    template <class Fn>
    void forEach(Fn&& fn)
    {
        forEachEntry([&fn](Entry& entry) { return fn(entry.value); });
    }

    // The same walk handing over the entry itself, for a caller that removes
    // it (removeEntry) or must see whether its own call removed it.
    template <class Fn>
    void forEachEntry(Fn&& fn)
    {
        const Walk walk(*this);
        for (std::size_t i = 0; i < walk.size(); ++i) {
            Entry& entry = walk[i];
            if (entry.removed_) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<Fn&, Entry&>, bool>) {
                if (!fn(entry)) return;
            } else {
                fn(entry);
            }
        }
    }

    // Each gives the number of entries taken out.
    std::size_t remove(const T& value)
    {
        return removeIf([&value](const T& listed) { return listed == value; });
    }
    template <class Pred>
    std::size_t removeIf(Pred&& matches)
    {
        return removeMatching(matches, std::numeric_limits<std::size_t>::max());
    }
    template <class Pred>
    bool removeFirstIf(Pred&& matches)
    {
        return removeMatching(matches, 1) == 1;
    }
    void removeEntry(Entry& entry)
    {
        if (entry.removed_) return;
        mark(entry);
        if (walks_ == 0) compact();
    }
    void clear()
    {
        for (auto& entry : entries_) {
            if (!entry->removed_) mark(*entry);
        }
        if (walks_ == 0) compact();
    }

    bool contains(const T& value) const
    {
        return containsIf([&value](const T& listed) { return listed == value; });
    }
    template <class Pred>
    bool containsIf(Pred&& matches) const
    {
        return countIf(matches) > 0;
    }
    template <class Pred>
    std::size_t countIf(Pred&& matches) const
    {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
            return !entry->removed_ && matches(entry->value);
        }));
    }

    // Entries not removed.
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    bool isWalking() const { return walks_ > 0; }

private:
    template <class Pred>
    std::size_t removeMatching(Pred& matches, std::size_t limit)
    {
        std::size_t removed = 0;
        for (auto& entry : entries_) {
            if (removed == limit) break;
            if (entry->removed_ || !matches(entry->value)) continue;
            mark(*entry);
            ++removed;
        }
        if (removed > 0 && walks_ == 0) compact();
        return removed;
    }

    void mark(Entry& entry)
    {
        entry.removed_ = true;
        --live_;
    }

    void compact()
    {
        if (live_ == entries_.size()) return;
        std::vector<std::unique_ptr<Entry>> dropped;
        std::size_t kept = 0;
        for (auto& entry : entries_) {
            if (entry->removed_) {
                dropped.push_back(std::move(entry));
            } else {
                entries_[kept++] = std::move(entry);
            }
        }
        entries_.resize(kept);
        // `dropped` dies here, with the list already whole.
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t live_ = 0;
    std::size_t walks_ = 0;
};

}  // namespace engine

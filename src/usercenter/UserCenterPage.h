#pragma once

#include "src/ui/screen/ScreenAction.h"
#include "src/ui/screen/ScreenLayout.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

class UserCenterLayer;

namespace engine {
class Node;
}

// A page of the player center: the layout it adds to the center (or to the
// main panel), or the part of the main panel it drives; the widgets it takes
// from that layout and the timers it runs on it, which stop when the layout
// goes. The page drives its layout rather than wrapping it in a node of its
// own, so the scene keeps the shape and the tags of the layout files.
class UserCenterPage : public std::enable_shared_from_this<UserCenterPage>, public ActionBinder<UserCenterPage> {
public:
    UserCenterPage(const std::shared_ptr<UserCenterLayer>& center, std::shared_ptr<engine::Node> root);
    virtual ~UserCenterPage() = default;
    UserCenterPage(const UserCenterPage&) = delete;
    UserCenterPage& operator=(const UserCenterPage&) = delete;

    // The layout is still shown: not closed, and the center not cleaned up.
    bool isOpen() const;
    // Takes the layout away, and with it the page's timers.
    void close();
    const std::shared_ptr<engine::Node>& root() const { return root_; }

    // This page as its own class, for binding.
    template <class Page>
    std::shared_ptr<Page> self()
    {
        static_assert(std::is_base_of_v<UserCenterPage, Page>);
        return std::static_pointer_cast<Page>(shared_from_this());
    }

    // A page of widgets of `layout`, a layout the center shows itself (the
    // parts of its main panel), built; null when the layout is incomplete.
    template <class Page, class... Args>
    static std::shared_ptr<Page> makeOn(const std::shared_ptr<UserCenterLayer>& center, ScreenLayout& layout,
                                        Args&&... args)
    {
        auto page = std::make_shared<Page>(center, layout.root(), std::forward<Args>(args)...);
        return static_cast<UserCenterPage&>(*page).build(layout) ? page : nullptr;
    }

protected:
    // A page of the layout `file` on `center`, built; null when the layout
    // is incomplete (logged), and then nothing shows.
    template <class Page, class... Args>
    static std::shared_ptr<Page> make(const std::shared_ptr<UserCenterLayer>& center, std::string_view file,
                                      Args&&... args)
    {
        ScreenLayout layout("UserCenterLayer", file);
        return makeOn<Page>(center, layout, std::forward<Args>(args)...);
    }
    // Takes the widgets from `layout` and shows the page; false, showing
    // nothing, when the layout lacks one.
    virtual bool build(ScreenLayout& layout) = 0;

    // The center while it lives; the page never keeps it alive.
    std::shared_ptr<UserCenterLayer> center() const { return center_.lock(); }

private:
    std::weak_ptr<UserCenterLayer> center_;
    std::shared_ptr<engine::Node> root_;
};

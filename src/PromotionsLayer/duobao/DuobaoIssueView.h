#pragma once

#include <memory>
#include <string>
#include <string_view>

class ScreenLayout;
struct DuobaoIssue;
namespace engine::ui {
class Text;
}

// How the ticket treasure draw's layouts show an issue: its number, name,
// picture and progress, by the node names of an item of the main page or
// of a page opened on it.
namespace DuobaoIssueView {

// Sets the text of the layout's text widget `name`; a missing one is logged.
void setText(ScreenLayout& layout, std::string_view name, const std::string& value);
// Sets the text of a widget that may have gone since.
void setText(const std::weak_ptr<engine::ui::Text>& text, const std::string& value);
// An item of the main page.
void showOnItem(ScreenLayout& layout, const DuobaoIssue& issue);
// The join page and the details page, with the places taken of all.
void showOnPage(ScreenLayout& layout, const DuobaoIssue& issue);

}  // namespace DuobaoIssueView

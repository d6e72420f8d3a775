#pragma once

#include <memory>
#include <string>

class ScreenLayout;
struct DuobaoIssue;
namespace engine::ui {
class Text;
}

// How the ticket treasure draw's layouts show an issue: its number, name,
// picture and progress, by the node names of an item of the main page or
// of a page opened on it.
namespace DuobaoIssueView {

// Sets the text of a text widget found (a missing one is already logged).
void setText(const std::shared_ptr<engine::ui::Text>& text, const std::string& value);
// An item of the main page.
void showOnItem(ScreenLayout& layout, const DuobaoIssue& issue);
// The join page and the details page, with the places taken of all.
void showOnPage(ScreenLayout& layout, const DuobaoIssue& issue);

}  // namespace DuobaoIssueView

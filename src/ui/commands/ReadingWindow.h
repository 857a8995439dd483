#pragma once
// What the commands need of the main window, and nothing more: the node the user has selected and the browser
// that shows the page.

#include <optional>
#include <string>

namespace mirtovan {

class WebBrowser;

class ReadingWindow {
public:
    // The selected node's TreeNodeTag; nullopt when no node is selected.
    virtual std::optional<std::string> SelectedNodeTag() const = 0;
    virtual WebBrowser& PageBrowser() = 0;

protected:
    ~ReadingWindow() = default;
};

} // namespace mirtovan

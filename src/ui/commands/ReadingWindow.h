// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands need of the main window, and nothing more: the tree's selection, the browser that shows
// the page, redisplaying it, showing a newly opened collection, a passing notice, a parent for dialogs, and
// closing.

#include <optional>
#include <string>

class QString;
class QWidget;

namespace mirtovan {

class WebBrowser;

class ReadingWindow {
public:
    // The selected node's TreeNodeTag; nullopt when no node is selected.
    virtual std::optional<std::string> SelectedNodeTag() const = 0;
    // The selected node's position in the tree's full order; -1 when none is selected.
    virtual int SelectedNodePosition() const = 0;
    // Selects the node at position (the tree then shows its page after its change delay); false when there
    // is no such node.
    virtual bool SelectNode(int position) = 0;
    // Shows the selected node's page again (the tree's change handler).
    virtual void RedisplaySelectedNode() = 0;
    // The reading state now holds another collection: caption and tree follow it.
    virtual void ShowOpenedCollection() = 0;
    virtual WebBrowser& PageBrowser() = 0;
    // Says briefly what a command did, in a notice that fades by itself.
    virtual void ShowNotice(const QString& text) = 0;
    virtual QWidget& DialogParent() = 0;
    virtual void CloseWindow() = 0;

protected:
    ~ReadingWindow() = default;
};

} // namespace mirtovan

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen reader's view of a window: every control that takes the focus or can be pressed must have an
// accessible name, or the screen reader announces it as a bare "button". Call on a shown window (hidden
// controls are out of a screen reader's reach and are skipped); failures name the control by its path of
// child indexes, its role and its object name. Widgets that the Tab key moves to are checked as well, since
// some are no part of the accessible tree (a web view's own focus widget stands for the view there).

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMetaEnum>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace mirtovan::testing {

namespace detail {

inline bool IsControl(QAccessibleInterface& item) {
    if (item.state().focusable)
        return true;
    const QAccessibleActionInterface* actions = item.actionInterface();
    return actions && (actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
                       actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

inline std::string Describe(QAccessibleInterface& item, const std::string& path) {
    const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(item.role());
    std::string text = path + " (" + (role ? role : "role " + std::to_string(item.role()));
    if (const QObject* object = item.object(); object && !object->objectName().isEmpty())
        text += " \"" + object->objectName().toStdString() + "\"";
    return text + ")";
}

inline void CheckNamed(QAccessibleInterface& item, const std::string& path) {
    if (item.state().invisible)
        return;
    // A web page's own elements are named by the page, not by the program.
    if (item.role() == QAccessible::WebDocument)
        return;
    if (IsControl(item)) {
        EXPECT_FALSE(item.text(QAccessible::Name).trimmed().isEmpty())
            << Describe(item, path) << " has no name";
    }
    for (int i = 0; i < item.childCount(); ++i)
        if (QAccessibleInterface* child = item.child(i))
            CheckNamed(*child, path + "/" + std::to_string(i));
}

inline void CheckTabStopsNamed(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->text(QAccessible::Name).trimmed().isEmpty())
            << widget->metaObject()->className() << " \"" << widget->objectName().toStdString()
            << "\" in the Tab order of " << window.objectName().toStdString() << " has no name";
    }
}

} // namespace detail

inline void ExpectEveryControlNamed(QWidget& window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(window.isVisible()) << "show the window first";
    detail::CheckNamed(*root, window.objectName().toStdString());
    detail::CheckTabStopsNamed(window);
}

} // namespace mirtovan::testing

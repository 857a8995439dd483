// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A checkable menu item that shows and stores one of the user's remembered on/off switches, on unless
// switched off.

class QAction;

namespace mirtovan {

class SwitchSetting {
public:
    // Makes item checkable and shows the switch stored under valueName.
    SwitchSetting(QAction& item, const char* valueName);

    bool IsOn() const;
    // The item's handler: it has already toggled itself, and goes back when the switch cannot be stored.
    void Toggled();

    // The stored switch, read without a menu (at start-up, before any window exists).
    static bool StoredOn(const char* valueName);

private:
    QAction& Item;
    const char* ValueName;
};

} // namespace mirtovan

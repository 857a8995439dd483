// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/SwitchSetting.h"

#include "ui/commands/UserSettings.h"

#include <QAction>

namespace mirtovan {

SwitchSetting::SwitchSetting(QAction& item, const char* valueName) : Item(item), ValueName(valueName) {
    Item.setCheckable(true);
    // From here on the item's check mark is the switch; IsOn reads it back.
    Item.setChecked(StoredOn(ValueName));
}

bool SwitchSetting::IsOn() const {
    return Item.isChecked();
}

void SwitchSetting::Toggled() {
    const bool on = Item.isChecked();
    // A failed store puts the check mark back as it was and still raises the error.
    try {
        WriteUserSettings({{ValueName, on ? "1" : "0"}});
    } catch (...) {
        Item.setChecked(!on);
        throw;
    }
}

bool SwitchSetting::StoredOn(const char* valueName) {
    // Anything stored other than "0", or nothing at all, counts as on.
    return ReadUserSetting(valueName).value_or("1") != "0";
}

} // namespace mirtovan

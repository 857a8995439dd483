// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's session bus, which Qt and the web engine connect to by themselves.

namespace mirtovan {

// With no session bus (DBUS_SESSION_BUS_ADDRESS unset or empty, and no bus at $XDG_RUNTIME_DIR/bus), the
// first connection would start one through dbus-launch, and that bus would outlive the reader. Gives this
// process an address that connects nowhere instead, so that none is started; an empty address with the
// user's bus there becomes that bus's address. The programs started for the user get the environment as it
// was. Call it before any thread or connection exists.
void KeepSessionBusFromBeingLaunched();

} // namespace mirtovan

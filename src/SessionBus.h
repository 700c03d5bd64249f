// SPDX-License-Identifier: MIT
// Finding the session bus without ever launching one: with no address, the bus library
// would start a bus of the machine's own configuration (dbus-launch --autolaunch) at the
// first call, one no timer and no desktop is on.
#pragma once

// Whether a session bus can be reached without starting one: DBUS_SESSION_BUS_ADDRESS is
// set, or the user's own bus listens at $XDG_RUNTIME_DIR/bus (then the variable is set to
// it).
bool FindSessionBus();

// For the window, before anything asks for the bus (the toolkit's accessibility does too):
// finds it as above, and where there is none sets an address that connects nowhere, so that
// the window runs without a bus instead of launching one. False when there is none.
bool UseSessionBusWithoutLaunching();

// The address that connects nowhere; a program the window starts gets the environment as
// it was instead (no DBUS_SESSION_BUS_ADDRESS).
inline constexpr char kNoSessionBusAddress[] = "unix:path=/nonexistent/tickaro-no-session-bus";

#!/usr/bin/env python3
"""What the GNOME end-to-end run asks of a running gnome-shell over the session bus:
   screenshot FILE      the whole screen (only a caller owning an approved name may ask)
   no-overview          leaves the Overview it starts in
   row PRIMARY CONNECTOR...   lays the monitors side by side in the order given, from
                        the left, and makes PRIMARY the primary one
   ready                succeeds once the shell answers"""
import sys

import dbus

bus = dbus.SessionBus()


def shell_property(name, value=None):
    shell = bus.get_object("org.gnome.Shell", "/org/gnome/Shell")
    props = dbus.Interface(shell, "org.freedesktop.DBus.Properties")
    if value is None:
        return props.Get("org.gnome.Shell", name)
    props.Set("org.gnome.Shell", name, value)


def screenshot(path):
    bus.request_name("org.gnome.Screenshot")
    shot = bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot")
    ok, _ = dbus.Interface(shot, "org.gnome.Shell.Screenshot").Screenshot(False, False, path)
    if not ok:
        sys.exit("the shell took no screenshot")


def row(primary, connectors):
    config = dbus.Interface(bus.get_object("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig"),
                            "org.gnome.Mutter.DisplayConfig")
    serial, monitors, _, _ = config.GetCurrentState()
    current = {}
    for (conn, _, _, _), modes, _ in monitors:
        for mode in modes:
            if mode[6].get("is-current", False):
                current[str(conn)] = (mode[0], int(mode[1]))
    layout = []
    x = 0
    for conn in connectors:
        mode, width = current[conn]
        layout.append(dbus.Struct((x, 0, 1.0, dbus.UInt32(0), conn == primary,
                                   [dbus.Struct((conn, mode, dbus.Dictionary({}, signature="sv")))]),
                                  signature="iiduba(ssa{sv})"))
        x += width
    config.ApplyMonitorsConfig(serial, dbus.UInt32(1), layout, dbus.Dictionary({}, signature="sv"))


command = sys.argv[1]
if command == "screenshot":
    screenshot(sys.argv[2])
elif command == "no-overview":
    shell_property("OverviewActive", False)
    if shell_property("OverviewActive"):
        sys.exit("still in the Overview")
elif command == "row":
    row(sys.argv[2], sys.argv[3:])
elif command == "ready":
    shell_property("OverviewActive")

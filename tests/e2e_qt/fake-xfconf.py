#!/usr/bin/python3
# Stands in for xfconfd on the session bus: holds the xfce4-desktop channel's
# properties in memory, starting with one backdrop, and writes each property set to the
# log file given, one "name=value" a line; an array as xfconf keeps it, each item in one
# variant, shows as "[0.250,1.000]". Prints "ready" once it owns its bus name.
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
log = open(sys.argv[1], "a", buffering=1)


def text(value):
    if isinstance(value, dbus.Array):
        return "[" + ",".join("%.3f" % item if item.variant_level == 1 else "nested" for item in value) + "]"
    return str(value)


class Xfconf(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, "/org/xfce/Xfconf")
        self.properties = {"/backdrop/screen0/monitor0/workspace0/last-image": dbus.String("/old.png")}

    @dbus.service.method("org.xfce.Xfconf", in_signature="ss", out_signature="a{sv}")
    def GetAllProperties(self, channel, base):
        return {k: v for k, v in self.properties.items() if k.startswith(base)}

    @dbus.service.method("org.xfce.Xfconf", in_signature="ss", out_signature="v")
    def GetProperty(self, channel, name):
        if name not in self.properties:
            raise dbus.exceptions.DBusException("no property " + name, name="org.xfce.Xfconf.Error.PropertyNotFound")
        return self.properties[name]

    @dbus.service.method("org.xfce.Xfconf", in_signature="ssv", out_signature="")
    def SetProperty(self, channel, name, value):
        self.properties[name] = value
        log.write("%s=%s\n" % (name, text(value)))


service = Xfconf()
name = dbus.service.BusName("org.xfce.Xfconf", bus)
print("ready", flush=True)
GLib.MainLoop().run()

/*
 * Asks Mutter over the session bus which monitor is primary, and reorders a monitor list to suit.
 * The answer travels as a TMonitorPlace carrying both connector name and position, so that
 * WithPrimary can fall back on the position when the names do not agree. Failures on the bus
 * become an empty result, not an exception.
 */
#include "platform/linux/desktop/WaylandPrimary.h"

#include <algorithm>
#include <memory>

// GIO names a struct member "signals", which is a macro of Qt's.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace zorvel {

namespace {

// The call blocks its thread, for at most these five seconds.
constexpr int kTimeoutMs = 5000;

struct TVariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using TVariantPtr = std::unique_ptr<GVariant, TVariantUnref>;

struct TObjectUnref {
  // The session bus connection is shared within the process: this gives back our reference and
  // does not close it.
  void operator()(GDBusConnection* c) const { g_object_unref(c); }
};

TVariantPtr CurrentState() {
  GError* error = nullptr;
  std::unique_ptr<GDBusConnection, TObjectUnref> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
  if (!bus) {
    g_clear_error(&error);
    return nullptr;
  }
  // With the reply type stated, an answer of another shape becomes an error and a null state; the
  // child indexes used below rely on that.
  TVariantPtr state(g_dbus_connection_call_sync(
      bus.get(), "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig", "org.gnome.Mutter.DisplayConfig",
      "GetCurrentState", nullptr, G_VARIANT_TYPE("(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})"),
      G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &error));
  g_clear_error(&error);
  return state;
}

}  // namespace

std::optional<TMonitorPlace> MutterPrimaryMonitor() {
  const TVariantPtr state = CurrentState();
  if (!state) return std::nullopt;
  // Logical monitors: (x, y, scale, transform, primary, [(connector, vendor, product, serial)], properties).
  TVariantPtr logical(g_variant_get_child_value(state.get(), 2));
  GVariantIter monitors;
  g_variant_iter_init(&monitors, logical.get());
  // Each child comes with a reference of its own, which `monitor` releases on every turn, also on
  // `continue`.
  while (GVariant* child = g_variant_iter_next_value(&monitors)) {
    const TVariantPtr monitor(child);
    gint32 x = 0, y = 0;
    gboolean primary = FALSE;
    g_variant_get_child(monitor.get(), 0, "i", &x);
    g_variant_get_child(monitor.get(), 1, "i", &y);
    g_variant_get_child(monitor.get(), 4, "b", &primary);
    if (!primary) continue;
    // The position is filled in even if no connector follows, leaving the name empty.
    TMonitorPlace place{"", true, x, y};
    const TVariantPtr connectors(g_variant_get_child_value(monitor.get(), 5));
    if (g_variant_n_children(connectors.get()) > 0) {
      const TVariantPtr first(g_variant_get_child_value(connectors.get(), 0));
      // "&s" lends the string out of `first`, so it is copied into the name before `first` goes.
      const gchar* connector = nullptr;
      g_variant_get_child(first.get(), 0, "&s", &connector);
      place.Name = connector ? connector : "";
    }
    return place;
  }
  return std::nullopt;
}

std::vector<TMonitor> WithPrimary(std::vector<TMonitor> monitors, const TMonitorPlace& primary) {
  auto found = std::find_if(monitors.begin(), monitors.end(),
                            [&](const TMonitor& m) { return !primary.Name.empty() && m.Name == primary.Name; });
  // With an unknown name but the place (1920, 0), the monitor at that corner is chosen. Placed
  // must be checked: a place known by name alone holds 0, 0 and would otherwise match the monitor
  // at the origin.
  if (found == monitors.end())
    found = std::find_if(monitors.begin(), monitors.end(),
                         [&](const TMonitor& m) { return primary.Placed && m.X == primary.X && m.Y == primary.Y; });
  if (found == monitors.end()) return monitors;
  // Clearing all the marks first leaves exactly one primary. The list is not resized here, so
  // `found` stays valid.
  for (TMonitor& m : monitors) m.Primary = false;
  found->Primary = true;
  return PrimaryFirst(std::move(monitors));
}

}  // namespace zorvel

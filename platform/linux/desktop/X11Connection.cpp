#include "platform/linux/desktop/X11Connection.h"

#include <unistd.h>

#include <mutex>
#include <set>

#include "base/Error.h"

namespace zorvel {

namespace {

// Our own connections, and those of them whose server has gone. Xlib's I/O error handler
// is one for the process: the toolkit's connections keep the handler they had.
struct TConnections {
  // Recursive: closing a lost connection meets its error again, under the lock.
  std::recursive_mutex Mutex;
  std::set<Display*> Ours;
  std::set<Display*> Lost;
  // Lost connections once let go: kept, never freed (see TDisplayCloser).
  std::set<Display*> Dead;
  XIOErrorHandler Previous = nullptr;
};

// Never destroyed: the lost connections it keeps stay reachable to the very end, and an
// install thread still closing one at exit finds it whole.
TConnections& Connections() {
  static TConnections* connections = new TConnections;
  return *connections;
}

int OnIoError(Display* display) {
  TConnections& c = Connections();
  {
    std::lock_guard lock(c.Mutex);
    if (c.Ours.count(display) != 0) {
      c.Lost.insert(display);
      return 0;
    }
  }
  return c.Previous ? c.Previous(display) : 0;
}

// Returning, instead of exit(1), leaves the call that met the error to fail.
void OnIoErrorExit(Display*, void*) {}

void Adopt(Display* display) {
  TConnections& c = Connections();
  static std::once_flag installed;
  std::call_once(installed, [&c] {
    std::lock_guard lock(c.Mutex);
    c.Previous = XSetIOErrorHandler(OnIoError);
  });
  XSetIOErrorExitHandler(display, OnIoErrorExit, nullptr);
  std::lock_guard lock(c.Mutex);
  c.Ours.insert(display);
}

}  // namespace

void TDisplayCloser::operator()(Display* display) const {
  // Under the lock: another thread's new connection may take this address once freed.
  TConnections& c = Connections();
  std::lock_guard lock(c.Mutex);
  c.Ours.erase(display);
  if (c.Lost.erase(display) != 0) {
    // XCloseDisplay on a connection whose server has gone runs the extensions' close hooks
    // over it, and the shared-memory extension's then walks freed entries and crashes. Only
    // the socket goes; the few kilobytes of the structure stay for the rest of the run.
    close(ConnectionNumber(display));
    c.Dead.insert(display);
    return;
  }
  XCloseDisplay(display);
}

TDisplayPtr OpenDisplayIfAny() {
  Display* display = XOpenDisplay(nullptr);
  if (display) Adopt(display);
  return TDisplayPtr(display);
}

TDisplayPtr OpenDisplay(const std::string& failure) {
  TDisplayPtr display = OpenDisplayIfAny();
  if (!display) throw TError(failure);
  return display;
}

void ThrowIfConnectionLost(Display* display) {
  TConnections& c = Connections();
  std::lock_guard lock(c.Mutex);
  if (c.Lost.count(display) != 0) throw TError("The connection to the X11 display was lost");
}

}  // namespace zorvel

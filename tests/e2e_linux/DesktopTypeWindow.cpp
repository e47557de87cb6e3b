// Shows what a desktop program (LXDE's, Enlightenment's, ...) puts over the root window:
// a window of type _NET_WM_WINDOW_TYPE_DESKTOP covering the screen, in one colour. It
// stays until the program is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s INSTANCE CLASS TITLE\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("no X display\n", stderr);
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                                            DisplayHeight(display, screen), 0, 0, 0x336699);
  Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&type), 1);
  XClassHint hint{argv[1], argv[2]};
  XSetClassHint(display, window, &hint);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<unsigned char*>(argv[3]), static_cast<int>(std::strlen(argv[3])));
  XMapWindow(display, window);
  XSync(display, False);
  std::puts("shown");
  std::fflush(stdout);
  for (;;) pause();
}

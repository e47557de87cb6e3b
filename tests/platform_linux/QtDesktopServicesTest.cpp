/*
 * Tests how a wallpaper reaches the Linux desktops: writing the picture, recording it in a
 * desktop's settings, and the helpers that pick the desktop, read colours and build scripts and
 * arguments. Each QtDesktopServices is built from a made-up TDesktopSession, so one process can
 * play several desktops. The usual order is WallpaperPath, a write that returns the name really
 * used, RecordWallpaper with that name, then ApplyWallpaper. The tests write real files and real
 * GSettings keys, and both XDG_DATA_HOME and XDG_CONFIG_HOME must be set, since getenv's result
 * goes straight into a string.
 */
#include <gio/gio.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Error.h"
#include "desktop/BmpFile.h"
#include "platform/linux/desktop/PcmanfmWallpaper.h"
#include "platform/linux/desktop/PlasmaWallpaper.h"
#include "platform/linux/desktop/QtDesktopColor.h"
#include "platform/linux/desktop/QtDesktopServices.h"
#include "platform/linux/desktop/QtWallpaperFile.h"
#include "platform/linux/desktop/SwayWallpaper.h"
#include "platform/linux/desktop/WaylandPrimary.h"
#include "platform/linux/desktop/X11DesktopWindow.h"
#include "platform/linux/desktop/XfceBackdrop.h"
#include "tests/desktop/BmpWriterCases.h"

namespace zorvel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A file that cannot be opened gives an empty vector, so a comparison with the expected bytes
// fails in the ordinary way.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// GLib hands over a string that the caller must free, so it is copied before both it and the
// settings object are released. g_settings_new ends the process when the schema is not installed,
// so these tests need the GNOME one.
std::string GnomeKey(const char* key) {
  GSettings* settings = g_settings_new("org.gnome.desktop.background");
  gchar* value = g_settings_get_string(settings, key);
  std::string text = value;
  g_free(value);
  g_object_unref(settings);
  return text;
}

// The path must be absolute: GLib returns null for a relative one, and a std::string cannot be
// built from null.
std::string FileUri(const std::string& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string text = uri;
  g_free(uri);
  return text;
}

// After the desktop's name come two flags: whether there is an X11 display, and whether the
// session is a Wayland one.
const TDesktopSession kGnomeOnWayland{"ubuntu:GNOME", false, true};

TEST(QtDesktopServicesTest, WallpaperGoesIntoTheDataFolder) {
  QtDesktopServices desktop(kGnomeOnWayland);
  const std::string path = desktop.WallpaperPath();
  EXPECT_EQ(path, std::string(std::getenv("XDG_DATA_HOME")) + "/zorvel/MonPapierPeint.bmp");
  // The folder has to be there by now, since a write into a missing folder is an error.
  EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));
}

TEST(QtDesktopServicesTest, GnomeKeysNameEachNewFileAndOldFilesGoOnceReplaced) {
  QtDesktopServices desktop(kGnomeOnWayland);
  desktop.SetDesktopColor(RGBColor(0x12, 0x34, 0xAB));
  const std::string path = desktop.WallpaperPath();

  // The name returned may differ from the path asked for, so the returned one is recorded. A new
  // name for each write also means that the key's value changes each time.
  const std::string first = desktop.WriteWallpaperFile(path, {1, 2, 3});
  desktop.RecordWallpaper(first);
  desktop.ApplyWallpaper();
  EXPECT_EQ(GnomeKey("picture-uri"), FileUri(first));
  EXPECT_EQ(GnomeKey("picture-uri-dark"), FileUri(first));
  EXPECT_EQ(GnomeKey("picture-options"), "stretched");
  // Two lower-case hex digits for each channel, in the order red, green, blue.
  EXPECT_EQ(GnomeKey("primary-color"), "#1234ab");
  EXPECT_EQ(GnomeKey("color-shading-type"), "solid");
  EXPECT_EQ(desktop.GetDesktopColor(), RGBColor(0x12, 0x34, 0xAB));

  // The desktop shows the first file until the second is recorded.
  const std::string second = desktop.WriteWallpaperFile(path, {4, 5});
  EXPECT_NE(second, first);
  EXPECT_EQ(fs::path(second).parent_path(), fs::path(path).parent_path());
  EXPECT_TRUE(fs::exists(first));
  // Recording the second file is what removes the first. Were the write itself to remove it, the
  // keys would for a while name a file that is gone.
  desktop.RecordWallpaper(second);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_EQ(ReadBytes(second), (std::vector<uint8_t>{4, 5}));
  EXPECT_EQ(GnomeKey("picture-uri"), FileUri(second));

  // Kept by GLib's key file, where a new session will find it.
  std::ifstream keyfile(std::string(std::getenv("XDG_CONFIG_HOME")) + "/glib-2.0/settings/keyfile");
  const std::string stored{std::istreambuf_iterator<char>(keyfile), std::istreambuf_iterator<char>()};
  // This holds when GSettings works on its keyfile backend, which stores the values at this place
  // under XDG_CONFIG_HOME.
  EXPECT_THAT(stored, HasSubstr(FileUri(second)));
}

TEST(QtDesktopServicesTest, GnomeUriEscapesTheFileName) {
  QtDesktopServices desktop(kGnomeOnWayland);
  // The file need not exist to be recorded. The space becomes %20, the é its two UTF-8 bytes, and
  // the # becomes %23, as a bare one would start the fragment of the URI.
  desktop.RecordWallpaper("/tmp/a b/#1 é.bmp");
  EXPECT_EQ(GnomeKey("picture-uri"), "file:///tmp/a%20b/%231%20%C3%A9.bmp");
}

TEST(QtDesktopServicesTest, MissingSchemaIsAClearError) {
  // Debian's gsettings-desktop-schemas has no MATE schema.
  QtDesktopServices desktop(TDesktopSession{"MATE", true, false});
  // The colour goes unnoticed, as a failing SetSysColors does; the wallpaper says why.
  EXPECT_NO_THROW(desktop.SetDesktopColor(RGBColor(1, 2, 3)));
  try {
    desktop.RecordWallpaper("/tmp/x.bmp");
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_THAT(error.what(), HasSubstr("\"org.mate.background\" is not installed"));
  }
  // With no schema to ask, this is the fallback colour, not the 1, 2, 3 passed just before.
  EXPECT_EQ(desktop.GetDesktopColor(), RGBColor(70, 136, 136));
}

TEST(QtDesktopServicesTest, WithoutSessionBusTheDesktopsSayWhy) {
  // Never the developer's own desktop: the bus is one that does not exist.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zorvel-test-bus", 1);
  // The bus address set above is not put back, so tests that run later in this process see the
  // dead bus as well.
  const std::pair<const char*, const char*> cases[] = {
      {"KDE", "Plasma did not take the wallpaper: Not connected to D-Bus server"},
      {"XFCE", "The Xfce desktop settings cannot be read: Not connected to D-Bus server"},
  };
  for (const auto& [name, message] : cases) {
    QtDesktopServices desktop(TDesktopSession{name, false, true});
    EXPECT_EQ(desktop.GetDesktopColor(), RGBColor(70, 136, 136)) << name;
    // Colour calls fail silently, in reading as in writing; the reason comes out when the
    // wallpaper is recorded.
    EXPECT_NO_THROW(desktop.SetDesktopColor(RGBColor(1, 2, 3))) << name;
    try {
      desktop.RecordWallpaper("/tmp/x.bmp");
      // FAIL returns from the whole test, so the cases after this one would not run.
      FAIL() << name << ": no error";
    } catch (const TError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

TEST(QtDesktopServicesTest, WithNothingToApplyTheFileIsStillWritten) {
  struct TCase {
    TDesktopSession Session;
    const char* Message;
  };
  const TCase cases[] = {
      {{"Hyprland", false, true},
       "No supported desktop found to set the wallpaper (XDG_CURRENT_DESKTOP=Hyprland, a Wayland compositor that is "
       "not GNOME, Plasma, Xfce or sway: it offers no way to set it)"},
      {{"", false, false}, "No supported desktop found to set the wallpaper (XDG_CURRENT_DESKTOP=, no X11 display)"},
  };
  for (const TCase& c : cases) {
    QtDesktopServices desktop(c.Session);
    const std::string path = desktop.WallpaperPath();
    // With no desktop to record it in, the file keeps the plain name asked for, unlike on GNOME,
    // where each write yields a new one.
    EXPECT_EQ(desktop.WriteWallpaperFile(path, {7, 8, 9}), path);
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{7, 8, 9}));
    try {
      // The try spans both calls, so the test does not settle whether recording or applying raises
      // the error.
      desktop.RecordWallpaper(path);
      desktop.ApplyWallpaper();
      FAIL() << "no error";
    } catch (const TError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

TEST(QtDesktopServicesTest, FailedWriteGivesTheFileErrorAndLeavesNoTemporary) {
  QtDesktopServices desktop(TDesktopSession{"", false, false});
  const fs::path folder = fs::path(desktop.WallpaperPath()).parent_path() / "failing";
  // Puts a folder with something in it where the picture should go; a plain file cannot be renamed
  // over that.
  fs::create_directories(folder / "MonPapierPeint.bmp" / "occupied");
  struct TCase {
    std::string Path;
    const char* Reason;
  };
  // The system's own texts, in whatever language the test runs.
  const TCase cases[] = {
      {(folder / "missing" / "MonPapierPeint.bmp").string(), std::strerror(ENOENT)},
      // Written in full, then the rename over a folder fails.
      {(folder / "MonPapierPeint.bmp").string(), std::strerror(EISDIR)},
  };
  for (const TCase& c : cases) {
    try {
      desktop.WriteWallpaperFile(c.Path, {1});
      FAIL() << "no error";
    } catch (const TError& error) {
      EXPECT_EQ(error.what(), "Cannot create file \"" + c.Path + "\". " + c.Reason);
    }
  }
  // The one entry is the folder made above. A temporary left by either case would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// An install killed part-way (a SIGTERM at log-off) leaves its temporary of many
// megabytes: the next one removes such leftovers, and nothing else.
TEST(QtDesktopServicesTest, TheNextInstallRemovesTemporariesThatKilledOnesLeft) {
  const fs::path folder = fs::path(WallpaperFolder()) / "leftovers";
  const fs::path outside = fs::path(WallpaperFolder()) / "not-ours.bmp";
  fs::create_directories(folder);
  std::ofstream(outside) << "kept";
  // An hour counts as abandoned; the one case with a matching name that is not aged must survive.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct TCase {
    const char* Name;
    bool Old;
    bool Removed;
  };
  // The names pin down the pattern: a picture name of ours, .bmp, a dot and exactly six letters or
  // digits. Five characters, a further .bak, another base name or another extension each keep the
  // file, however old it is.
  const TCase cases[] = {
      {"MonPapierPeint.bmp.a1B2c3", true, true},
      {"MonPapierPeint-1765890000123.bmp.Zz09Aa", true, true},
      {"MonPapierPeintEcrans-1765890000123.bmp.q8W7e6", true, true},
      {"MonPapierPeint.bmp.XyZ123", false, false},  // another copy may be writing it now
      {"MonPapierPeint.bmp", true, false},
      {"MonPapierPeint.bmp.a1B2c", true, false},
      {"MonPapierPeint.bmp.a1B2c3.bak", true, false},
      {"Photo.bmp.a1B2c3", true, false},
      {"SaveCalendar.zorv.a1B2c3", true, false},
  };
  for (const TCase& c : cases) {
    std::ofstream(folder / c.Name) << "part of a picture";
    if (c.Old) fs::last_write_time(folder / c.Name, old);
  }
  // Never anything but a file of ours: not a folder, not through a link.
  fs::create_directories(folder / "MonPapierPeint.bmp.d1r2c3");
  fs::create_symlink(outside, folder / "MonPapierPeint.bmp.l1n2k3");
  // The link's target is aged too, so a recent date cannot be what saves it or the link.
  fs::last_write_time(outside, old);

  QtDesktopServices desktop(TDesktopSession{"", false, false});
  // The write is what sets off the clean-up, and it works in the folder of the path given, here
  // the one just filled.
  desktop.WriteWallpaperFile((folder / "MonPapierPeint.bmp").string(), {1, 2});

  for (const TCase& c : cases) EXPECT_EQ(fs::exists(folder / c.Name), !c.Removed) << c.Name;
  EXPECT_TRUE(fs::is_directory(folder / "MonPapierPeint.bmp.d1r2c3"));
  EXPECT_TRUE(fs::is_symlink(folder / "MonPapierPeint.bmp.l1n2k3"));
  EXPECT_TRUE(fs::exists(outside));
  fs::remove_all(folder);
  fs::remove(outside);
}

// The file goes out a few rows at a time, straight from the canvas; it must be the
// very file EncodeBmp describes, padding, empty rows and batch seams included.
TEST(QtDesktopServicesTest, CanvasIsWrittenAsTheBmpItEncodesTo) {
  QtDesktopServices desktop(kGnomeOnWayland);
  ForEachBmpWriterCase([&](const TRaster& raster) {
    // The bytes are read from the name returned, which on GNOME need not be the path passed in.
    const std::string written = desktop.WriteWallpaperBmp(desktop.WallpaperPath(), raster);
    EXPECT_EQ(ReadBytes(written), EncodeBmp(raster));
  });
}

// The canvas's message when the file cannot be made with the process's file size
// limit at `limit` bytes (none when 0).
std::string WriteFailure(const std::string& path, const TRaster& raster, rlim_t limit) {
  // The limit and the signal's handling belong to the whole process, so both are saved here and
  // put back at the end. Catching TError in between is what lets the function reach those lines
  // after a failed write.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. When the signal is
  // ignored, the write fails with EFBIG instead, and that is the reason the test expects in the
  // message.
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Just the soft limit is lowered. An unprivileged process may raise that again up to the hard
  // limit, but could not restore a lowered hard limit.
  if (limit != 0) limited.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &limited);
  std::string message = "(no error)";
  try {
    WriteFileReplacing(path, BmpFileContent(raster));
  } catch (const TError& error) {
    message = error.what();
  }
  // The limit goes back before the signal does, so the default handling is never in force while
  // the low limit still applies.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousSignal);
  return message;
}

// A write that fails part-way (the process's file size limit) or before its first byte
// (a canvas past BMP's 4 GiB) reports why and leaves the previous file as it was, with
// nothing beside it.
TEST(QtDesktopServicesTest, CanvasWriteThatFailsLeavesThePreviousFile) {
  const fs::path folder = fs::path(WallpaperFolder()) / "failing-canvas";
  fs::create_directories(folder);
  const std::string path = (folder / "MonPapierPeint.bmp").string();
  // A row of 640 pixels takes 1,920 bytes, so 480 rows make 921,600, three times the 307,200 bytes
  // allowed in the first case below. The write is therefore well under way when it fails.
  std::vector<uint8_t> bits(static_cast<size_t>(RasterStride(640)) * 480, 0x5A);
  struct TCase {
    const char* Name;
    TRaster Raster;
    rlim_t Limit;
    std::string Message;
  };
  // In the second case a row of 40,000 pixels takes 120,000 bytes and the whole picture 4.8
  // billion, more than the 32-bit size field of a BMP header can hold.
  const TCase cases[] = {
      // Past the headers and the first batch of rows.
      {"part-way",
       {bits.data(), 640, 480, RasterStride(640)},
       300 * 1024,
       "Cannot create file \"" + path + "\". " + std::strerror(EFBIG)},
      // Refused before any pixel is read: there are none.
      {"over 4 GiB", {nullptr, 40000, 40000, RasterStride(40000)}, 0, "The picture is too large for a BMP file"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Gives each case the same known file to lose. It is written before WriteFailure lowers the
    // limit, so it succeeds.
    WriteFileReplacing(path, {'o', 'l', 'd'});
    EXPECT_EQ(WriteFailure(path, c.Raster, c.Limit), c.Message);
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // A leftover temporary beside the picture would make this two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

TEST(QtDesktopSessionTest, DesktopChosenFromTheSession) {
  struct TCase {
    TDesktopSession Session;
    TDesktopKind Kind;
  };
  // The name decides first, and GNOME is found as the second entry of a colon-separated list too.
  // When the name is unknown or empty the flags decide: X11 alone gives BareX11, while Wayland
  // with X11 beside it gives Unsupported. The fourth field, set in a single case, marks a sway
  // session that has no name.
  const TCase cases[] = {
      {{"ubuntu:GNOME", true, true}, TDesktopKind::Gnome},
      {{"Budgie:GNOME", true, false}, TDesktopKind::Gnome},
      {{"Unity", true, false}, TDesktopKind::Gnome},
      {{"X-Cinnamon", true, false}, TDesktopKind::Cinnamon},
      {{"MATE", true, false}, TDesktopKind::Mate},
      {{"KDE", false, true}, TDesktopKind::Plasma},
      {{"XFCE", true, false}, TDesktopKind::Xfce},
      {{"LXQt", true, false}, TDesktopKind::Lxqt},
      {{"LXDE", true, false}, TDesktopKind::Lxde},
      {{"i3", true, false}, TDesktopKind::BareX11},
      {{"", true, false}, TDesktopKind::BareX11},
      {{"Hyprland", true, true}, TDesktopKind::Unsupported},  // XWayland's root window is never shown
      {{"sway", false, true}, TDesktopKind::Sway},
      {{"", false, true, true}, TDesktopKind::Sway},  // SWAYSOCK alone
      {{"", false, false}, TDesktopKind::Unsupported},
  };
  for (const TCase& c : cases) EXPECT_EQ(ChooseDesktopKind(c.Session), c.Kind) << c.Session.CurrentDesktop;
}

TEST(QtDesktopSessionTest, DesktopWindowsOfKnownProgramsNameTheirDesktop) {
  struct TCase {
    TDesktopWindow Window;
    std::optional<TDesktopKind> Kind;
  };
  // Caja and Nautilus share the instance name desktop_window, so the class must tell them apart. A
  // program that is not known, or a window without names, gives no kind at all instead of a guess.
  const TCase cases[] = {
      {{"pcmanfm", "Pcmanfm", ""}, TDesktopKind::Lxde},
      {{"pcmanfm-qt", "pcmanfm-qt", ""}, TDesktopKind::Lxqt},
      {{"xfdesktop", "Xfdesktop", "Desktop"}, TDesktopKind::Xfce},
      {{"plasmashell", "plasmashell", "Desktop @ QRect(0,0 1024x768)"}, TDesktopKind::Plasma},
      {{"desktop_window", "Caja", ""}, TDesktopKind::Mate},
      {{"nemo-desktop", "Nemo-desktop", ""}, TDesktopKind::Cinnamon},
      {{"desktop_window", "Nautilus", ""}, TDesktopKind::Gnome},
      {{"enlightenment", "Enlightenment", ""}, std::nullopt},
      {{"", "", ""}, std::nullopt},
  };
  for (const TCase& c : cases) EXPECT_EQ(DesktopKindOfWindow(c.Window), c.Kind) << c.Window.Instance << c.Window.Class;
}

TEST(QtDesktopColorTest, ReadsBothColourForms) {
  EXPECT_EQ(ParseDesktopColor("#1234ab"), RGBColor(0x12, 0x34, 0xAB));
  // Twelve digits mean 16 bits for each channel, and the high byte is kept: 12ff gives 12, 34ee
  // gives 34, 56dd gives 56. The low byte is cut off, not rounded, as 12ff would otherwise come
  // out as 13.
  EXPECT_EQ(ParseDesktopColor("#12ff34ee56dd"), RGBColor(0x12, 0x34, 0x56));
  // In turn: nothing, no leading #, five digits, a letter that is not hex, and seven digits.
  for (const char* bad : {"", "1234ab", "#12345", "#12345g", "#1234567"})
    EXPECT_EQ(ParseDesktopColor(bad), std::nullopt) << bad;
  EXPECT_EQ(DesktopColorText(RGBColor(0x12, 0x34, 0xAB)), "#1234ab");
}

TEST(XfceBackdropTest, OneBackdropPerWorkspaceOfEachMonitor) {
  const std::vector<std::string> names = {
      "/backdrop/screen0/monitor0/workspace0/last-image",
      "/backdrop/screen0/monitor0/workspace0/image-style",
      "/backdrop/screen0/monitoreDP-1/workspace1/rgba1",
      "/backdrop/screen0/monitor0/image-path",
      "/backdrop/single-workspace-mode",
      "/desktop-icons/style",
  };
  // With no monitors given, the prefixes come from the existing properties alone: the two under
  // workspace0 fold into one, and names without a workspace part are passed over. The second call
  // keeps those two in front and adds what is still missing of workspaces 0 to 2 for each
  // connected monitor. monitor0 is not among the connected ones, so it gains nothing.
  EXPECT_EQ(
      XfceBackdropPrefixes(names, {}, 0),
      (std::vector<std::string>{"/backdrop/screen0/monitor0/workspace0", "/backdrop/screen0/monitoreDP-1/workspace1"}));
  // A monitor connected since, with no properties yet, and every workspace of each.
  EXPECT_EQ(XfceBackdropPrefixes(names, {"eDP-1", "HDMI-2"}, 3),
            (std::vector<std::string>{
                "/backdrop/screen0/monitor0/workspace0", "/backdrop/screen0/monitoreDP-1/workspace1",
                "/backdrop/screen0/monitoreDP-1/workspace0", "/backdrop/screen0/monitoreDP-1/workspace2",
                "/backdrop/screen0/monitorHDMI-2/workspace0", "/backdrop/screen0/monitorHDMI-2/workspace1",
                "/backdrop/screen0/monitorHDMI-2/workspace2"}));
}

TEST(PlasmaWallpaperTest, FileNameCannotEscapeItsStringLiteral) {
  // Holds what could end or break a JavaScript string: both kinds of quote, a backslash, a
  // newline, and U+2028 as its three UTF-8 bytes, which older JavaScript engines take for a line
  // end.
  const std::string hostile = "file:///tmp/a'b\"c\\d\ne\xE2\x80\xA8');evil();('";
  const std::string literal = JavaScriptStringLiteral(hostile);
  EXPECT_EQ(literal.find('\n'), std::string::npos);
  EXPECT_EQ(literal.find("\xE2\x80\xA8"), std::string::npos);
  // The literal is also valid JSON, so Qt's parser can undo it; the brackets are there because a
  // document needs an array or an object at its top. Getting the same text back shows that the
  // escaping loses nothing.
  const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString("[" + literal + "]"));
  ASSERT_TRUE(parsed.isArray());
  EXPECT_EQ(parsed.array().at(0).toString().toStdString(), hostile);
  EXPECT_THAT(PlasmaWallpaperScript(hostile, std::nullopt), HasSubstr("d.writeConfig('Image', " + literal + ");"));
}

// The colour is the image wallpaper's: written with the picture, in the script that
// switches the desktops to it, and only there.
TEST(PlasmaWallpaperTest, ColourGoesWithThePicture) {
  const std::string script = PlasmaWallpaperScript("file:///w.bmp", "#1234ab");
  EXPECT_THAT(script, HasSubstr("d.writeConfig('Color', \"#1234ab\");"));
  // The position matters as well as the presence: the desktop is switched to the image plugin
  // before the colour is written.
  EXPECT_LT(script.find("d.wallpaperPlugin = 'org.kde.image';"), script.find("d.writeConfig('Color'"));
  EXPECT_EQ(PlasmaWallpaperScript("file:///w.bmp", std::nullopt).find("'Color'"), std::string::npos);
}

TEST(PlasmaWallpaperTest, AnotherMonitorGetsItsOwnPictureByItsPlace) {
  // The other monitor is known by its top-left corner. Every desktop is first given the main
  // picture, and then the one whose screen starts at 1024, 0 has it replaced, so a desktop at any
  // other place keeps the main one.
  const std::string script = PlasmaWallpaperScript("file:///w.bmp", std::nullopt, {{1024, 0, "file:///e2.bmp"}});
  EXPECT_THAT(script, HasSubstr("d.writeConfig('Image', \"file:///w.bmp\");\n"
                                "  d.writeConfig('FillMode', 0);\n"
                                "  var g = screenGeometry(d.screen);\n"
                                "  if (g.x == 1024 && g.y == 0) d.writeConfig('Image', \"file:///e2.bmp\");\n"));
}

// The desktops' programs (pcmanfm, pcmanfm-qt, swaymsg) are run for real by the
// real-desktop runs; here the runner itself, with programs every system has.
TEST(WallpaperCommandTest, AFailingOrMissingProgramIsAClearError) {
  try {
    // What the program writes to standard error ends up in brackets after the status, without the
    // line end that echo adds.
    RunWallpaperCommand("sh", "LXQt",
                        {QStringLiteral("-c"), QStringLiteral("echo 'cannot reach the desktop' >&2; exit 3")});
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_STREQ(error.what(), "sh did not take the wallpaper: it ended with status 3 (cannot reach the desktop)");
  }
  try {
    RunWallpaperCommand("zorvel-no-such-program", "LXDE", {});
    FAIL() << "no error";
  } catch (const TError& error) {
    EXPECT_STREQ(error.what(), "The LXDE desktop program zorvel-no-such-program was not found");
  }
  // The flag stands for an abnormal end, for which no status is given. Otherwise the status is
  // followed by the first line of output that is not blank, trimmed: "\n  first\nsecond" gives
  // "first".
  EXPECT_EQ(PcmanfmFailure("pcmanfm", true, 0, ""), "pcmanfm did not take the wallpaper: it ended abnormally");
  EXPECT_EQ(PcmanfmFailure("pcmanfm", false, 1, "\n  first\nsecond"),
            "pcmanfm did not take the wallpaper: it ended with status 1 (first)");
}

// swaymsg's answer is read from what the program printed.
TEST(WallpaperCommandTest, WhatTheProgramPrintsComesBack) {
  // The space and the semicolon arrive in one piece, as the arguments go to the program without a
  // shell to split them. The bar marks the end of the output, which comes back with nothing added.
  EXPECT_EQ(RunWallpaperCommand("printf", "sway", {QStringLiteral("%s|"), QStringLiteral("a b; c")}), "a b; c|");
}

// Each of these was shown by the real sway with the quoting below (the real-desktop run
// covers a space, a semicolon and a quote); sway is not here to check them against.
TEST(SwayWallpaperTest, ThePathIsQuotedAgainstSwaysCommandParserAndExpansion) {
  // There are two layers of quoting: double quotes on the outside and single quotes within, which
  // keep $USER, * and backquotes as they are. A single quote in the path closes the inner quoting,
  // stands escaped as \' and opens it again. A double quote does the same as \", where the
  // backslash also keeps it from ending the outer layer.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/a b; c/w.bmp", R"("'/home/u/a b; c/w.bmp'")"},
      {"/home/$USER/*/`id`/w.bmp", R"("'/home/$USER/*/`id`/w.bmp'")"},
      {"/home/it's/w.bmp", R"("'/home/it'\''s/w.bmp'")"},
      {R"(/home/say "hi"/w.bmp)", R"("'/home/say '\"'hi'\"'/w.bmp'")"},
  };
  for (const auto& [path, argument] : cases) EXPECT_EQ(SwayPathArgument(path), argument) << path;
  // Single spaces pass, but two in a row give an error instead of an argument.
  EXPECT_THROW(SwayPathArgument("/home/a  b/w.bmp"), TError);
}

TEST(SwayWallpaperTest, TheCalendarGoesToTheOutputOfTheFocusedWorkspace) {
  const std::string workspaces = R"([{"num": 1, "name": "1", "focused": false, "output": "HEADLESS-1"},)"
                                 R"( {"num": 2, "name": "2", "focused": true, "output": "HEADLESS-2"}])";
  // The workspace marked as focused decides, not the first in the list. When none is focused, or
  // the text is no JSON at all, the result is an empty name and not an error.
  EXPECT_EQ(FocusedOutput(workspaces), "HEADLESS-2");
  EXPECT_EQ(FocusedOutput(R"([{"num": 1, "focused": false, "output": "HEADLESS-1"}])"), "");
  EXPECT_EQ(FocusedOutput("swaymsg: unable to connect"), "");
}

TEST(WaylandPrimaryTest, TheDesktopsPrimaryGoesFirstByNameElseByPlace) {
  // Qt's own view, with Meta-0 as the primary; the cases below either overrule it or fall back to
  // it.
  const std::vector<TMonitor> qt = {{"Meta-0", 0, 0, 1024, 768, true}, {"Meta-1", 1024, 0, 1280, 1024, false}};
  // Shortens each list to names, with a star on the primary, so one comparison covers both the
  // order and the mark.
  const auto names = [](const std::vector<TMonitor>& monitors) {
    std::vector<std::string> list;
    for (const TMonitor& m : monitors) list.push_back(m.Name + (m.Primary ? "*" : ""));
    return list;
  };
  // The place is a name, a flag that says whether the position is known, and the top-left corner.
  struct TCase {
    TMonitorPlace Primary;
    std::vector<std::string> Expected;
  } cases[] = {
      {{"Meta-1"}, {"Meta-1*", "Meta-0"}},
      {{"DP-3", true, 1024, 0}, {"Meta-1*", "Meta-0"}},  // named otherwise, found by its place
      {{"DP-3"}, {"Meta-0*", "Meta-1"}},                 // unknown and unplaced: as Qt has it
      {{"", true, 0, 0}, {"Meta-0*", "Meta-1"}},
  };
  // A matching name wins; failing that, a known position is compared with each monitor's corner,
  // and failing that too, Qt's primary stays. DP-3 at 1024, 0 matches no name but sits where
  // Meta-1 does, so Meta-1 moves to the front and the star leaves Meta-0.
  for (const TCase& c : cases) EXPECT_EQ(names(WithPrimary(qt, c.Primary)), c.Expected) << c.Primary.Name;
}

}  // namespace
}  // namespace zorvel

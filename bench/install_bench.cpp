// The whole install as the user meets it, from a large photo to the wallpaper on an X11
// screen, for a 1920 x 1080 and a 3840 x 2160 screen, weighed against the floor (djpeg
// decoding the same photo) and against ImageMagick doing the same job; then the same
// photo saved as a PNG, by the program and by ImageMagick. Every run is a
// process of its own, so that its peak memory is its own: wait4 hands back the child's
// ru_maxrss. Each screen is a private Xvfb of that size.
//
//   install_bench              runs every side and prints the table
//   install_bench --child ...  one in-process install (used by the bench itself)
//
// ZORVEL_BENCH_PROGRAM names the program (default: build/linux/zorvel beside the bench),
// ZORVEL_BENCH_CONVERT ImageMagick's convert, ZORVEL_BENCH_RUNS the number of runs.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/InstallCommand.h"
#include "base/Error.h"
#include "bench/BenchPhoto.h"
#include "platform/linux/desktop/QtDesktopServices.h"
#include "platform/linux/graphics/QtGraphicsPlatform.h"
#include "platform/linux/picture/QtPictureLoader.h"
#include "platform/linux/system/QtLocaleNames.h"
#include "render/CalendarStyle.h"

extern char** environ;

namespace zorvel {
namespace {

struct TScreen {
  int Width, Height;
  // djpeg's cheapest way to a picture no smaller than the screen, in its DCT scaling.
  const char* DjpegScale;
};
constexpr TScreen kScreens[] = {{1920, 1080, "1/2"}, {3840, 2160, nullptr}};
constexpr int kDefaultRuns = 7;
// December 2007 has six week lines, the most work a month can give.
constexpr TDate kToday{2007, 12, 21};
constexpr const char* kWallpaperName = "MonPapierPeint.bmp";

// ---------------------------------------------------------------- the in-process install

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The install command with the real desktop of the bench's X display (a bare X11
// session: the root window's pixmap), timed from the photo's load to the pixmap on
// screen, without the process's start and Qt's.
int RunChild(int argc, char** argv) {
  if (argc != 3) return 2;
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  try {
    const auto start = std::chrono::steady_clock::now();
    QtGraphicsPlatform graphics;
    QtLocaleNames names;
    QtPictureLoader loader;
    // As the program loads its saved picture at start: the install reads it through.
    std::unique_ptr<IPicture> picture = loader.LoadPictureUnchecked(argv[2]);
    TCalendarStyle style = DefaultCalendarStyle();
    style.Picture = picture.get();
    style.PictureArrangement = paStretch;
    QtDesktopServices desktop;
    TInstallContext context{graphics, desktop, names};
    RunInstallCommand(style, WeekStartCode(style.WeekStart), kToday, context);
    std::printf("%.3f\n", MillisecondsSince(start));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "install failed: %s\n", error.what());
    return 1;
  }
}

// ---------------------------------------------------------------- ImageMagick's side

// The same job for convert: stretch, then a calendar of the size of ours at the bottom
// centre: a title, a column of weekday names and six week columns of seven translucent
// cells with their dates, all in one drawing pass.
std::string Rectangle(int left, int top, int width, int height) {
  return "rectangle " + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(left + width - 1) +
         "," + std::to_string(top + height - 1) + " ";
}

std::string Text(int x, int y, const std::string& text) {
  return "text " + std::to_string(x) + "," + std::to_string(y) + " '" + text + "' ";
}

std::string CalendarDrawing(const TScreen& screen, const std::string& font) {
  const int nameW = 96, cell = 28, weeks = 6, titleH = 22;
  const int left = (screen.Width - nameW - weeks * cell) / 2, top = screen.Height - 10 - titleH - 7 * cell;
  const char* days[7] = {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};
  std::string mvg = font.empty() ? "" : "font '" + font + "' ";
  mvg += "font-size 16 fill 'rgba(255,255,255,0.5)' " + Rectangle(left, top, nameW + weeks * cell, titleH);
  for (int row = 0; row < 7; ++row) {
    const int y = top + titleH + row * cell;
    mvg += Rectangle(left, y, nameW - 1, cell - 1);
    for (int week = 0; week < weeks; ++week) mvg += Rectangle(left + nameW + week * cell, y, cell - 1, cell - 1);
  }
  mvg += "fill black " + Text(left + 70, top + 17, "Декабрь 2007");
  for (int row = 0; row < 7; ++row) {
    const int baseline = top + titleH + row * cell + 20;
    mvg += Text(left + 4, baseline, days[row]);
    // December 2007 starts on a Saturday, the sixth row of the first week.
    for (int week = 0; week < weeks; ++week) {
      const int date = week * 7 + row - 4;
      if (date >= 1 && date <= 31) mvg += Text(left + nameW + week * cell + 5, baseline, std::to_string(date));
    }
  }
  return mvg;
}

std::optional<std::string> FindOnPath(const std::vector<std::string>& names) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  for (const std::string& name : names) {
    size_t begin = 0;
    while (begin <= folders.size()) {
      const size_t end = std::min(folders.find(':', begin), folders.size());
      const std::string candidate = folders.substr(begin, end - begin) + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
      begin = end + 1;
    }
  }
  return std::nullopt;
}

std::string FindTool(const char* variable, const std::vector<std::string>& names, const char* what) {
  if (const char* chosen = std::getenv(variable)) return chosen;
  const std::optional<std::string> found = FindOnPath(names);
  if (!found) throw TError(std::string(what) + " is not installed");
  return *found;
}

std::string FindFont() {
  const char* candidates[] = {"/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};
  for (const char* font : candidates)
    if (access(font, R_OK) == 0) return font;
  return "";
}

// ---------------------------------------------------------------- processes

struct TRun {
  double WallMs = 0;
  double PeakMiB = 0;
  std::string Output;  // the first line the child printed
};

std::vector<char*> ArgumentVector(const std::vector<std::string>& strings) {
  std::vector<char*> vector;
  for (const std::string& s : strings) vector.push_back(const_cast<char*>(s.c_str()));
  vector.push_back(nullptr);
  return vector;
}

// The bench's own environment with `changes` ("NAME=value", or "NAME" to drop it).
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& change) {
      return change.substr(0, change.find('=')) == name;
    });
    if (!changed) result.push_back(text);
  }
  for (const std::string& change : changes)
    if (change.find('=') != std::string::npos) result.push_back(change);
  return result;
}

struct TChild {
  std::vector<std::string> Args;
  std::vector<std::string> Env;  // empty: the bench's own
  std::string Folder;            // empty: the bench's own
  std::string OutputPath;        // empty: /dev/null
  bool Quiet = false;            // its error output to /dev/null too
};

pid_t Spawn(const TChild& child, int extraFd = -1) {
  std::vector<char*> argv = ArgumentVector(child.Args);
  std::vector<char*> envp = ArgumentVector(child.Env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string output = child.OutputPath.empty() ? "/dev/null" : child.OutputPath;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (child.Quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (extraFd >= 0) posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
  if (!child.Folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.Folder.c_str());
  pid_t pid = 0;
  const int failed =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), child.Env.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw TError("Cannot start " + child.Args[0] + ": " + std::strerror(failed));
  return pid;
}

TRun Measure(const TChild& child) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Spawn(child);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) throw TError("wait4 failed");
  TRun run;
  run.WallMs = MillisecondsSince(start);
  run.PeakMiB = usage.ru_maxrss / 1024.0;  // Linux counts ru_maxrss in KiB
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw TError(child.Args[0] + " failed, status " + std::to_string(status));
  if (!child.OutputPath.empty()) {
    std::ifstream output(child.OutputPath);
    std::getline(output, run.Output);
  }
  return run;
}

// A private X server of the screen's size, for the life of the object. -noreset keeps
// the root pixmap once the program that set it has gone.
class TXvfb {
 public:
  explicit TXvfb(const TScreen& screen) {
    int fds[2];
    if (pipe(fds) != 0) throw TError("pipe failed");
    const std::string size = std::to_string(screen.Width) + "x" + std::to_string(screen.Height) + "x24";
    pid_ = Spawn({{"Xvfb", "-displayfd", "3", "-screen", "0", size, "-noreset", "-nolisten", "tcp"}, {}, {}, {}, true},
                 fds[1]);
    close(fds[1]);
    // The whole line: the server ends when the rest of it finds the pipe closed.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw TError("Xvfb did not start");
    display_ = ":" + number;
  }
  ~TXvfb() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  TXvfb(const TXvfb&) = delete;
  TXvfb& operator=(const TXvfb&) = delete;
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// ---------------------------------------------------------------- the sides

// Each side must leave a full 24-bit BMP of the screen, or its time means nothing.
void CheckWallpaper(const std::string& path, const TScreen& screen, const std::string& who) {
  const uintmax_t expected = 54 + static_cast<uintmax_t>(RasterStride(screen.Width)) * screen.Height;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size != expected)
    throw TError(who + " wrote " + (error ? "nothing" : std::to_string(size) + " bytes") + " to " + path +
                 ", not a 24-bit " + std::to_string(screen.Width) + " x " + std::to_string(screen.Height) + " BMP");
  std::filesystem::remove(path);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct TSide {
  std::vector<double> WallMs, PeakMiB, InnerMs;
  void Add(const TRun& run) {
    WallMs.push_back(run.WallMs);
    PeakMiB.push_back(run.PeakMiB);
    if (!run.Output.empty()) InnerMs.push_back(std::strtod(run.Output.c_str(), nullptr));
  }
  double Time() const { return Median(WallMs); }
  double Inner() const { return Median(InnerMs); }
  double Peak() const { return Median(PeakMiB); }
};

struct TTools {
  std::string Folder, Photo, PhotoPng, Self, Program, Convert, Djpeg, Font;
};

// One screen: its X server, its scratch folders and the runs of every side on it.
class TScreenBench {
 public:
  TScreenBench(const TScreen& screen, const TTools& tools)
      : screen_(screen),
        tools_(tools),
        xvfb_(screen),
        folder_(tools.Folder + "/" + std::to_string(screen.Width) + "x" + std::to_string(screen.Height)) {
    for (const char* sub : {"/start", "/data", "/config"}) std::filesystem::create_directories(folder_ + sub);
    // A session of no known desktop on a bare X server: the root window's pixmap.
    env_ = Environment({"DISPLAY=" + xvfb_.Display(), "XDG_DATA_HOME=" + folder_ + "/data",
                        "XDG_CONFIG_HOME=" + folder_ + "/config", "LC_ALL=ru_RU.UTF-8", "XDG_CURRENT_DESKTOP",
                        "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "GSETTINGS_BACKEND", "WAYLAND_DISPLAY",
                        "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"});
  }

  void Round(bool measured) {
    Add(measured, process_, RunProcess(tools_.Photo));
    Add(measured, inProcess_, RunInProcess());
    Add(measured, djpeg_, RunDjpeg());
    Add(measured, magick_, RunConvert(tools_.Photo));
    Add(measured, pngProcess_, RunProcess(tools_.PhotoPng));
    Add(measured, pngMagick_, RunConvert(tools_.PhotoPng));
  }

  void Print() const;

 private:
  static void Add(bool measured, TSide& side, const TRun& run) {
    if (measured) side.Add(run);
  }
  std::string Wallpaper() const { return folder_ + "/data/zorvel/" + kWallpaperName; }

  // The settings file of a log-on run: stretched photo, install at start (last install
  // long ago), close after install.
  void WriteSettings(const std::string& photo) const {
    std::ofstream file(folder_ + "/start/SaveCalendar.zorv", std::ios::binary | std::ios::trunc);
    file << "1 6 0 0 1 1 0 0 2 0 0 1 10 10 20 10\r\n"
         << "0 " << photo << "\r\n"
         << "0 Times New Roman\r\n0 Times New Roman\r\n0 Times New Roman\r\n"
         << "13 1 13 1 14 1\r\n"
         << "-2147483643 12615680 12632256 255 65535 12632256 128 12615680 12632256 16776960 12615680 12632256 "
            "65535 12632256 12632256 16777215 16711680 12632256\r\n"
         << "2 40 2 0 2 40 2 40 2 40 2 70\r\n"
         << "0 01.01.2020\r\n"
         << "1 1\r\n";
  }

  TRun RunProcess(const std::string& photo) {
    WriteSettings(photo);
    TRun run = Measure({{tools_.Program}, env_, folder_ + "/start", {}});
    CheckWallpaper(Wallpaper(), screen_, "zorvel");
    return run;
  }
  TRun RunInProcess() {
    TRun run = Measure({{tools_.Self, "--child", tools_.Photo}, env_, {}, folder_ + "/child-output.txt"});
    CheckWallpaper(Wallpaper(), screen_, "install_bench --child");
    return run;
  }
  TRun RunDjpeg() {
    std::vector<std::string> args{tools_.Djpeg};
    if (screen_.DjpegScale) args.insert(args.end(), {"-scale", screen_.DjpegScale});
    args.insert(args.end(), {"-outfile", "/dev/null", tools_.Photo});
    return Measure({args, {}, {}, {}});
  }
  TRun RunConvert(const std::string& photo) {
    const std::string out = folder_ + "/convert.bmp";
    TRun run = Measure(
        {{tools_.Convert, photo, "-resize", std::to_string(screen_.Width) + "x" + std::to_string(screen_.Height) + "!",
          "-draw", CalendarDrawing(screen_, tools_.Font), "BMP3:" + out},
         {},
         {},
         {}});
    CheckWallpaper(out, screen_, tools_.Convert);
    return run;
  }

  TScreen screen_;
  const TTools& tools_;
  TXvfb xvfb_;
  std::string folder_;
  std::vector<std::string> env_;
  TSide process_, inProcess_, djpeg_, magick_, pngProcess_, pngMagick_;
};

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void TScreenBench::Print() const {
  const std::string floor = screen_.DjpegScale ? std::string("djpeg -scale ") + screen_.DjpegScale : "djpeg";
  const double floorMs = djpeg_.Time();
  // At 1080p the floor itself is cheap (DCT scaling), so the pipeline's own goal is the
  // tighter one; the whole process carries Qt's start on top.
  const double inProcessGoal = screen_.DjpegScale ? 1.5 : 1.6;
  std::printf("\n%d x %d screen (Xvfb %s)\n", screen_.Width, screen_.Height, xvfb_.Display().c_str());
  std::printf("  %-36s %9s %9s %10s  %s\n", "", "time ms", "peak MiB", "ratio", "goal");
  std::printf("  %-36s %9.1f %9.1f %9.2fx  <= 2.0x %s; peak <= 70 MiB %s\n", "zorvel, unattended run (process)",
              process_.Time(), process_.Peak(), process_.Time() / floorMs, Verdict(process_.Time() <= 2.0 * floorMs),
              Verdict(process_.Peak() <= 70));
  std::printf("  %-36s %9.1f %9.1f %9.2fx  <= %.1fx %s\n", "zorvel, install in-process", inProcess_.Inner(),
              inProcess_.Peak(), inProcess_.Inner() / floorMs, inProcessGoal,
              Verdict(inProcess_.Inner() <= inProcessGoal * floorMs));
  std::printf("  %-36s %9.1f %9.1f %10s\n", (floor + " (floor)").c_str(), floorMs, djpeg_.Peak(), "1.00x");
  std::printf("  %-36s %9.1f %9.1f %9.2fx  ImageMagick / zorvel process >= 8x %s\n", "ImageMagick convert",
              magick_.Time(), magick_.Peak(), magick_.Time() / process_.Time(),
              Verdict(magick_.Time() >= 8 * process_.Time()));
  std::printf("  the same photo as a PNG\n");
  std::printf("  %-36s %9.1f %9.1f %10s  peak <= 70 MiB %s\n", "zorvel, unattended run (process)", pngProcess_.Time(),
              pngProcess_.Peak(), "", Verdict(pngProcess_.Peak() <= 70));
  std::printf("  %-36s %9.1f %9.1f %9.2fx  ImageMagick / zorvel process\n", "ImageMagick convert", pngMagick_.Time(),
              pngMagick_.Peak(), pngMagick_.Time() / pngProcess_.Time());
}

// The photo and the wallpapers go, whatever way the bench ends.
class TTempFolder {
 public:
  TTempFolder() {
    char pattern[] = "/tmp/zorvel-install-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw TError("Cannot make a temporary folder");
    path_ = pattern;
  }
  ~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string FindProgram(const std::string& self) {
  if (const char* chosen = std::getenv("ZORVEL_BENCH_PROGRAM")) return chosen;
  // build/linux/bench/install_bench beside build/linux/zorvel
  const std::filesystem::path program = std::filesystem::path(self).parent_path().parent_path() / "zorvel";
  if (access(program.c_str(), X_OK) != 0) throw TError("The program is not built: " + program.string());
  return program.string();
}

int RunBench() {
  TTempFolder folder;
  TTools tools;
  tools.Folder = folder.Path();
  tools.Photo = tools.Folder + "/photo.jpg";
  tools.PhotoPng = tools.Folder + "/photo.png";
  tools.Self = std::filesystem::read_symlink("/proc/self/exe").string();
  tools.Program = FindProgram(tools.Self);
  // Debian's real binary first: a "convert" found earlier on PATH may be a script in
  // front of it, whose own start would be counted.
  tools.Convert = FindTool("ZORVEL_BENCH_CONVERT", {"convert-im6.q16", "convert-im7.q16", "magick", "convert"},
                           "ImageMagick's convert");
  tools.Djpeg = FindTool("ZORVEL_BENCH_DJPEG", {"djpeg"}, "djpeg (libjpeg-turbo-progs)");
  tools.Font = FindFont();
  const char* runsText = std::getenv("ZORVEL_BENCH_RUNS");
  const int runs = runsText ? std::max(1, std::atoi(runsText)) : kDefaultRuns;
  WritePhotoJpeg(tools.Photo);
  WritePhotoPng(tools.PhotoPng);

  std::vector<std::unique_ptr<TScreenBench>> screens;
  for (const TScreen& screen : kScreens) screens.push_back(std::make_unique<TScreenBench>(screen, tools));
  // One unmeasured round fills the page cache and the font caches for every side; then
  // the sides take turns run by run, so a busy moment of the machine falls on all alike.
  for (int i = 0; i <= runs; ++i)
    for (auto& screen : screens) screen->Round(i > 0);

  std::printf("install: %d x %d JPEG (q90) stretched to the screen, calendar, BMP, root pixmap; median of %d runs\n",
              kPhotoWidth, kPhotoHeight, runs);
  std::printf("ImageMagick: %s (resize, %d translucent cells, %d texts, BMP)\n", tools.Convert.c_str(), 1 + 7 * 7,
              1 + 7 + 31);
  std::printf("ratio: ours / djpeg (process: wall time; in-process: the install alone); ImageMagick / ours\n");
  for (const auto& screen : screens) screen->Print();
  return 0;
}

}  // namespace
}  // namespace zorvel

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return zorvel::RunChild(argc, argv);
  try {
    return zorvel::RunBench();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "install_bench: %s\n", error.what());
    return 1;
  }
}

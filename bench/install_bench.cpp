// The whole install as the program runs it, from a large photo to the BMP on disk,
// timed and weighed against ImageMagick doing the same job. Each run is a process of its
// own, so that its peak memory is its own: wait4 hands back the child's ru_maxrss.
//
//   install_bench              runs both sides and prints the table
//   install_bench --child ...  one run of our side (used by the bench itself)

// jpeglib.h needs FILE and size_t declared first.
#include <fcntl.h>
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
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "app/InstallCommand.h"
#include "platform/qt/graphics/QtGraphicsPlatform.h"
#include "platform/qt/system/QtLocaleNames.h"
#include "platform/qt/picture/QtPictureLoader.h"
#include "platform/qt/desktop/QtWallpaperFile.h"
#include "render/CalendarStyle.h"
#include "render/Error.h"

extern char** environ;

namespace zorvel {
namespace {

constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000;
constexpr int kScreenWidth = 3840, kScreenHeight = 2160;
constexpr int kRuns = 7;
// December 2007 has six week lines, the most work a month can give.
constexpr TDate kToday{2007, 12, 21};
constexpr const char* kWallpaperName = "MonPapierPeint.bmp";

// ---------------------------------------------------------------- the photo

// Smooth colour fields with fine grain on top: compresses and decodes like a real photo,
// where a flat picture would flatter the decoder.
void FillPhotoRow(std::vector<uint8_t>& row, int y, uint32_t& seed) {
  const double fy = static_cast<double>(y) / kPhotoHeight;
  for (int x = 0; x < kPhotoWidth; ++x) {
    const double fx = static_cast<double>(x) / kPhotoWidth;
    seed = seed * 1664525u + 1013904223u;
    const int grain = static_cast<int>(seed >> 28) - 8;
    const double wave = 40 * std::sin(9 * fx + 5 * fy) + 25 * std::sin(23 * fx * fy);
    const double base[3] = {90 + 120 * fy + wave, 60 + 140 * fx - wave / 2, 200 - 120 * fx * fy + wave / 3};
    for (int c = 0; c < 3; ++c) row[3 * x + c] = static_cast<uint8_t>(std::clamp(base[c] + grain, 0.0, 255.0));
  }
}

void WritePhotoJpeg(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw TError("Cannot create " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = kPhotoWidth;
  info.image_height = kPhotoHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(kPhotoWidth) * 3);
  uint32_t seed = 12345;
  for (int y = 0; y < kPhotoHeight; ++y) {
    FillPhotoRow(row, y, seed);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// ---------------------------------------------------------------- our side, in the child

// The screen and the file as the real desktop has them; the user's wallpaper and desktop
// colour stay untouched.
class TBenchDesktop : public IDesktopServices {
 public:
  explicit TBenchDesktop(std::string folder) : folder_(std::move(folder)) {}
  TSize ScreenSize() override { return {kScreenWidth, kScreenHeight}; }
  TColor GetDesktopColor() override { return RGBColor(70, 136, 136); }
  void SetDesktopColor(TColor) override {}
  std::string WallpaperPath() override { return folder_ + "/" + kWallpaperName; }
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>& bmp) override {
    WriteFileReplacing(path, bmp);
    return path;
  }
  void RecordWallpaper(const std::string&) override {}
  void ApplyWallpaper() override {}

 private:
  std::string folder_;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Prints the time spent inside the pipeline, without the process's start and Qt's.
int RunChild(int argc, char** argv) {
  const bool idle = argc == 3 && std::strcmp(argv[2], "idle") == 0;
  if (!idle && argc != 4) return 2;
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  if (idle) return 0;
  try {
    const auto start = std::chrono::steady_clock::now();
    QtGraphicsPlatform graphics;
    QtLocaleNames names;
    QtPictureLoader loader;
    std::unique_ptr<IPicture> picture = loader.LoadPicture(argv[2]);
    TCalendarStyle style = DefaultCalendarStyle();
    style.Picture = picture.get();
    style.PictureArrangement = paStretch;
    TBenchDesktop desktop(argv[3]);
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

std::string CalendarDrawing(const std::string& font) {
  const int nameW = 96, cell = 28, weeks = 6, titleH = 22;
  const int left = (kScreenWidth - nameW - weeks * cell) / 2, top = kScreenHeight - 10 - titleH - 7 * cell;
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

// Debian's real binary first: a "convert" found earlier on PATH may be a script in
// front of it, whose own start would be counted.
std::optional<std::string> FindConvert() {
  if (const char* chosen = std::getenv("ZORVEL_BENCH_CONVERT")) return std::string(chosen);
  return FindOnPath({"convert-im6.q16", "convert-im7.q16", "magick", "convert"});
}

std::string FindFont() {
  const char* candidates[] = {"/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"};
  for (const char* font : candidates)
    if (access(font, R_OK) == 0) return font;
  return "";
}

// ---------------------------------------------------------------- measuring

struct TRun {
  double WallMs = 0;
  double PeakMiB = 0;
  std::string Output;  // what the child printed
};

// Runs `argv` as a child (posix_spawnp: no shell) with its output into `outputPath`.
TRun Measure(const std::vector<std::string>& args, const std::string& outputPath) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw TError("Cannot start " + args[0] + ": " + std::strerror(failed));
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) throw TError("wait4 failed");
  TRun run;
  run.WallMs = MillisecondsSince(start);
  run.PeakMiB = usage.ru_maxrss / 1024.0;  // Linux counts ru_maxrss in KiB
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw TError(args[0] + " failed, status " + std::to_string(status));
  std::ifstream output(outputPath);
  std::getline(output, run.Output);
  return run;
}

// Each side must leave a full 24-bit BMP of the screen, or its time means nothing.
void CheckWallpaper(const std::string& path, const char* who) {
  const uintmax_t expected = 54 + static_cast<uintmax_t>(kScreenWidth) * 3 * kScreenHeight;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size != expected)
    throw TError(std::string(who) + " wrote " + (error ? "nothing" : std::to_string(size) + " bytes") + " to " + path +
                 ", not a 24-bit " + std::to_string(kScreenWidth) + " x " + std::to_string(kScreenHeight) + " BMP");
  std::filesystem::remove(path);
}

double Median(std::vector<double> values) {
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
};

struct TBench {
  std::string Folder, Photo, Wallpaper, Output, Self, Convert, Font;

  TRun RunOurs() {
    TRun run = Measure({Self, "--child", Photo, Folder}, Output);
    CheckWallpaper(Wallpaper, "install_bench --child");
    return run;
  }
  TRun RunIdle() { return Measure({Self, "--child", "idle"}, Output); }
  TRun RunConvert() {
    const std::string out = Folder + "/convert.bmp";
    TRun run =
        Measure({Convert, Photo, "-resize", std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "!",
                 "-draw", CalendarDrawing(Font), "BMP3:" + out},
                Output);
    CheckWallpaper(out, Convert.c_str());
    return run;
  }
};

void PrintTable(const TBench& bench, const TSide& ours, const TSide& idle, const TSide& convert) {
  std::printf("install pipeline: %d x %d JPEG (q90) stretched to %d x %d, calendar, BMP; median of %d runs\n",
              kPhotoWidth, kPhotoHeight, kScreenWidth, kScreenHeight, kRuns);
  std::printf("ImageMagick: %s (resize, %d translucent cells, %d texts)\n", bench.Convert.c_str(), 1 + 7 * 7,
              1 + 7 + 31);
  std::printf("%-34s %10s %12s\n", "", "time ms", "peak MiB");
  std::printf("%-34s %10.1f %12.1f\n", "zorvel (process)", Median(ours.WallMs), Median(ours.PeakMiB));
  std::printf("%-34s %10.1f %12s\n", "  of which the pipeline in-process", Median(ours.InnerMs), "");
  std::printf("%-34s %10.1f %12.1f\n", "  Qt start alone (no install)", Median(idle.WallMs), Median(idle.PeakMiB));
  std::printf("%-34s %10.1f %12.1f\n", "ImageMagick convert (process)", Median(convert.WallMs),
              Median(convert.PeakMiB));
  std::printf("ratio time %.2f memory %.2f\n", Median(ours.WallMs) / Median(convert.WallMs),
              Median(ours.PeakMiB) / Median(convert.PeakMiB));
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

int RunBench() {
  TTempFolder folder;
  TBench bench;
  bench.Folder = folder.Path();
  bench.Photo = bench.Folder + "/photo.jpg";
  bench.Wallpaper = bench.Folder + "/" + kWallpaperName;
  bench.Output = bench.Folder + "/child-output.txt";
  bench.Self = std::filesystem::read_symlink("/proc/self/exe").string();
  bench.Font = FindFont();
  const std::optional<std::string> convert = FindConvert();
  if (!convert) throw TError("ImageMagick's convert is not installed");
  bench.Convert = *convert;
  WritePhotoJpeg(bench.Photo);

  // One unmeasured round fills the page cache and the font caches for both sides.
  bench.RunOurs();
  bench.RunConvert();
  TSide ours, idle, magick;
  // Interleaved, so a busy moment of the machine falls on both sides alike.
  for (int i = 0; i < kRuns; ++i) {
    ours.Add(bench.RunOurs());
    idle.Add(bench.RunIdle());
    magick.Add(bench.RunConvert());
  }
  PrintTable(bench, ours, idle, magick);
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

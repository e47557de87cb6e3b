#pragma once
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/IoError.h"
#include "tests/desktop/FakePicture.h"
#include "tests/render/FakeGraphics.h"
#include "ui/Form1.h"

namespace zorvel {

// Every service of the main window, faked: each records what it was asked and answers
// what the test set up.

struct TFakeColorDialog : IColorDialog {
  std::deque<std::optional<TColor>> Answers;  // nothing: the user cancels
  std::vector<TColor> OpenedOn;
  bool Execute(TColor& color, TCustomColors&) override {
    OpenedOn.push_back(color);
    std::optional<TColor> answer = Answers.empty() ? std::nullopt : Answers.front();
    if (!Answers.empty()) Answers.pop_front();
    if (answer) color = *answer;
    return answer.has_value();
  }
};

struct TFakeFontDialog : IFontDialog {
  std::deque<std::optional<TFont>> Answers;
  std::vector<TFont> OpenedOn;
  bool Execute(TFont& font) override {
    OpenedOn.push_back(font);
    std::optional<TFont> answer = Answers.empty() ? std::nullopt : Answers.front();
    if (!Answers.empty()) Answers.pop_front();
    if (answer) font = *answer;
    return answer.has_value();
  }
};

struct TFakePictureDialog : IOpenPictureDialog {
  std::optional<std::string> Answer;
  bool Execute(std::string& fileName) override {
    if (Answer) fileName = *Answer;
    return Answer.has_value();
  }
};

// Loads every path except those that do not end in ".bmp". One with "damaged" in its
// name has a good header and bad data, as a damaged JPEG: it fails when read through.
struct TFakePictureLoader : IPictureLoader {
  std::vector<std::string> Loaded;
  std::unique_ptr<IPicture> LoadPicture(const std::string& path) override {
    std::unique_ptr<IPicture> picture = LoadPictureUnchecked(path);
    picture->Check();
    return picture;
  }
  std::unique_ptr<IPicture> LoadPictureUnchecked(const std::string& path) override {
    Loaded.push_back(path);
    if (path.size() < 4 || path.substr(path.size() - 4) != ".bmp") throw TError("Unknown picture file extension");
    auto picture = std::make_unique<TFakePicture>(4, 3);
    picture->FailToDraw = path.find("damaged") != std::string::npos;
    return picture;
  }
};

struct TFakeScreen : IScreenAccess {
  TPoint Cursor;
  std::map<std::pair<int, int>, TColor> Pixels;
  int Ppi = 96;
  int Loaded = 0;
  std::vector<TCursorHandle> Destroyed;
  TCursorHandle Current = nullptr;
  TPoint CursorPos() override { return Cursor; }
  TColor ScreenPixel(int x, int y) override {
    auto it = Pixels.find({x, y});
    return it == Pixels.end() ? kInvalidColor : it->second;
  }
  TCursorHandle LoadPipetteCursor() override {
    return reinterpret_cast<TCursorHandle>(static_cast<intptr_t>(++Loaded));
  }
  void SetCursor(TCursorHandle cursor) override { Current = cursor; }
  void DestroyCursor(TCursorHandle cursor) override { Destroyed.push_back(cursor); }
  int PixelsPerInch() override { return Ppi; }
};

struct TFakeDesktop : IDesktopServices {
  TColor Color = RGBColor(58, 110, 165);
  TSize ScreenSize() override { return {1024, 768}; }
  TColor GetDesktopColor() override { return Color; }
  void SetDesktopColor(TColor color) override { Color = color; }
  std::string WallpaperPath() override { return "wallpaper.bmp"; }
  std::string WriteWallpaperFile(const std::string& path, const std::vector<uint8_t>&) override { return path; }
  void RecordWallpaper(const std::string&) override {}
  void ApplyWallpaper() override {}
};

struct TFakeFiles : IFileAccess {
  std::string Directory = "C:\\Start";
  std::map<std::string, std::string> Files;
  std::vector<std::string> Writes;  // every content written, in order
  int FailWith = 0;                 // an I/O error number for the next writes
  int ReadFailsWith = 0;            // an I/O error number for reading a file that opened
  std::string CurrentDirectory() override { return Directory; }
  std::string JoinPath(const std::string& directory, const std::string& name) override {
    return directory + "\\" + name;
  }
  std::optional<std::string> ReadFileUpTo(const std::string& path, uint64_t sizeLimit) override {
    auto it = Files.find(path);
    if (it == Files.end()) return std::nullopt;
    if (ReadFailsWith) throw TIoError(ReadFailsWith);
    if (it->second.size() > sizeLimit) throw TIoError(kIoFileTooLarge);
    return it->second;
  }
  void ReplaceFile(const std::string& path, const std::string& bytes) override {
    if (FailWith) throw TIoError(FailWith);
    Files[path] = bytes;
    Writes.push_back(bytes);
  }
};

// Short dates as "dd.mm.yyyy", the Russian default.
struct TFakeDates : IDateFormat {
  std::string DateToText(const TDate& date) override {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.Day % 100, date.Month % 100, date.Year % 10000);
    return text;
  }
  std::optional<TDate> TextToDate(const std::string& text) override {
    TDate date;
    char tail = 0;
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    if (std::sscanf(text.c_str() + start, "%2d.%2d.%4d%c", &date.Day, &date.Month, &date.Year, &tail) != 3)
      return std::nullopt;
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month))
      return std::nullopt;
    return date;
  }
};

struct TFakeClock : IClock {
  TDate Date{2007, 12, 21};
  TDate Today() override { return Date; }
};

struct TFakeErrors : IMessageBox {
  std::vector<std::string> Texts;
  void ShowError(const std::string& text, const std::string& caption) override {
    Texts.push_back(text);
    Caption = caption;
  }
  std::string Caption;
};

struct TFakeHost : IWindowHost {
  int Shown = 0;
  int Hidden = 0;
  int Terminated = 0;
  void Show() override { ++Shown; }
  void Hide() override { ++Hidden; }
  void Terminate() override { ++Terminated; }
};

struct TFakeAbout : IAboutWindow {
  int Shown = 0;
  void ShowModal() override { ++Shown; }
};

// Opened on the form's settings; OK hands back `Answer`, Cancel leaves them alone.
struct TFakeCalendarsWindow : ICalendarsWindow {
  std::vector<TCalendarsSettings> OpenedOn;
  bool Confirms = false;
  TCalendarsSettings Answer;
  bool ShowModal(TCalendarsSettings& settings) override {
    OpenedOn.push_back(settings);
    if (Confirms) settings = Answer;
    return Confirms;
  }
};

// The scheduler's registrations by start directory.
struct TFakeSchedule : IDailySchedule {
  std::string Why;       // Unavailable()
  std::string Note;      // what Register returns
  std::string FailWith;  // Register and Unregister throw this when set
  std::map<std::string, bool> Registered;
  int Asked = 0;
  std::string Unavailable() override { return Why; }
  bool IsRegistered(const std::string& directory) override {
    ++Asked;
    return Registered[directory];
  }
  std::string Register(const std::string& directory) override {
    if (!FailWith.empty()) throw TError(FailWith);
    Registered[directory] = true;
    return Note;
  }
  void Unregister(const std::string& directory) override {
    if (!FailWith.empty()) throw TError(FailWith);
    Registered[directory] = false;
  }
};

// One fake of each service and a form built on them. `host` lets a test put the
// lifecycle between the form and the fake window.
struct TFormFixture {
  TFakeColorDialog ColorDialog;
  TFakeFontDialog FontDialog;
  TFakePictureDialog PictureDialog;
  TFakePictureLoader Pictures;
  TFakeScreen Screen;
  TFakeDesktop Desktop;
  TFakeFiles Files;
  TFakeDates Dates;
  TFakeClock Clock;
  TFakeErrors Errors;
  TFakeHost Host;
  TFakeAbout About;
  TFakeCalendarsWindow Calendars;
  TFakeSchedule Schedule;
  std::vector<TCalendarStyle> Installs;
  std::vector<TCalendarChoice> InstalledCalendars;
  TSourceStates InstallStates;  // what each install answers
  bool InstallFails = false;

  std::unique_ptr<TForm1> MakeForm(IWindowHost* host = nullptr) {
    TInstallRunner install = [this](const TCalendarStyle& style, int, const TDate&, const TCalendarChoice& calendars) {
      if (InstallFails) throw TError("Cannot create file \"x\". Access denied");
      // The picture is drawn as the real install draws it, and fails as a damaged one does.
      if (style.Picture != nullptr) {
        fakes::FakeBitmapDevice canvas(8, 6);
        style.Picture->Draw(canvas, {0, 0, 8, 6});
      }
      Installs.push_back(style);
      InstalledCalendars.push_back(calendars);
      return InstallStates;
    };
    return std::make_unique<TForm1>(TForm1Services{ColorDialog, FontDialog, PictureDialog, Pictures, Screen, Desktop,
                                                   Files, Dates, Clock, Errors, host ? *host : Host, About, Calendars,
                                                   Schedule, install});
  }

  const std::string SettingsPath = "C:\\Start\\SaveCalendar.zorv";
};

}  // namespace zorvel

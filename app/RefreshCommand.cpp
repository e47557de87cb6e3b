#include "app/RefreshCommand.h"

#include <exception>

#include "app/CommandLine.h"
#include "ui/Form1.h"

namespace zorvel {
namespace {

// The parts of the window a refresh never opens. Should anything ask them, they answer
// as a user who cancels, and an error box is kept for the one line of the report.
struct TNoDialogs : IColorDialog, IFontDialog, IOpenPictureDialog {
  bool Execute(TColor&, TCustomColors&) override { return false; }
  bool Execute(TFont&) override { return false; }
  bool Execute(std::string&) override { return false; }
};

struct TNoWindow : IWindowHost, IAboutWindow, IMessageBox, IDailySchedule {
  std::string Shown;
  void Show() override {}
  void Hide() override {}
  void Terminate() override {}
  void ShowModal() override {}
  void ShowError(const std::string& text, const std::string&) override {
    if (Shown.empty()) Shown = text;
  }
  std::string Unavailable() override { return "-"; }
  bool IsRegistered(const std::string&) override { return false; }
  std::string Register(const std::string&) override { return {}; }
  void Unregister(const std::string&) override {}
};

// The report is one line, whatever the message holds.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

TRefreshResult RunRefreshCommand(const TRefreshServices& services) {
  TNoDialogs dialogs;
  TNoWindow window;
  TForm1 form(TForm1Services{dialogs, dialogs, dialogs, services.Pictures, services.Screen, services.Desktop,
                             services.Files, services.Dates, services.Clock, window, window, window, window,
                             services.Install});
  try {
    const bool installed = form.RefreshIfDue();
    return {kExitOk, installed, ""};
  } catch (const std::exception& error) {
    return {kExitFailure, false, OneLine(error.what())};
  }
}

}  // namespace zorvel

#pragma once
#include <functional>
#include <string>

#include "desktop/DesktopServices.h"
#include "desktop/Picture.h"
#include "settings/Clock.h"
#include "settings/DateFormat.h"
#include "settings/FileAccess.h"
#include "ui/AboutWindow.h"
#include "ui/CalendarsWindow.h"
#include "ui/DailySchedule.h"
#include "ui/InstallRunner.h"
#include "ui/PreviewWindow.h"
#include "ui/ScreenAccess.h"
#include "ui/WindowHost.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/MessageBox.h"

namespace zorvel {

// Everything the main window reaches outside itself. The platform layer provides the
// services; tests give fakes.
struct TForm1Services {
  IColorDialog& ColorDialog;
  IFontDialog& FontDialog;
  IOpenPictureDialog& PictureDialog;
  IPictureLoader& Pictures;
  IScreenAccess& Screen;
  IDesktopServices& Desktop;  // the desktop colour at start
  IFileAccess& Files;
  IDateFormat& Dates;
  IClock& Clock;
  IMessageBox& Errors;
  IWindowHost& Host;
  IAboutWindow& About;
  ICalendarsWindow& CalendarsWindow;
  IDailySchedule& Schedule;
  TInstallRunner Install;
  // Our own UTF-8 messages as the error box takes its text (system text).
  std::function<std::string(const std::string&)> Utf8ToSystem = [](const std::string& text) { return text; };
  // The preview window; none where the platform has no preview.
  IPreviewWindow* Preview = nullptr;
};

}  // namespace zorvel

/*
 * Turns the arguments into a run mode or a usage error and builds the program's help and version
 * texts. An option must match whole and in the same case. Nothing here prints or exits; the caller
 * acts on the returned mode.
 */
#include "app/CommandLine.h"

#include "app/Version.h"

namespace zorvel {
namespace {

TRunMode ModeOf(const std::string& option) {
  if (option == "--refresh") return TRunMode::Refresh;
  if (option == "--help" || option == "-h") return TRunMode::Help;
  if (option == "--version") return TRunMode::Version;
  // Doubles as the mark of an unknown option, from which ParseCommandLine makes its error.
  return TRunMode::Usage;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  // Counted before the first option is looked at: "--help --version" gives Usage with an error
  // naming "--version", and no help mode.
  if (arguments.size() > 1) return {TRunMode::Usage, "лишний аргумент: " + arguments[1]};
  const TRunMode mode = ModeOf(arguments[0]);
  if (mode == TRunMode::Usage) return {mode, "неизвестный параметр: " + arguments[0]};
  return {mode, ""};
}

std::string HelpText() {
  return "Использование: zorvel [--refresh | --help | --version]\n"
         "Печатает календарь месяца на картинке и делает её обоями рабочего стола.\n"
         "Настройки хранятся в файле SaveCalendar.zorv в папке, из которой программа запущена.\n"
         "\n"
         "  без параметров  открыть окно программы\n"
         "  --refresh       без окна: установить календарь, если последняя установка\n"
         "                  была раньше сегодняшнего дня (так программу запускает\n"
         "                  ежедневное обновление); 0 - успех или установка не нужна,\n"
         "                  1 - ошибка (её текст в стандартном потоке ошибок)\n"
         "  --help          показать эту справку\n"
         "  --version       показать версию\n";
}

std::string VersionText() { return std::string("Зорвель ") + kVersion + "\n"; }

}  // namespace zorvel

/*
 * Parses the arguments into a mode and builds the texts for --help and --version. At most one
 * argument is accepted and it must match an option exactly; otherwise the result is Usage with a
 * message. Nothing is printed here: the caller writes the message and picks the exit status.
 */
#include "app/CommandLine.h"

#include "app/Version.h"

namespace zorvel {
namespace {

// Usage doubles as the answer for an unknown option, and ParseCommandLine then adds the error
// text. When withUnregisterAll is false, --unregister-all ends there too.
TRunMode ModeOf(const std::string& option, bool withUnregisterAll) {
  if (option == "--refresh") return TRunMode::Refresh;
  if (option == "--help" || option == "-h") return TRunMode::Help;
  if (option == "--version") return TRunMode::Version;
  if (withUnregisterAll && option == "--unregister-all") return TRunMode::UnregisterAll;
  return TRunMode::Usage;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool withUnregisterAll) {
  // The default value is Window with an empty error.
  if (arguments.empty()) return {};
  // Checked before the first argument is examined, so "--help --version" is a usage error that
  // names "--version", not a request for help.
  if (arguments.size() > 1) return {TRunMode::Usage, "лишний аргумент: " + arguments[1]};
  const TRunMode mode = ModeOf(arguments[0], withUnregisterAll);
  if (mode == TRunMode::Usage) return {mode, "неизвестный параметр: " + arguments[0]};
  return {mode, ""};
}

std::string HelpText(bool withUnregisterAll) {
  std::string text =
      "Использование: zorvel [--refresh | --help | --version]\n"
      "Печатает календарь месяца на картинке и делает её обоями рабочего стола.\n"
      "Настройки хранятся в файле SaveCalendar.zorv в папке, из которой программа запущена.\n"
      "\n"
      "  без параметров  открыть окно программы\n"
      "  --refresh       без окна: установить календарь, если последняя установка\n"
      "                  была раньше сегодняшнего дня (так программу запускает\n"
      "                  ежедневное обновление); 0 - успех или установка не нужна,\n"
      "                  1 - ошибка (её текст в стандартном потоке ошибок);\n"
      "                  календарь, который не прочитался, называет строка\n"
      "                  в потоке ошибок, а установка идёт без него\n"
      "  --help          показать эту справку\n"
      "  --version       показать версию\n";
  if (withUnregisterAll) {
    text +=
        "  --unregister-all удалить ежедневное обновление этого пользователя для всех\n"
        "                  папок (так программу вызывает её удаление)\n";
  }
  return text;
}

std::string VersionText() { return std::string("Зорвель ") + kVersion + "\n"; }

}  // namespace zorvel

/*
 * Adapts RunInstallCommand to the window's runner, dropping the wallpaper path it returns.
 */
#include "app/InstallBinding.h"

namespace zorvel {

TInstallRunner BindInstallCommand(TInstallContext& context) {
  return [&context](const TCalendarStyle& style, int weekStartCode, const TDate& today) {
    RunInstallCommand(style, weekStartCode, today, context);
  };
}

}  // namespace zorvel

#pragma once
#include "app/InstallCommand.h"
#include "ui/InstallRunner.h"

namespace zorvel {

// The install command as the main window starts it, drawing on the platform's services.
// The context must outlive the runner.
TInstallRunner BindInstallCommand(TInstallContext& context);

}  // namespace zorvel

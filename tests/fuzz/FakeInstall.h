#pragma once
#include "ui/InstallRunner.h"

namespace zorvel {

// The real install command on a fake desktop of 64 x 48 pixels and fake graphics.
TInstallRunner FakeInstallRunner();

}  // namespace zorvel

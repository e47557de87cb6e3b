#include "render/Text.h"

namespace zorvel {

bool SystemTextIsUtf8() { return false; }

}  // namespace zorvel

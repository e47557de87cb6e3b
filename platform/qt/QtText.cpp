#include "render/Text.h"

namespace zorvel {

bool SystemTextIsUtf8() { return true; }

}  // namespace zorvel

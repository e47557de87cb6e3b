#pragma once
#include <string>

namespace zorvel {

// A wallpaper file is written under a temporary name beside its place and then renamed
// over it: its own name, "." and six letters or digits ("MonPapierPeint.bmp.a1B2c3"). An
// install killed part-way (a SIGTERM or TerminateProcess at log-off) leaves one behind.

// Whether `name` (without its folder) is the temporary of one of our wallpaper files,
// "MonPapierPeint….bmp".
bool IsWallpaperTemporaryName(const std::string& name);

// How long a temporary lies untouched before no install can still be writing it: a
// write takes a second or two.
constexpr int kStaleTemporaryMinutes = 10;

}  // namespace zorvel

#pragma once
// The Windows API for this layer, without the A/W macros that would rename our own
// members: IBitmapDevice::DrawText and IFileAccess::ReplaceFile must keep their names
// in every translation unit.
#include <windows.h>

#undef DrawText
#undef ReplaceFile

#pragma once
// The Windows API for this layer, without the A/W macros that would rename our own
// members: IBitmapDevice::DrawText must keep its name in every translation unit.
#include <windows.h>

#undef DrawText

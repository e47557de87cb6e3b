#include "platform/win32/system/Win32Com.h"

#include <objbase.h>

namespace zorvel {

TComApartment::TComApartment() {
  // S_OK and S_FALSE both count once and must be balanced; RPC_E_CHANGED_MODE means the
  // thread already lives in another apartment, which serves us as well.
  mustUninitialize_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

TComApartment::~TComApartment() {
  if (mustUninitialize_) CoUninitialize();
}

}  // namespace zorvel

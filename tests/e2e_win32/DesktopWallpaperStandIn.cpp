// A stand-in for the system's per-monitor wallpaper class, for wine, which has none: an
// in-process COM server that reports the monitors wine itself sees and writes every call
// the program makes to a log (UTF-8, one call a line, fields split by tabs) named by
// ZORVEL_WALLPAPER_LOG. ZORVEL_WALLPAPER_FAIL=SetWallpaper makes that call fail.
//
// Its monitor ids are fixed, one per place in the system's list; their rectangles are the
// system's own (EnumDisplayMonitors), so the program's primary monitor, found by the
// system, is one of them. They are listed in the reverse of the system's order with a
// switched-off monitor among them, as the real class may list them: a program that took
// the first for the primary, or did not skip the switched-off one, shows it here.
#include <windows.h>
// After windows.h, which it needs; only for IDesktopWallpaper.
#include <shobjidl.h>

#include <string>
#include <vector>

namespace {

LONG liveObjects = 0;

std::string Utf8(const wchar_t* text) {
  if (text == nullptr) return "(null)";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string result(size - 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  return result;
}

void Log(const std::string& line) {
  wchar_t path[MAX_PATH];
  if (GetEnvironmentVariableW(L"ZORVEL_WALLPAPER_LOG", path, MAX_PATH) == 0) return;
  HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

bool MustFail(const char* call) {
  char text[256];
  const DWORD size = GetEnvironmentVariableA("ZORVEL_WALLPAPER_FAIL", text, sizeof text);
  return size > 0 && size < sizeof text && std::string(text) == call;
}

struct TMonitor {
  std::wstring Id;
  RECT Area{};
  bool Attached = true;
  bool Primary = false;
};

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    auto& monitors = *reinterpret_cast<std::vector<TMonitor>*>(data);
    monitors.push_back({L"", info.rcMonitor, true, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  return TRUE;
}

// The system's monitors, in its order.
std::vector<TMonitor> SystemMonitors() {
  std::vector<TMonitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

std::wstring MonitorId(int place) {
  return L"\\\\?\\DISPLAY#ZRV00" + std::to_wstring(place) + L"#5&1f0b6e2&0&UID" + std::to_wstring(4352 + place) +
         L"#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";
}

std::vector<TMonitor> ReportedMonitors() {
  const std::vector<TMonitor> system = SystemMonitors();
  std::vector<TMonitor> reported;
  for (size_t k = system.size(); k-- > 0;) {
    reported.push_back(system[k]);
    reported.back().Id = MonitorId(static_cast<int>(k) + 1);
    if (reported.size() == 1) reported.push_back({MonitorId(99), RECT{}, false, false});
  }
  return reported;
}

std::string RectText(const RECT& area) {
  return std::to_string(area.left) + "\t" + std::to_string(area.top) + "\t" + std::to_string(area.right) + "\t" +
         std::to_string(area.bottom);
}

// One COM object of the stand-in's, of one interface: counted while it lives, so the
// run can tell the program released everything it was given, and logged as it comes and
// goes under `name`.
template <class Interface>
class TLoggedObject : public Interface {
 public:
  TLoggedObject(const char* name, REFIID iid) : name_(name), iid_(iid) {
    InterlockedIncrement(&liveObjects);
    Log(std::string("object+\t") + name_);
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, iid_)) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      Log(std::string("object-\t") + name_);
      InterlockedDecrement(&liveObjects);
      delete this;
    }
    return left;
  }

 protected:
  virtual ~TLoggedObject() = default;

 private:
  const char* name_;
  REFIID iid_;
  LONG references_ = 1;
};

class TDesktopWallpaper : public TLoggedObject<IDesktopWallpaper> {
 public:
  TDesktopWallpaper() : TLoggedObject("wallpaper", IID_IDesktopWallpaper), monitors_(ReportedMonitors()) {
    for (const TMonitor& monitor : monitors_)
      Log("monitor\t" + Utf8(monitor.Id.c_str()) + "\t" + RectText(monitor.Area) + "\t" +
          (!monitor.Attached ? "off"
           : monitor.Primary ? "primary"
                             : "other"));
  }

  HRESULT STDMETHODCALLTYPE SetWallpaper(LPCWSTR monitorId, LPCWSTR wallpaper) override {
    Log("SetWallpaper\t" + Utf8(monitorId) + "\t" + Utf8(wallpaper));
    if (MustFail("SetWallpaper")) return E_FAIL;
    if (wallpaper == nullptr) return E_INVALIDARG;
    const TMonitor* monitor = Find(monitorId);
    return monitor != nullptr && monitor->Attached ? S_OK : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE GetMonitorDevicePathCount(UINT* count) override {
    Log("GetMonitorDevicePathCount");
    if (count == nullptr) return E_POINTER;
    *count = static_cast<UINT>(monitors_.size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetMonitorDevicePathAt(UINT index, LPWSTR* monitorId) override {
    Log("GetMonitorDevicePathAt\t" + std::to_string(index));
    if (monitorId == nullptr) return E_POINTER;
    *monitorId = nullptr;
    if (index >= monitors_.size()) return E_INVALIDARG;
    const std::wstring& id = monitors_[index].Id;
    const size_t bytes = (id.size() + 1) * sizeof(wchar_t);
    *monitorId = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (*monitorId == nullptr) return E_OUTOFMEMORY;
    CopyMemory(*monitorId, id.c_str(), bytes);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetMonitorRECT(LPCWSTR monitorId, RECT* area) override {
    Log("GetMonitorRECT\t" + Utf8(monitorId));
    if (area == nullptr) return E_POINTER;
    *area = RECT{};
    const TMonitor* monitor = Find(monitorId);
    if (monitor == nullptr) return E_INVALIDARG;
    if (!monitor->Attached) return S_FALSE;
    *area = monitor->Area;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetPosition(DESKTOP_WALLPAPER_POSITION position) override {
    Log("SetPosition\t" + std::to_string(static_cast<int>(position)));
    return S_OK;
  }

  // The program has no business with the rest.
  HRESULT STDMETHODCALLTYPE GetWallpaper(LPCWSTR, LPWSTR*) override { return Unexpected("GetWallpaper"); }
  HRESULT STDMETHODCALLTYPE SetBackgroundColor(COLORREF) override { return Unexpected("SetBackgroundColor"); }
  HRESULT STDMETHODCALLTYPE GetBackgroundColor(COLORREF*) override { return Unexpected("GetBackgroundColor"); }
  HRESULT STDMETHODCALLTYPE GetPosition(DESKTOP_WALLPAPER_POSITION*) override { return Unexpected("GetPosition"); }
  HRESULT STDMETHODCALLTYPE SetSlideshow(IShellItemArray*) override { return Unexpected("SetSlideshow"); }
  HRESULT STDMETHODCALLTYPE GetSlideshow(IShellItemArray**) override { return Unexpected("GetSlideshow"); }
  HRESULT STDMETHODCALLTYPE SetSlideshowOptions(DESKTOP_SLIDESHOW_OPTIONS, UINT) override {
    return Unexpected("SetSlideshowOptions");
  }
  HRESULT STDMETHODCALLTYPE GetSlideshowOptions(DESKTOP_SLIDESHOW_OPTIONS*, UINT*) override {
    return Unexpected("GetSlideshowOptions");
  }
  HRESULT STDMETHODCALLTYPE AdvanceSlideshow(LPCWSTR, DESKTOP_SLIDESHOW_DIRECTION) override {
    return Unexpected("AdvanceSlideshow");
  }
  HRESULT STDMETHODCALLTYPE GetStatus(DESKTOP_SLIDESHOW_STATE*) override { return Unexpected("GetStatus"); }
  HRESULT STDMETHODCALLTYPE Enable(WINBOOL) override { return Unexpected("Enable"); }

 private:
  virtual ~TDesktopWallpaper() = default;

  const TMonitor* Find(LPCWSTR id) const {
    if (id == nullptr) return nullptr;
    for (const TMonitor& monitor : monitors_)
      if (monitor.Id == id) return &monitor;
    return nullptr;
  }
  static HRESULT Unexpected(const char* call) {
    Log(std::string("unexpected\t") + call);
    return E_NOTIMPL;
  }

  std::vector<TMonitor> monitors_;
};

class TFactory : public TLoggedObject<IClassFactory> {
 public:
  TFactory() : TLoggedObject("factory", IID_IClassFactory) {}
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    TDesktopWallpaper* wallpaper = new TDesktopWallpaper;
    const HRESULT result = wallpaper->QueryInterface(iid, object);
    wallpaper->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualCLSID(clsid, CLSID_DesktopWallpaper)) return CLASS_E_CLASSNOTAVAILABLE;
  TFactory* factory = new TFactory;
  const HRESULT result = factory->QueryInterface(iid, object);
  factory->Release();
  return result;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return liveObjects == 0 ? S_OK : S_FALSE; }

// For rundll32: the monitors as the system lists them, so a run can tell that wine sees
// the X server's outputs before the program is started.
extern "C" void CALLBACK ListMonitors(HWND, HINSTANCE, LPSTR, int) {
  for (const TMonitor& monitor : SystemMonitors())
    Log(std::string("system\t") + RectText(monitor.Area) + "\t" + (monitor.Primary ? "primary" : "other"));
}

#include "platform/win32/system/Win32TaskFolder.h"

#include "base/Error.h"
#include "platform/win32/system/Win32Com.h"
#include "platform/win32/system/Win32ErrorText.h"
#include "platform/win32/system/Win32Strings.h"

// The scheduler's class and interface ids are defined in this file: the system's import
// libraries hold none of them.
#include <initguid.h>
// After <initguid.h>.
#include <taskschd.h>

namespace zorvel {
namespace {

// A BSTR freed when it goes out of scope.
class TBstr {
 public:
  TBstr() = default;
  explicit TBstr(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~TBstr() { SysFreeString(text_); }
  TBstr(const TBstr&) = delete;
  TBstr& operator=(const TBstr&) = delete;
  BSTR Get() const { return text_; }
  BSTR* Receive() {
    SysFreeString(text_);
    text_ = nullptr;
    return &text_;
  }
  std::wstring Text() const { return text_ != nullptr ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

 private:
  BSTR text_ = nullptr;
};

VARIANT Empty() {
  VARIANT value;
  VariantInit(&value);
  return value;
}

void Check(HRESULT result, const char* what) {
  if (FAILED(result)) throw TError(Utf8ToSystem(what) + TaskSchedulerErrorText(result));
}

bool IsNotFound(HRESULT result) {
  return result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || result == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
}

HRESULT CreateService(TComPtr<ITaskService>& service) {
  return CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService, service.ReceiveVoid());
}

}  // namespace

bool Win32TaskFolder::SystemHasScheduler() {
  TComPtr<ITaskService> service;
  return SUCCEEDED(CreateService(service));
}

std::unique_ptr<Win32TaskFolder> Win32TaskFolder::Connect() {
  TComPtr<ITaskService> service;
  if (FAILED(CreateService(service))) return nullptr;
  // Nobody named: the local computer, as the user who runs us.
  Check(service->Connect(Empty(), Empty(), Empty(), Empty()), "Нет связи с планировщиком заданий: ");
  ITaskFolder* folder = nullptr;
  TBstr root(L"\\");
  Check(service->GetFolder(root.Get(), &folder), "Нет папки заданий планировщика: ");
  return std::unique_ptr<Win32TaskFolder>(new Win32TaskFolder(folder));
}

Win32TaskFolder::~Win32TaskFolder() { folder_->Release(); }

bool Win32TaskFolder::Exists(const std::wstring& name) {
  TComPtr<IRegisteredTask> task;
  const HRESULT result = folder_->GetTask(TBstr(name).Get(), task.Receive());
  if (IsNotFound(result)) return false;
  Check(result, "Планировщик заданий не отвечает: ");
  return true;
}

void Win32TaskFolder::Register(const std::wstring& name, const std::wstring& xml) {
  TComPtr<IRegisteredTask> task;
  Check(folder_->RegisterTask(TBstr(name).Get(), TBstr(xml).Get(), TASK_CREATE_OR_UPDATE, Empty(), Empty(),
                              TASK_LOGON_INTERACTIVE_TOKEN, Empty(), task.Receive()),
        "Планировщик заданий не принял ежедневное обновление: ");
}

void Win32TaskFolder::Delete(const std::wstring& name) {
  const HRESULT result = folder_->DeleteTask(TBstr(name).Get(), 0);
  if (!IsNotFound(result)) Check(result, "Планировщик заданий не удалил ежедневное обновление: ");
}

std::vector<std::wstring> Win32TaskFolder::Names() {
  TComPtr<IRegisteredTaskCollection> tasks;
  Check(folder_->GetTasks(TASK_ENUM_HIDDEN, tasks.Receive()), "Планировщик заданий не перечислил задания: ");
  LONG count = 0;
  Check(tasks->get_Count(&count), "Планировщик заданий не перечислил задания: ");
  std::vector<std::wstring> names;
  for (LONG i = 1; i <= count; ++i) {
    VARIANT index = Empty();
    index.vt = VT_I4;
    index.lVal = i;
    TComPtr<IRegisteredTask> task;
    Check(tasks->get_Item(index, task.Receive()), "Планировщик заданий не перечислил задания: ");
    TBstr name;
    Check(task->get_Name(name.Receive()), "Планировщик заданий не перечислил задания: ");
    names.push_back(name.Text());
  }
  return names;
}

std::wstring Win32TaskFolder::Author(const std::wstring& name) {
  TComPtr<IRegisteredTask> task;
  Check(folder_->GetTask(TBstr(name).Get(), task.Receive()), "Планировщик заданий не прочёл задание: ");
  TComPtr<ITaskDefinition> definition;
  Check(task->get_Definition(definition.Receive()), "Планировщик заданий не прочёл задание: ");
  TComPtr<IRegistrationInfo> info;
  Check(definition->get_RegistrationInfo(info.Receive()), "Планировщик заданий не прочёл задание: ");
  TBstr author;
  Check(info->get_Author(author.Receive()), "Планировщик заданий не прочёл задание: ");
  return author.Text();
}

std::wstring Win32TaskFolder::Xml(const std::wstring& name) {
  TComPtr<IRegisteredTask> task;
  Check(folder_->GetTask(TBstr(name).Get(), task.Receive()), "Планировщик заданий не прочёл задание: ");
  TBstr xml;
  Check(task->get_Xml(xml.Receive()), "Планировщик заданий не прочёл задание: ");
  return xml.Text();
}

std::string TaskSchedulerErrorText(long result) {
  // The scheduler's own codes (SCHED_E_...) are worded in its library, not the system's.
  const auto code = static_cast<HRESULT>(result);
  if (!SystemErrorText(static_cast<DWORD>(code)).empty()) return ComErrorText(code);
  return ComErrorText(code, GetModuleHandleW(L"taskschd.dll"));
}

}  // namespace zorvel

/*
 * Wraps the Task Scheduler's COM interfaces so that callers deal in names, XML and plain
 * structures. Connect creates the service, connects it and hands the root folder to the new
 * object, which holds it until destroyed; the instance methods work through that folder. Check
 * turns a failed call into a TError, while a missing task is an ordinary answer for Exists, Read
 * and Delete. Read fills a TStoredTask piece by piece and leaves details it cannot get at their
 * defaults. COM has to be initialised on the thread beforehand.
 */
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
  // The scheduler's methods take BSTRs, which carry their length in front of the text, so a plain
  // wide pointer would not do.
  explicit TBstr(const std::wstring& text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~TBstr() { SysFreeString(text_); }
  TBstr(const TBstr&) = delete;
  TBstr& operator=(const TBstr&) = delete;
  BSTR Get() const { return text_; }
  // A COM getter overwrites the pointer without freeing what it held, so the old text is released
  // first.
  BSTR* Receive() {
    SysFreeString(text_);
    text_ = nullptr;
    return &text_;
  }
  // A null BSTR stands for an empty string in COM, and std::wstring cannot be built from a null
  // pointer.
  std::wstring Text() const { return text_ != nullptr ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

 private:
  BSTR text_ = nullptr;
};

// An empty VARIANT is how an optional argument is left out of the scheduler's calls.
VARIANT Empty() {
  VARIANT value;
  VariantInit(&value);
  return value;
}

void Check(HRESULT result, const char* what) {
  // `what` is a UTF-8 literal while the scheduler's error text is in the ANSI code page, so it is
  // converted before the two are joined.
  if (FAILED(result)) throw TError(Utf8ToSystem(what) + TaskSchedulerErrorText(result));
}

bool IsNotFound(HRESULT result) {
  // These are 0x80070002 and 0x80070003, the Win32 codes wrapped as COM results.
  return result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || result == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
}

constexpr char kReadFailed[] = "Планировщик заданий не прочёл задание: ";

// `text` is a reference and is read only inside, after the getter in the first argument has run,
// so a call may fill and pass the same TBstr in one expression.
std::wstring TextOf(HRESULT result, const TBstr& text) { return SUCCEEDED(result) ? text.Text() : std::wstring(); }

template <class T, class Source>
TComPtr<T> As(Source* source, REFIID id) {
  TComPtr<T> result;
  // The result is not checked: an object without this interface leaves the pointer null, and the
  // caller tests that.
  source->QueryInterface(id, result.ReceiveVoid());
  return result;
}

void ReadExecs(ITaskDefinition* definition, TStoredTask& stored) {
  TComPtr<IActionCollection> actions;
  LONG count = 0;
  if (FAILED(definition->get_Actions(actions.Receive())) || FAILED(actions->get_Count(&count))) return;
  // The scheduler's collections count from 1, so the last index is `count` itself.
  for (LONG i = 1; i <= count; ++i) {
    TComPtr<IAction> action;
    if (FAILED(actions->get_Item(i, action.Receive()))) continue;
    TComPtr<IExecAction> exec = As<IExecAction>(action.Get(), IID_IExecAction);
    if (!exec) {
      // Only the fact is kept, which is enough for the plan comparison to refuse the task.
      stored.OtherActions = true;
      continue;
    }
    TBstr path, arguments, folder;
    // The texts are copied into strings here, before the three BSTRs are freed at the end of the
    // round.
    stored.Execs.push_back({TextOf(exec->get_Path(path.Receive()), path),
                            TextOf(exec->get_Arguments(arguments.Receive()), arguments),
                            TextOf(exec->get_WorkingDirectory(folder.Receive()), folder)});
  }
}

// A property by its name: every scheduler object is dual, and MinGW's header declares
// the interfaces of only some kinds of trigger.
VARIANT Property(IDispatch* object, const wchar_t* name) {
  // Stays empty when the object has no such property or the call fails; TextProperty then gives an
  // empty text and NumberProperty 0. The caller has to clear the returned value.
  VARIANT value = Empty();
  DISPID id = 0;
  // GetIDsOfNames asks for a non-const pointer but only reads the name.
  auto* names = const_cast<LPOLESTR>(name);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  const IID reserved{};  // IID_NULL
  if (SUCCEEDED(object->GetIDsOfNames(reserved, &names, 1, LOCALE_USER_DEFAULT, &id)))
    object->Invoke(id, reserved, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  return value;
}

std::wstring TextProperty(IDispatch* object, const wchar_t* name) {
  VARIANT value = Property(object, name);
  // Copied out before VariantClear, which frees the BSTR inside the value.
  std::wstring text =
      value.vt == VT_BSTR && value.bstrVal != nullptr ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"";
  VariantClear(&value);
  return text;
}

int NumberProperty(IDispatch* object, const wchar_t* name) {
  VARIANT value = Property(object, name);
  // Converted in place, which VariantChangeType allows, so a number held in another variant type
  // is accepted too.
  const bool number = SUCCEEDED(VariantChangeType(&value, &value, 0, VT_I4));
  const int result = number ? value.lVal : 0;
  VariantClear(&value);
  return result;
}

// Asks only for the properties the trigger's kind has. `stored.Type` must already be set; a kind
// not listed keeps its defaults, and TriggerOf turns it down.
void ReadKindOfTrigger(ITrigger* trigger, TStoredTrigger& stored) {
  switch (stored.Type) {
    case TASK_TRIGGER_LOGON:
      stored.UserId = TextProperty(trigger, L"UserId");
      break;
    case TASK_TRIGGER_DAILY:
      stored.DaysInterval = NumberProperty(trigger, L"DaysInterval");
      break;
    case TASK_TRIGGER_SESSION_STATE_CHANGE:
      stored.UserId = TextProperty(trigger, L"UserId");
      stored.StateChange = NumberProperty(trigger, L"StateChange");
      break;
    case TASK_TRIGGER_EVENT:
      stored.Subscription = TextProperty(trigger, L"Subscription");
      break;
    default:
      break;
  }
}

void ReadTriggers(ITaskDefinition* definition, TStoredTask& stored) {
  TComPtr<ITriggerCollection> triggers;
  LONG count = 0;
  if (FAILED(definition->get_Triggers(triggers.Receive())) || FAILED(triggers->get_Count(&count))) return;
  for (LONG i = 1; i <= count; ++i) {
    TComPtr<ITrigger> trigger;
    if (FAILED(triggers->get_Item(i, trigger.Receive()))) continue;
    TStoredTrigger read;
    TASK_TRIGGER_TYPE2 type{};
    if (SUCCEEDED(trigger->get_Type(&type))) read.Type = type;
    VARIANT_BOOL enabled = VARIANT_TRUE;
    // VARIANT_TRUE is -1, not 1, so the flag is compared with VARIANT_FALSE.
    if (SUCCEEDED(trigger->get_Enabled(&enabled))) read.Enabled = enabled != VARIANT_FALSE;
    TBstr start;
    read.StartBoundary = TextOf(trigger->get_StartBoundary(start.Receive()), start);
    ReadKindOfTrigger(trigger.Get(), read);
    stored.Triggers.push_back(read);
  }
}

void ReadSettings(ITaskDefinition* definition, TStoredTask& stored) {
  TComPtr<ITaskSettings> settings;
  if (FAILED(definition->get_Settings(settings.Receive()))) return;
  VARIANT_BOOL available = VARIANT_FALSE;
  // When the setting cannot be read, the structure's own default stands.
  if (SUCCEEDED(settings->get_StartWhenAvailable(&available))) stored.StartWhenAvailable = available != VARIANT_FALSE;
  TBstr limit;
  stored.ExecutionTimeLimit = TextOf(settings->get_ExecutionTimeLimit(limit.Receive()), limit);
}

HRESULT CreateService(TComPtr<ITaskService>& service) {
  // Creating the object needs only the scheduler's library to be registered; the service is first
  // contacted by Connect. SystemHasScheduler can therefore say yes where Connect then throws.
  return CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService, service.ReceiveVoid());
}

}  // namespace

bool Win32TaskFolder::SystemHasScheduler() {
  TComPtr<ITaskService> service;
  return SUCCEEDED(CreateService(service));
}

std::unique_ptr<Win32TaskFolder> Win32TaskFolder::Connect() {
  TComPtr<ITaskService> service;
  // Null means that there is no scheduler at all; one that is there but refuses the connection
  // throws below.
  if (FAILED(CreateService(service))) return nullptr;
  // Nobody named: the local computer, as the user who runs us.
  Check(service->Connect(Empty(), Empty(), Empty(), Empty()), "Нет связи с планировщиком заданий: ");
  ITaskFolder* folder = nullptr;
  TBstr root(L"\\");
  Check(service->GetFolder(root.Get(), &folder), "Нет папки заданий планировщика: ");
  // The reference from GetFolder passes to the new object, whose destructor releases it. The
  // folder stays usable after `service` is gone.
  return std::unique_ptr<Win32TaskFolder>(new Win32TaskFolder(folder));
}

Win32TaskFolder::~Win32TaskFolder() { folder_->Release(); }

bool Win32TaskFolder::Exists(const std::wstring& name) {
  TComPtr<IRegisteredTask> task;
  // The temporary TBstr lives until the end of the full statement, so its pointer holds for the
  // whole call.
  const HRESULT result = folder_->GetTask(TBstr(name).Get(), task.Receive());
  if (IsNotFound(result)) return false;
  Check(result, "Планировщик заданий не отвечает: ");
  return true;
}

void Win32TaskFolder::Register(const std::wstring& name, const std::wstring& xml) {
  TComPtr<IRegisteredTask> task;
  // TASK_CREATE_OR_UPDATE replaces a task of the same name, so registering twice leaves one task.
  // The user comes from the XML's principal, and an interactive token needs no password.
  Check(folder_->RegisterTask(TBstr(name).Get(), TBstr(xml).Get(), TASK_CREATE_OR_UPDATE, Empty(), Empty(),
                              TASK_LOGON_INTERACTIVE_TOKEN, Empty(), task.Receive()),
        "Планировщик заданий не принял ежедневное обновление: ");
}

void Win32TaskFolder::Delete(const std::wstring& name) {
  const HRESULT result = folder_->DeleteTask(TBstr(name).Get(), 0);
  // A task that is already gone counts as deleted, so this can be repeated without an error.
  if (!IsNotFound(result)) Check(result, "Планировщик заданий не удалил ежедневное обновление: ");
}

std::vector<std::wstring> Win32TaskFolder::Names() {
  TComPtr<IRegisteredTaskCollection> tasks;
  // Without this flag hidden tasks would be left out of the list.
  Check(folder_->GetTasks(TASK_ENUM_HIDDEN, tasks.Receive()), "Планировщик заданий не перечислил задания: ");
  LONG count = 0;
  Check(tasks->get_Count(&count), "Планировщик заданий не перечислил задания: ");
  std::vector<std::wstring> names;
  for (LONG i = 1; i <= count; ++i) {
    // This collection takes its index as a VARIANT, unlike those of actions and triggers. A VT_I4
    // owns no memory, so it needs no clearing.
    VARIANT index = Empty();
    index.vt = VT_I4;
    index.lVal = i;
    TComPtr<IRegisteredTask> task;
    Check(tasks->get_Item(index, task.Receive()), "Планировщик заданий не перечислил задания: ");
    TBstr name;
    Check(task->get_Name(name.Receive()), "Планировщик заданий не перечислил задания: ");
    names.push_back(name.Text());
  }
  // The names are copies, so UnregisterAll can delete tasks while it walks the list.
  return names;
}

std::wstring Win32TaskFolder::Author(const std::wstring& name) {
  TComPtr<IRegisteredTask> task;
  // A missing task throws here, where Read would return nothing.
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

// What the store does not keep stays empty: Wine's keeps no actions and no triggers.
std::optional<TStoredTask> Win32TaskFolder::Read(const std::wstring& name) {
  TComPtr<IRegisteredTask> task;
  const HRESULT result = folder_->GetTask(TBstr(name).Get(), task.Receive());
  if (IsNotFound(result)) return std::nullopt;
  Check(result, kReadFailed);
  TComPtr<ITaskDefinition> definition;
  Check(task->get_Definition(definition.Receive()), kReadFailed);
  TStoredTask stored;
  TComPtr<IRegistrationInfo> info;
  TBstr documentation;
  // From here on failures are not thrown: a part that cannot be read stays at its default, and the
  // comparison with the plan works on what is there.
  if (SUCCEEDED(definition->get_RegistrationInfo(info.Receive())))
    stored.Documentation = TextOf(info->get_Documentation(documentation.Receive()), documentation);
  ReadExecs(definition.Get(), stored);
  ReadTriggers(definition.Get(), stored);
  ReadSettings(definition.Get(), stored);
  return stored;
}

std::string TaskSchedulerErrorText(long result) {
  // The scheduler's own codes (SCHED_E_...) are worded in its library, not the system's.
  const auto code = static_cast<HRESULT>(result);
  if (!SystemErrorText(static_cast<DWORD>(code)).empty()) return ComErrorText(code);
  // GetModuleHandleW only finds a library that is already loaded. If it is not, the handle is
  // null, the system is asked once more and the bare hexadecimal code comes back.
  return ComErrorText(code, GetModuleHandleW(L"taskschd.dll"));
}

}  // namespace zorvel

/*
 * Writes one string value under the current user's registry branch, opening or creating the key
 * and its subkey on the way and closing both handles at the end.
 */
#include "platform/win32/system/Win32Registry.h"

#include "base/Error.h"
#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32ErrorText.h"

namespace zorvel {
namespace {

class TRegistryKey {
 public:
  // `name` is relative to the parent, so `fullName` is passed along for the error message. When
  // this throws, the destructor does not run and no null handle is closed.
  TRegistryKey(HKEY parent, const std::string& name, REGSAM access, const std::string& fullName) {
    const LONG status =
        RegCreateKeyExA(parent, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key_, nullptr);
    if (status != ERROR_SUCCESS) {
      throw TError("Failed to create key " + fullName + ". " + SystemErrorText(static_cast<DWORD>(status)));
    }
  }
  ~TRegistryKey() { RegCloseKey(key_); }
  TRegistryKey(const TRegistryKey&) = delete;
  TRegistryKey& operator=(const TRegistryKey&) = delete;
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

void WriteUserRegistryString(const std::string& key, const std::string& subkey, const std::string& name,
                             const std::string& value) {
  const TRegistryKey parent(HKEY_CURRENT_USER, key, KEY_CREATE_SUB_KEY, key);
  // Opened relative to `parent`, which therefore has to be open first; each handle asks only for
  // the right its one use needs.
  const TRegistryKey child(parent.Get(), subkey, KEY_SET_VALUE, key + "\\" + subkey);
  // The size of a REG_SZ value includes the closing null: "abc" is written as 4 bytes.
  const LONG status = RegSetValueExA(child.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>(value.size() + 1));
  if (status != ERROR_SUCCESS) {
    throw TError("Failed to set data for '" + name + "'. " + SystemErrorText(static_cast<DWORD>(status)));
  }
}

}  // namespace zorvel

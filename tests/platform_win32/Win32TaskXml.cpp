/*
 * Turns an XML text into a map from element path to the texts found there, using the system's
 * XmlLite reader. The text is copied into a memory stream, the reader pulls nodes from it, and a
 * stack of open element names gives the path of each text. A reader or stream that cannot be had,
 * or a parse error, gives an empty map.
 */
#include "tests/platform_win32/Win32TaskXml.h"

#include "platform/win32/system/Win32Com.h"

// The reader's interface id is defined here: no import library holds it.
#include <initguid.h>
// After <initguid.h>.
#include <xmllite.h>

namespace zorvel {
namespace {

using TCreateReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// The reader, from the system's library (MinGW has no import library for it).
TComPtr<IXmlReader> CreateReader() {
  TComPtr<IXmlReader> reader;
  const HMODULE library = LoadLibraryW(L"xmllite.dll");
  if (library == nullptr) return reader;
  const auto create =
      reinterpret_cast<TCreateReader>(reinterpret_cast<void*>(GetProcAddress(library, "CreateXmlReader")));
  if (create != nullptr) create(IID_IXmlReader, reader.ReceiveVoid(), nullptr);
  return reader;
}

// The UTF-16 text with its byte-order mark, as the declaration says.
TComPtr<IStream> StreamOf(const std::wstring& xml) {
  const std::wstring marked = L"\xFEFF" + xml;
  const size_t bytes = marked.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(memory), marked.data(), bytes);
  GlobalUnlock(memory);
  TComPtr<IStream> stream;
  // TRUE hands the memory block to the stream, which frees it on its last release, so it is not
  // freed here.
  CreateStreamOnHGlobal(memory, TRUE, stream.Receive());
  return stream;
}

}  // namespace

std::map<std::wstring, std::vector<std::wstring>> XmlTextsByPath(const std::wstring& xml) {
  std::map<std::wstring, std::vector<std::wstring>> texts;
  TComPtr<IXmlReader> reader = CreateReader();
  TComPtr<IStream> stream = StreamOf(xml);
  if (!reader || !stream || FAILED(reader->SetInput(stream.Get()))) return {};
  std::vector<std::wstring> path;
  auto joined = [&path] {
    std::wstring result;
    for (const std::wstring& part : path) result += (result.empty() ? L"" : L"/") + part;
    return result;
  };
  XmlNodeType type;
  HRESULT result;
  while ((result = reader->Read(&type)) == S_OK) {
    const WCHAR* value = nullptr;
    if (type == XmlNodeType_Element) {
      reader->GetLocalName(&value, nullptr);
      // An empty element such as <a/> is reported without an end element. Pushing it would leave
      // its name on the path of everything after it.
      if (!reader->IsEmptyElement()) path.push_back(value);
    } else if (type == XmlNodeType_EndElement) {
      path.pop_back();
    } else if (type == XmlNodeType_Text) {
      reader->GetValue(&value, nullptr);
      // Repeated elements share one path, so their texts collect under one key in document order.
      texts[joined()].push_back(value);
    }
  }
  // S_FALSE is the normal end of the input. Any other code is an error, and the texts read before
  // it are dropped.
  return result == S_FALSE ? texts : std::map<std::wstring, std::vector<std::wstring>>{};
}

}  // namespace zorvel

#pragma once
#include <map>
#include <string>
#include <vector>

namespace zorvel {

// The texts of an XML document by element path ("Task/Triggers/LogonTrigger/UserId"),
// read with the system's own XML reader (XmlLite); empty when the text is no XML.
std::map<std::wstring, std::vector<std::wstring>> XmlTextsByPath(const std::wstring& xml);

}  // namespace zorvel

#pragma once
#include <string>

namespace zorvel {

// Sets a string value in HKEY_CURRENT_USER\<key>\<subkey>, creating both keys when they
// are missing. Throws TError naming the key or value and the system's reason.
void WriteUserRegistryString(const std::string& key, const std::string& subkey, const std::string& name,
                             const std::string& value);

}  // namespace zorvel

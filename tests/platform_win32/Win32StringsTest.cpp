#include <gtest/gtest.h>

#include "platform/win32/system/Win32Strings.h"

namespace zorvel {
namespace {

TEST(Win32Strings, Utf8AndWideRoundTrip) {
  for (const std::string text : {"", "abc", "Зорвель", "О программе", "a\xc3\xa9z"}) {
    EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text) << text;
  }
  EXPECT_EQ(Utf8ToWide("Зорвель").size(), 7u);
}

// The tests run with a Russian locale, so the ANSI code page is 1251.
TEST(Win32Strings, SystemTextIsTheAnsiCodePage) {
  EXPECT_EQ(Utf8ToSystem("декабрь"), "\xe4\xe5\xea\xe0\xe1\xf0\xfc");
  EXPECT_EQ(SystemToUtf8("\xe4\xe5\xea\xe0\xe1\xf0\xfc"), "декабрь");
  EXPECT_EQ(SystemToUtf8("Times New Roman"), "Times New Roman");
}

}  // namespace
}  // namespace zorvel

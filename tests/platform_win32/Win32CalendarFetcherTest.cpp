#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/win32/system/Win32Api.h"
#include "platform/win32/system/Win32CalendarFetcher.h"
#include "tests/calendars/CalendarFetcherTest.h"

// clang-format off
#include <wincrypt.h>
// clang-format on

namespace zorvel {
namespace {

constexpr char kTrustArgument[] = "--trust-test-ca";

std::vector<BYTE> DerOf(const std::string& pem) {
  DWORD size = 0;
  if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr)) return {};
  std::vector<BYTE> der(size);
  if (!CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr)) return {};
  return der;
}

// The user's own root store (its registry part, which a delete reaches), where the system
// looks for roots. Windows would ask the user before adding one; wine, where the tests run,
// does not.
HCERTSTORE OpenUserRoots() {
  return CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
}

int AddTestCa() {
  const char* pem = std::getenv("ZORVEL_TEST_CA_PEM");
  const std::vector<BYTE> der = DerOf(pem ? pem : "");
  const HCERTSTORE roots = OpenUserRoots();
  if (der.empty() || roots == nullptr) return 1;
  const bool added = CertAddEncodedCertificateToStore(
      roots, X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()), CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
  CertCloseStore(roots, 0);
  return added ? 0 : 1;
}

}  // namespace

std::unique_ptr<ICalendarFetcher> MakeTestFetcher() { return std::make_unique<Win32CalendarFetcher>(); }

// Wine's chain engine reads the root stores once, when a process first opens one: the root
// is added by a child of this test, before this process builds any chain.
bool TrustTestCa(const std::string&) {
  wchar_t self[MAX_PATH];
  if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return false;
  std::wstring command =
      L"\"" + std::wstring(self) + L"\" " + std::wstring(kTrustArgument, kTrustArgument + sizeof kTrustArgument - 1);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  DWORD status = 1;
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status == 0;
}

// The prefix outlives the test; a root whose key is gone must not stay in it.
void ForgetTestCa() {
  const char* pem = std::getenv("ZORVEL_TEST_CA_PEM");
  const std::vector<BYTE> der = DerOf(pem ? pem : "");
  const HCERTSTORE roots = OpenUserRoots();
  if (der.empty() || roots == nullptr) return;
  PCCERT_CONTEXT ca = CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()));
  PCCERT_CONTEXT found =
      ca ? CertFindCertificateInStore(roots, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, ca, nullptr) : nullptr;
  if (found != nullptr) CertDeleteCertificateFromStore(found);
  if (ca != nullptr) CertFreeCertificateContext(ca);
  CertCloseStore(roots, 0);
}

}  // namespace zorvel

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == zorvel::kTrustArgument) return zorvel::AddTestCa();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

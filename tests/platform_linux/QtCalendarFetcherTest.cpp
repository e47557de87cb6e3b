#include <QSslCertificate>
#include <QSslConfiguration>

#include "platform/linux/system/QtCalendarFetcher.h"
#include "tests/calendars/CalendarFetcherTest.h"

namespace zorvel {

std::unique_ptr<ICalendarFetcher> MakeTestFetcher() { return std::make_unique<QtCalendarFetcher>(); }

// Qt's default configuration is what every request starts from; the product never sets its
// own, so the test CA added here reaches the fetcher as a root of the system's would.
bool TrustTestCa(const std::string& pem) {
  const QList<QSslCertificate> ca = QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
  if (ca.isEmpty()) return false;
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificates(ca);
  QSslConfiguration::setDefaultConfiguration(configuration);
  return true;
}

void ForgetTestCa() {}

}  // namespace zorvel

/*
 * Fetches an address over HTTP in hops, each a blocking call built on a local event loop. Fetch
 * lends one network manager to FetchFollowingRedirects, which calls FetchHop with a request and a
 * deadline. FetchHop wires the reply's signals and a timer to a TReplyReader, which gathers the
 * body and aborts the transfer once a bound is passed. When the loop ends, the reader turns what
 * it holds into a result or the address of the next hop.
 */
#include "platform/linux/system/QtCalendarFetcher.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "calendars/FetchRedirects.h"

namespace zorvel {
namespace {

// Qt reads in pieces of this much at most, so a large body never sits in Qt's buffer whole.
constexpr qint64 kReadPiece = 256 * 1024;

// Per manager, not process-wide: nothing else in the program changes how Qt picks proxies.
class TSystemProxies : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

TFetchResult Failure(std::string reason) {
  TFetchResult result;
  result.Kind = TFetchResult::TKind::Failed;
  result.Error = std::move(reason);
  return result;
}

// Redirects are followed by FetchFollowingRedirects: Qt 6.4's own following ends some
// redirects on a kept-alive connection with a status of 100 and no body.
QNetworkRequest MakeRequest(const QUrl& url, const TFetchRequest& request, int milliseconds) {
  QNetworkRequest result(url);
  result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // This timeout measures silence and starts again whenever bytes move, so a slow trickle would
  // outlast it; the timer in FetchHop bounds the whole hop.
  result.setTransferTimeout(milliseconds);
  result.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  // The validators saved from an earlier answer let the server reply 304 without a body.
  if (!request.ETag.empty()) result.setRawHeader("If-None-Match", QByteArray::fromStdString(request.ETag));
  if (!request.LastModified.empty()) {
    result.setRawHeader("If-Modified-Since", QByteArray::fromStdString(request.LastModified));
  }
  return result;
}

// One reply, read as it comes and cut at the first bound it passes.
class TReplyReader {
 public:
  explicit TReplyReader(QNetworkReply& reply) : reply_(reply) {}

  // Refuses a body by its declared length before it is read. A reply that declares none, or too
  // little, is still caught by the count in Read.
  void CheckLength() {
    const QVariant length = reply_.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toULongLong() > kFetchMaxBody) Stop(FetchTooBigText());
  }

  void Read() {
    if (!reason_.empty()) return;
    // Asks for one byte more than the limit allows: a body of exactly kFetchMaxBody bytes passes,
    // while one further byte shows that it is too big.
    const QByteArray piece = reply_.read(static_cast<qint64>(kFetchMaxBody + 1 - body_.size()));
    body_.append(piece.constData(), static_cast<std::size_t>(piece.size()));
    if (body_.size() > kFetchMaxBody) Stop(FetchTooBigText());
  }

  // With no status yet, the server has not answered at all; with one, the answer began but did not
  // end in time.
  void PassDeadline() { Stop(Status() == 0 ? FetchNoAnswerText() : FetchUnfinishedText()); }

  THopAnswer Answer() {
    // Comes first because the abort in Stop leaves an error on the reply that would hide the real
    // reason.
    if (!reason_.empty()) return {Failure(reason_), {}};
    const int status = Status();
    const QByteArray location = reply_.rawHeader("Location");
    if (IsRedirectStatus(status) && !location.isEmpty()) {
      // Location may be relative: "b.ics" replaces the last path segment of this reply's own
      // address.
      return {{}, reply_.url().resolved(QUrl::fromEncoded(location)).toString(QUrl::FullyEncoded).toStdString()};
    }
    if (status == 304) return {Validated(TFetchResult::TKind::NotModified), {}};
    // The status arrives before the body, so a transfer that broke off can also carry a 200; the
    // error check keeps its partial body from passing as fetched.
    if (status >= 200 && status < 300 && reply_.error() == QNetworkReply::NoError) {
      TFetchResult result = Validated(TFetchResult::TKind::Fetched);
      result.Body = std::move(body_);
      return {std::move(result), {}};
    }
    return {Failure(status != 0 ? FetchStatusText(status) : NetworkErrorText()), {}};
  }

 private:
  // Gives 0 while no status line has arrived, since an unset attribute converts to 0.
  int Status() const { return reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

  void Stop(std::string reason) {
    // The first reason wins, and it is set before the abort, which can raise signals that lead
    // back into this reader; Read then does nothing.
    if (reason_.empty()) reason_ = std::move(reason);
    reply_.abort();
  }

  TFetchResult Validated(TFetchResult::TKind kind) const {
    TFetchResult result;
    result.Kind = kind;
    result.ETag = reply_.rawHeader("ETag").toStdString();
    result.LastModified = reply_.rawHeader("Last-Modified").toStdString();
    return result;
  }

  std::string NetworkErrorText() const {
    switch (reply_.error()) {
      case QNetworkReply::ConnectionRefusedError:
        return FetchRefusedText();
      case QNetworkReply::HostNotFoundError:
        return FetchHostUnknownText();
      case QNetworkReply::TimeoutError:
      case QNetworkReply::OperationCanceledError:  // the transfer timeout
        return FetchNoAnswerText();
      case QNetworkReply::SslHandshakeFailedError:
        return FetchCertificateText();
      default:
        return "Ошибка сети: " + reply_.errorString().toStdString();
    }
  }

  QNetworkReply& reply_;
  std::string body_;
  std::string reason_;
};

THopAnswer FetchHop(QNetworkAccessManager& manager, const TFetchRequest& request, TFetchClock::time_point deadline) {
  const QUrl url(QString::fromStdString(request.Url), QUrl::StrictMode);
  // An address without a scheme and host parses as a relative one, so validity alone is not
  // enough.
  if (!url.isValid() || url.host().isEmpty()) return {Failure(FetchBadAddressText()), {}};
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TFetchClock::now());
  // Never 0, even when the deadline has passed: Qt takes a transfer timeout of 0 as none.
  const int milliseconds = std::max(1, static_cast<int>(left.count()));
  // Owned here rather than by the manager's lifetime, so each hop's reply is gone before the next
  // begins.
  const std::unique_ptr<QNetworkReply> reply(manager.get(MakeRequest(url, request, milliseconds)));
  reply->setReadBufferSize(kReadPiece);
  TReplyReader reader(*reply);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&reader] { reader.PassDeadline(); });
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&reader] { reader.CheckLength(); });
  QObject::connect(reply.get(), &QNetworkReply::readyRead, [&reader] { reader.Read(); });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(milliseconds);
  // A reply that has already finished will not signal again, and the loop would then have nothing
  // to end it.
  if (!reply->isFinished()) loop.exec();
  // Collects what is still buffered when the reply finishes; after a stop it adds nothing.
  reader.Read();
  return reader.Answer();
}

}  // namespace

TFetchResult QtCalendarFetcher::Fetch(const TFetchRequest& request) {
  QNetworkAccessManager manager;
  // The manager takes ownership of the factory and deletes it.
  manager.setProxyFactory(new TSystemProxies);
  return FetchFollowingRedirects(request, [&manager](const TFetchRequest& hop, TFetchClock::time_point deadline) {
    return FetchHop(manager, hop, deadline);
  });
}

}  // namespace zorvel

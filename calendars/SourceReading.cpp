/*
 * Reads each chosen source into a calendar, a last-read time and an error text. A location that is
 * an address goes through a subscription: kept copy and validators first, then a conditional
 * fetch, then the kept copy again if the fetch gave no calendar. Other locations are read as files
 * and keep no copy. Exceptions become error texts on the way, so one source's failure leaves the
 * next to be read.
 */
#include "calendars/SourceReading.h"

#include <exception>

#include "calendars/KeptCopy.h"
#include "settings/IoError.h"

namespace zorvel {
namespace {

// A file's text, or the reason in Russian why there is none.
std::string ReadText(IFileAccess& files, const std::string& path) {
  std::optional<std::string> text;
  try {
    text = files.ReadFileUpTo(path, kCalendarTextLimit);
  } catch (const TIoError& error) {
    if (error.Code() == kIoFileTooLarge) throw TError("Файл больше 16 МиБ");
    throw TError(std::string("Файл не читается: ") + error.what());
  }
  if (!text) throw TError("Файл не найден или не открывается");
  return *text;
}

class TSubscription {
 public:
  TSubscription(const TSourceAccess& access, const std::string& location)
      : access_(access), address_(FetchAddress(location)) {
    const TKeptCopyNames names = KeptCopyNames(address_);
    textPath_ = access.Files.JoinPath(access.KeptFolder, names.Text);
    validatorsPath_ = access.Files.JoinPath(access.KeptFolder, names.Validators);
  }

  // The order matters: the fetch needs the kept validators, and the kept text serves only when no
  // fresh calendar came. A calendar and an error can come back together, as when the fetch fails
  // and the kept copy is used.
  TSourceReading Read() {
    TSourceReading reading;
    LoadKept();
    reading.State.LastRead = validators_.LastRead;
    if (access_.Fetcher != nullptr) Fetch(reading);
    if (!reading.Calendar && keptText_) UseKept(reading);
    if (!reading.Calendar && reading.State.Error.empty()) reading.State.Error = "Календарь ещё не загружен";
    return reading;
  }

 private:
  void LoadKept() {
    try {
      keptText_ = access_.Files.ReadFileUpTo(textPath_, kCalendarTextLimit);
      if (std::optional<std::string> v = access_.Files.ReadFileUpTo(validatorsPath_, kSettingsFileSizeLimit))
        validators_ = ReadKeptValidators(*v);
    } catch (const std::exception&) {
      // A kept copy that cannot be read is as good as none: the fetch brings a new one.
      keptText_.reset();
      validators_ = {};
    }
    // Validators sent without the text would invite a "not modified" answer with no copy to use.
    if (!keptText_) validators_ = {};
  }

  void Fetch(TSourceReading& reading) {
    const TFetchResult result = access_.Fetcher->Fetch({address_, validators_.ETag, validators_.LastModified});
    if (result.Kind == TFetchResult::TKind::Failed) {
      reading.State.Error = result.Error.empty() ? "Календарь не загрузился" : result.Error;
      return;
    }
    if (result.Kind == TFetchResult::TKind::NotModified) {
      if (!keptText_) {
        reading.State.Error = "Сервер ответил «не изменился», а сохранённой копии нет";
        return;
      }
      // Only the read time changes here: the ETag and Last-Modified stay, the null body leaves the
      // text file alone, and Read then parses the kept text.
      validators_.LastRead = access_.Now;
      reading.State.LastRead = access_.Now;
      Keep(nullptr, reading);
      return;
    }
    // Parsed before anything is stored: a body that is no calendar, such as a login page, leaves
    // the kept text and validators untouched for Read to fall back on.
    try {
      reading.Calendar = ReadIcsCalendar(result.Body);
    } catch (const std::exception& error) {
      reading.State.Error = std::string("Загружен не календарь: ") + error.what();
      return;
    }
    validators_ = {result.ETag, result.LastModified, access_.Now};
    reading.State.LastRead = access_.Now;
    Keep(&result.Body, reading);
  }

  // The copy is replaced whole, then its validators: a copy without them is only fetched
  // again in full.
  void Keep(const std::string* body, TSourceReading& reading) {
    try {
      if (body != nullptr) access_.Files.ReplaceFile(textPath_, *body);
      access_.Files.ReplaceFile(validatorsPath_, WriteKeptValidators(validators_));
    } catch (const std::exception& error) {
      // A failed save adds an error but takes nothing away: a calendar already parsed stays in the
      // reading.
      reading.State.Error = std::string("Копия календаря не сохранилась: ") + error.what();
    }
  }

  void UseKept(TSourceReading& reading) {
    try {
      reading.Calendar = ReadIcsCalendar(*keptText_);
    } catch (const std::exception& error) {
      if (reading.State.Error.empty()) reading.State.Error = std::string("Сохранённая копия: ") + error.what();
    }
  }

  const TSourceAccess& access_;
  std::string address_;
  std::string textPath_;
  std::string validatorsPath_;
  std::optional<std::string> keptText_;
  TKeptValidators validators_;
};

TSourceReading ReadFileSource(const TSourceAccess& access, const std::string& path) {
  TSourceReading reading;
  try {
    reading.Calendar = ReadIcsCalendar(ReadText(access.Files, path));
    reading.State.LastRead = access.Now;
  } catch (const std::exception& error) {
    reading.State.Error = error.what();
  }
  return reading;
}

// Catches what Read and the constructor let through, such as an exception from the fetcher itself.
TSourceReading ReadOneSource(const TSourceAccess& access, const TCalendarSource& source) {
  try {
    if (IsCalendarAddress(source.Location)) return TSubscription(access, source.Location).Read();
    return ReadFileSource(access, source.Location);
  } catch (const std::exception& error) {
    TSourceReading reading;
    reading.State.Error = error.what();
    return reading;
  }
}

}  // namespace

std::vector<TSourceReading> ReadSources(const TCalendarChoice& choice, const TSourceAccess& access) {
  std::vector<TSourceReading> readings;
  for (const TCalendarSource& source : choice.Sources) readings.push_back(ReadOneSource(access, source));
  return readings;
}

// The pointers lead into `readings`, which must outlive them and stay unchanged meanwhile. A
// source without a calendar gets null rather than being left out, so indexes still match
// choice.Sources.
std::vector<const TIcsCalendar*> ReadCalendars(const std::vector<TSourceReading>& readings) {
  std::vector<const TIcsCalendar*> calendars;
  for (const TSourceReading& reading : readings) calendars.push_back(reading.Calendar ? &*reading.Calendar : nullptr);
  return calendars;
}

}  // namespace zorvel

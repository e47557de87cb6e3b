/*
 * Turns the empty result of TextToDate into a TError that quotes the text.
 */
#include "settings/DateFormat.h"

#include "render/Error.h"

namespace zorvel {

TDate ParseShortDate(IDateFormat& format, const std::string& text) {
  std::optional<TDate> date = format.TextToDate(text);
  if (!date) throw TError("'" + text + "' is not a valid date");
  return *date;
}

}  // namespace zorvel

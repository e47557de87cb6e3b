/*
 * Lists the font families on another thread from construction on; destruction blocks until that
 * ends.
 */
#include "platform/qt/graphics/QtFontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

namespace zorvel {

TFontDatabaseWarmUp::TFontDatabaseWarmUp() : done_(std::async(std::launch::async, [] { QFontDatabase::families(); })) {}

TFontDatabaseWarmUp::~TFontDatabaseWarmUp() { done_.wait(); }

}  // namespace zorvel

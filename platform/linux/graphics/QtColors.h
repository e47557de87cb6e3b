#pragma once
#include <QColor>

#include "render/Color.h"

namespace zorvel {

// System colours come from the application's palette, the Linux desktop's colour scheme;
// plain colours pass through unchanged.
TColor ResolveQtColor(TColor color);

QColor ToQColor(TColor color);           // resolves system colours first
TColor FromQColor(const QColor& color);  // always a plain colour

}  // namespace zorvel

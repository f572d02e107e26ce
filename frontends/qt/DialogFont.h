// The fonts a form's dialog may use, widest first.
#pragma once

#include <QFont>
#include <vector>

namespace kelvarin::qt {

// The point size the twips layouts were designed for.
inline constexpr double kDesignPointSize = 8.0;

// The application font's family at the design size, then narrower and smaller variants of it:
// a form's layout is fixed in twips, so its captions fit only a font about as wide as the one
// it was designed with, and fonts differ between machines. The renderer takes the first in
// which every caption fits.
std::vector<QFont> dialogFontCandidates(const QFont& base);

}  // namespace kelvarin::qt

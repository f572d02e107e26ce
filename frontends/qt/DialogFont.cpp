// Narrower before smaller: a condensed face keeps the text as tall as designed.
#include "frontends/qt/DialogFont.h"

#include <array>
#include <utility>

namespace kelvarin::qt {

std::vector<QFont> dialogFontCandidates(const QFont& base) {
    constexpr std::array<std::pair<double, int>, 6> kChoices{{
        {kDesignPointSize, QFont::Unstretched},
        {kDesignPointSize, 90},
        {kDesignPointSize, QFont::SemiCondensed},
        {7.5, QFont::SemiCondensed},
        {7.0, QFont::SemiCondensed},
        {7.0, QFont::Condensed},
    }};
    std::vector<QFont> fonts;
    for (const auto& [points, stretch] : kChoices) {
        QFont font = base;
        font.setPointSizeF(points);
        font.setStretch(stretch);
        fonts.push_back(font);
    }
    return fonts;
}

}  // namespace kelvarin::qt

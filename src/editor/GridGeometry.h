// The designed geometry of the editor's two grids, in twips: the column widths, and the
// placement tables measured on them (column edges and row tops in form coordinates, index 1 to 5
// for the first visible column or row and the ones after it).
#pragma once

#include <array>
#include <cstdint>

namespace kelvarin {

inline constexpr std::array<int32_t, 5> gParamGridWidths = {500, 2340, 1400, 1400, 1400};
inline constexpr std::array<int16_t, 6> gParamColEdges = {0, 3425, 5765, 7160, 8555, 9735};
inline constexpr std::array<int16_t, 6> gParamRowTops = {0, 3150, 3400, 3650, 3900, 4150};

inline constexpr std::array<int32_t, 5> gPropGridWidths = {500, 1500, 1400, 1900, 4000};
inline constexpr std::array<int16_t, 6> gPropColEdges = {0, 3425, 4910, 6335, 8210, 12235};
inline constexpr std::array<int16_t, 6> gPropRowTops = {0, 5300, 5550, 5800, 6050, 6300};

}  // namespace kelvarin

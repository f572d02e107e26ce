// The R environment: reserved words for the naming rules and the local R include folder.
#pragma once

namespace kelvarin {

// Sets gRReservedWords, gsRIncludeCandidate, gsRIncludeDir and clears gbRIncludeWarned.
// The include folder comes from HKLM\SOFTWARE\R-core\R, value "InstallPath" (REG_SZ only).
// Never reports anything: any failure leaves the include globals empty, and the reserved
// words are in place by then. Every opened key is closed again.
void InitREnvironment();

}  // namespace kelvarin

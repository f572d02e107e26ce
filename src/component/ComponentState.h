// The component's per-thread state: the stored host dictionary and the help file state.
#pragma once

#include <memory>

#include "automation/HostDictionary.h"
#include "automation/Text.h"

namespace kelvarin {

// The dictionary of the current or last DisplayDialog / LoadPDS call; null until the first.
const std::shared_ptr<HostDictionary>& goSD();
// Takes a counted reference; the previous dictionary is released.
void goSD(std::shared_ptr<HostDictionary> oSD);

// Full path of the help file, as SetHelpFile last built it.
const Text& gsHelpFile();
void gsHelpFile(Text sHelpFile);
// Whether gsHelpFile named an existing file when it was set; false at start and after every
// creation of the entry object.
bool gbHelpAvailable();
void gbHelpAvailable(bool bAvailable);

// What every creation of the entry object does: InitGlobals (the model's tables, R information
// and locale), then clears gbHelpAvailable, so help needs a new SetHelpFile.
void InitComponentGlobals();

}  // namespace kelvarin

// Fills this thread's model state: the user's locale, every table and the R information.
#pragma once

namespace kelvarin {

// Reads the user's locale once (en-US when no locale service answers), fills the placement,
// display and grid tables in their fixed order, then runs InitREnvironment. Every run writes
// the same tables. The help flag is not the model's: whoever runs this at creation of the
// entry object clears it afterwards.
void InitGlobals();

}  // namespace kelvarin

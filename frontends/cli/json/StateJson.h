// The `dump` entry of the transcript: a form's state in the JSON contract.
#pragma once

#include <nlohmann/json.hpp>

#include "ui/Snapshot.h"

namespace kelvarin::cli {

// {"kind": "state", "caption", "focus", "controls": {NAME: {...}}, "grids": {NAME: {...}}}.
// Each control has visible, enabled, left, top, width and height (twips, in its container's
// coordinates), and of text, value, listIndex and list those its kind has; "text" is a text
// box's or combo box's text and the caption of the captioned kinds. Controls keep their creation
// order; grids appear under "controls" too, with their cells under "grids".
nlohmann::ordered_json stateToJson(const ui::FormSnapshot& form);

}  // namespace kelvarin::cli

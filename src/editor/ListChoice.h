// Which entry of the in-cell list a person has chosen.
#pragma once

#include <cstdint>

#include "model/TextCompare.h"
#include "ui/ComboBox.h"

namespace kelvarin {

// The selected entry; with none selected, the first entry whose text equals the edit field's
// ignoring letter case, since typing an entry's name is choosing it; -1 when neither.
inline int16_t chosenEntry(const ui::ComboBox& combo) {
    if (combo.listIndex() >= 0)
        return combo.listIndex();
    const auto& list = combo.list();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (equalsIgnoreCase(list[i], combo.text()))
            return static_cast<int16_t>(i);
    }
    return -1;
}

}  // namespace kelvarin

// A plain-data picture of a form and its controls, for the host program's dump and for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "automation/Text.h"
#include "ui/Control.h"
#include "ui/Geometry.h"
#include "ui/Grid.h"

namespace kelvarin::ui {

class Form;

struct AlignedCell {
    CellRef cell;
    CellAlignment alignment = CellAlignment::General;
    friend bool operator==(const AlignedCell&, const AlignedCell&) = default;
};

struct GridSnapshot {
    int16_t rows = 0;
    int16_t cols = 0;
    int16_t row = 0;
    int16_t col = 0;
    int16_t topRow = 0;
    int16_t leftCol = 0;
    std::vector<std::vector<Text>> cells;   // [row][col]
    std::vector<CellRef> boldCells;         // row by row
    std::vector<AlignedCell> alignedCells;  // cells not at the default alignment, row by row
    friend bool operator==(const GridSnapshot&, const GridSnapshot&) = default;
};

// Fields that a kind does not have stay empty.
struct ControlSnapshot {
    Text name;
    ControlKind kind = ControlKind::Label;
    bool visible = false;
    bool enabled = false;
    Rect rect;                     // relative to the container
    std::optional<Text> caption;   // frames, labels, buttons, check boxes, option buttons
    std::optional<Text> text;      // text boxes, combo boxes
    std::optional<int32_t> value;  // check boxes (0/1), option buttons (1 = selected), spinners
    std::optional<int32_t> min;    // spinners
    std::optional<int32_t> max;
    std::optional<int16_t> listIndex;  // combo boxes
    std::optional<std::vector<Text>> list;
    std::optional<GridSnapshot> grid;
    friend bool operator==(const ControlSnapshot&, const ControlSnapshot&) = default;
};

struct FormSnapshot {
    Text name;
    Text caption;
    bool loaded = false;
    bool shown = false;
    Text focused;  // the focused control's name; empty when none has the focus
    std::vector<ControlSnapshot> controls;  // in creation order
    friend bool operator==(const FormSnapshot&, const FormSnapshot&) = default;
};

FormSnapshot snapshot(const Form& form);

}  // namespace kelvarin::ui

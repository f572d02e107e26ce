// Serialising a form snapshot.
#include "frontends/cli/json/StateJson.h"

namespace kelvarin::cli {
namespace {

using Json = nlohmann::ordered_json;

// Turns a form snapshot into one ordered JSON object. stateToJson walks the controls once and
// builds an entry for each with controlToJson; a control that carries a grid gets a second entry,
// under the same name, from gridToJson. The snapshot is only read, and the finished parts are
// moved into the result.
Json texts(const std::vector<Text>& list) {
    Json out = Json::array();
    for (const Text& item : list)
        out.push_back(toUtf8(item));
    return out;
}

Json controlToJson(const ui::ControlSnapshot& control) {
    Json out{{"visible", control.visible},  {"enabled", control.enabled},
             {"left", control.rect.left},   {"top", control.rect.top},
             {"width", control.rect.width}, {"height", control.rect.height}};
    // Presence decides here, not content: a control with an empty text still gets "text": "", and
    // its caption is not used.
    if (control.text) {
        out["text"] = toUtf8(*control.text);
    } else if (control.caption) {
        out["text"] = toUtf8(*control.caption);
    }
    if (control.value)
        out["value"] = *control.value;
    if (control.listIndex)
        out["listIndex"] = *control.listIndex;
    if (control.list)
        out["list"] = texts(*control.list);
    return out;
}

Json gridToJson(const ui::GridSnapshot& grid) {
    Json cells = Json::array();
    for (const auto& row : grid.cells)
        cells.push_back(texts(row));
    Json bold = Json::array();
    // Bold cells are listed sparsely: a single one at row 2, column 3 gives [[2, 3]].
    for (const auto& cell : grid.boldCells)
        bold.push_back(Json::array({cell.row, cell.col}));
    return Json{{"rows", grid.rows},      {"row", grid.row},         {"col", grid.col},
                {"topRow", grid.topRow},  {"leftCol", grid.leftCol}, {"cells", std::move(cells)},
                {"bold", std::move(bold)}};
}

}  // namespace

Json stateToJson(const ui::FormSnapshot& form) {
    Json controls = Json::object();
    Json grids = Json::object();
    for (const auto& control : form.controls) {
        const std::string name = toUtf8(control.name);
        // Entries are keyed by name, so a second control of the same name would replace the first
        // one's entry.
        controls[name] = controlToJson(control);
        if (control.grid)
            grids[name] = gridToJson(*control.grid);
    }
    return Json{{"kind", "state"},
                {"caption", toUtf8(form.caption)},
                {"focus", toUtf8(form.focused)},
                {"controls", std::move(controls)},
                {"grids", std::move(grids)}};
}

}  // namespace kelvarin::cli

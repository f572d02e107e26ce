// Control ownership, focus, design restore and the load / show / unload cycle of a form.
#include "ui/Form.h"

#include "automation/AutomationError.h"
#include "ui/ControlErrors.h"
#include "ui/Grid.h"

namespace kelvarin::ui {

// Runs a form's life from creating controls to unloading. Controls are owned in one list, while
// the creation-order, top-level, name and container lists hold plain pointers to them. Changes of
// controls and form reach the single hook through notifyChange, which is silent while a load
// restores the design. Loading, showing and unloading are guarded by flags, since the Load and
// Unload handlers may call back into the form.
Form::Form(Text name) : m_name(std::move(name)) {}

Form::~Form() = default;

void Form::setCaption(Text caption) {
    if (caption == m_state.caption)
        return;
    m_state.caption = std::move(caption);
    notifyForm(Change::FormCaption);
}

void Form::setClientSize(Twips width, Twips height) {
    if (width < 0 || height < 0)
        throw invalidPropertyValue();
    if (width == m_state.clientWidth && height == m_state.clientHeight)
        return;
    m_state.clientWidth = width;
    m_state.clientHeight = height;
    notifyForm(Change::ClientSize);
}

void Form::setKeyPreview(bool on) {
    if (on == m_state.keyPreview)
        return;
    m_state.keyPreview = on;
    notifyForm(Change::KeyPreview);
}

// Runs before the control is constructed, so a refused name or container leaves the form
// untouched.
void Form::checkNewControl(const Text& name, const Container* container) const {
    if (m_byName.contains(name) || (container != nullptr && &container->form() != this)) {
        throw AutomationError::standard(err::kInvalidCall);
    }
}

// The plain pointer is taken first because ownership moves away in the last step. Each new control
// gets the highest stacking number so far and thus starts on top.
void Form::take(std::unique_ptr<Control> control) {
    Control* c = control.get();
    c->m_common.zOrder = ++m_topZOrder;
    m_byName.emplace(c->name(), c);
    m_controls.push_back(c);
    if (c->container() != nullptr) {
        c->container()->m_children.push_back(c);
    } else {
        m_topLevel.push_back(c);
    }
    m_owned.push_back(std::move(control));
}

bool isInCellEditorKind(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

const Grid* Form::gridHosting(const Control& control) const {
    if (&control.form() != this || !isInCellEditorKind(control.kind()) ||
        control.container() != nullptr || !control.visible()) {
        return nullptr;
    }
    const Rect placed = control.formRect();
    for (const Control* candidate : m_controls) {
        if (candidate->kind() != ControlKind::Grid || !candidate->visibleInForm())
            continue;
        const auto* grid = static_cast<const Grid*>(candidate);
        const Rect cells = grid->clientFormRect();
        // Right and bottom edges are exclusive: cells starting at 100 with width 50 host a corner
        // at 100 to 149, but not at 150.
        if (placed.left >= cells.left && placed.left < cells.right() && placed.top >= cells.top &&
            placed.top < cells.bottom()) {
            return grid;
        }
    }
    return nullptr;
}

Control* Form::find(TextView name) const {
    const auto it = m_byName.find(Text(name));
    return it == m_byName.end() ? nullptr : it->second;
}

void Form::notifyChange(const ChangeNotice& notice) const {
    if (m_hook && !m_quiet)
        m_hook(notice);
}

// Checks nothing about the control; Control::setFocus does that beforehand. Null clears the focus.
void Form::focusOn(Control* control) {
    if (control == m_focused)
        return;
    m_focused = control;
    notifyChange(ChangeNotice{control, Change::Focus});
}

void Form::dropFocusIfUnusable() {
    if (m_focused != nullptr && (!m_focused->visibleInForm() || !m_focused->enabledInForm())) {
        focusOn(nullptr);
    }
}

void Form::load() {
    if (m_loaded)
        return;
    m_quiet = true;
    if (m_hasDesign) {
        m_state = m_design;
    } else {
        m_design = m_state;
        m_hasDesign = true;
    }
    for (Control* c : m_controls) {
        // Tracked for each control, not just for the form: one created after the first load
        // records its state at the next load instead of restoring an empty design.
        if (c->m_hasDesign) {
            c->restoreDesign();
        } else {
            c->recordDesign();
            c->m_hasDesign = true;
        }
    }
    m_focused = nullptr;
    m_quiet = false;
    // Set before Load runs, so a load() call from the handler returns at once and an unload() call
    // takes effect.
    m_loaded = true;
    notifyForm(Change::Loaded);
    m_load.raise();
}

void Form::show() {
    if (m_shown)
        throw formAlreadyShown();
    if (!m_loaded)
        load();
    if (!m_loaded)
        return;
    m_shown = true;
    notifyForm(Change::Shown);
}

void Form::unload(UnloadMode mode) {
    if (!m_loaded || m_unloading)
        return;
    m_unloading = true;
    // The flags are cleared before the notice goes out, so the hook sees a form that is already
    // unloaded. Shared by the normal and the failing path.
    const auto finish = [this] {
        m_unloading = false;
        m_loaded = false;
        m_shown = false;
        m_focused = nullptr;
        notifyForm(Change::Unloaded);
    };
    try {
        m_unload.raise(mode);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

}  // namespace kelvarin::ui

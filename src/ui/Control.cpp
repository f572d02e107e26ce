// Placement, visibility, stacking and focus rules shared by every control.
#include "ui/Control.h"

#include "automation/AutomationError.h"
#include "ui/Container.h"
#include "ui/ControlErrors.h"
#include "ui/Form.h"

namespace kelvarin::ui {

// Changes the state that controls share and answers questions about it. The setters compare first,
// store the new value and then send a notice through the owning form, so a change hook reads the
// new state and a repeated assignment stays silent. Hiding or disabling also makes the form drop a
// focus that has become unusable. Position, visibility and enabled state within the form come from
// walking outward through the containers.
Text kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Frame:
            return u"frame";
        case ControlKind::Panel:
            return u"panel";
        case ControlKind::Label:
            return u"label";
        case ControlKind::TextBox:
            return u"text box";
        case ControlKind::CheckBox:
            return u"check box";
        case ControlKind::OptionButton:
            return u"option button";
        case ControlKind::ComboBox:
            return u"combo box";
        case ControlKind::UpDown:
            return u"up-down spinner";
        case ControlKind::Button:
            return u"button";
        case ControlKind::Grid:
            return u"grid";
    }
    return u"control";
}

// In "A && B&c" the first pair is skipped as a whole and the result is 'c'. A lone "&" at the very
// end marks nothing, and writing the bound as i + 1 keeps an empty caption from wrapping around.
char16_t accessKeyOf(TextView caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        ++i;  // "&&" shows one ampersand
    }
    return 0;
}

// The stacking number 0 is provisional: Form::take assigns the real one once the control is built.
Control::Control(const ControlSite& site, ControlKind kind)
    : m_form(site.m_form),
      m_name(site.m_name),
      m_kind(kind),
      m_container(site.m_container),
      m_common{site.m_rect, {}, true, true, 0} {}

void Control::notify(Change change, int16_t row, int16_t col) const {
    m_form.notifyChange(ChangeNotice{this, change, row, col});
}

void Control::move(Twips left, Twips top, std::optional<Twips> width, std::optional<Twips> height) {
    const Rect next{left, top, width.value_or(m_common.rect.width),
                    height.value_or(m_common.rect.height)};
    if (next.width < 0 || next.height < 0)
        throw invalidPropertyValue();
    if (next == m_common.rect)
        return;
    // Has to be worked out before the old rectangle is overwritten. A pure move sends the notice
    // but does not call resized().
    const bool sizeChanged =
        next.width != m_common.rect.width || next.height != m_common.rect.height;
    m_common.rect = next;
    notify(Change::Geometry);
    if (sizeChanged)
        resized();
}

// A control at left 100 in a panel at left 200, itself in a frame at left 50, yields 350. The size
// is kept.
Rect Control::formRect() const {
    Rect r = m_common.rect;
    for (const Container* c = m_container; c != nullptr; c = c->container()) {
        r = r.offsetBy(c->left(), c->top());
    }
    return r;
}

void Control::setCaption(Text caption) {
    if (caption == m_common.caption)
        return;
    m_common.caption = std::move(caption);
    notify(Change::Caption);
}

void Control::setVisible(bool visible) {
    if (visible == m_common.visible)
        return;
    m_common.visible = visible;
    notify(Change::Visible);
    m_form.dropFocusIfUnusable();
}

bool Control::visibleInForm() const {
    return holdsThroughContainers(&Control::visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_common.enabled)
        return;
    m_common.enabled = enabled;
    notify(Change::Enabled);
    m_form.dropFocusIfUnusable();
}

bool Control::enabledInForm() const {
    return holdsThroughContainers(&Control::enabled);
}

bool Control::holdsThroughContainers(bool (Control::*state)() const) const {
    for (const Control* c = this; c != nullptr; c = c->container()) {
        if (!(c->*state)())
            return false;
    }
    return true;
}

// Numbers come from one counter for the whole form and are not reused: with controls at 1, 2 and
// 3, raising the first gives it 4. The others keep theirs, so their relative order holds.
void Control::bringToFront() {
    if (m_common.zOrder == m_form.m_topZOrder)
        return;
    m_common.zOrder = ++m_form.m_topZOrder;
    notify(Change::ZOrder);
}

bool Control::canTakeFocus() const {
    return m_kind != ControlKind::Label && m_kind != ControlKind::Frame &&
           m_kind != ControlKind::Panel;
}

void Control::setFocus() {
    if (!m_form.isShown() || !canTakeFocus() || !visibleInForm() || !enabledInForm()) {
        throw AutomationError::standard(err::kInvalidCall);
    }
    m_form.focusOn(this);
}

bool Control::hasFocus() const {
    return m_form.focused() == this;
}

}  // namespace kelvarin::ui

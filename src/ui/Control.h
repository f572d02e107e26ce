// The base of every control: identity, placement in twips, caption and access key, visibility,
// enabled state, stacking order, focus and KeyDown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "automation/Text.h"
#include "ui/Change.h"
#include "ui/Event.h"
#include "ui/Geometry.h"

namespace kelvarin::ui {

class Container;
class Form;
class UserActionDriver;

enum class ControlKind {
    Frame,
    Panel,
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    ComboBox,
    UpDown,
    Button,
    Grid,
};

// The kind in words, for messages and snapshots ("text box", "option button").
Text kindName(ControlKind kind);

// The access key of a caption: the character after the first single "&" ("&&" is a literal
// ampersand); 0 when there is none.
char16_t accessKeyOf(TextView caption);

// KeyDown handler. Setting keyCode to 0 stops the key from going on to the focused control.
using KeyHandler = std::function<void(int16_t& keyCode, int16_t shift)>;

// Made only by Form::create, so that every control lives inside a form.
class ControlSite {
    friend class Form;
    friend class Control;
    ControlSite(Form& form, Text name, Container* container, Rect rect)
        : m_form(form), m_name(std::move(name)), m_container(container), m_rect(rect) {}
    Form& m_form;
    Text m_name;
    Container* m_container;
    Rect m_rect;
};

class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const Text& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    // The frame or panel that holds the control; null when it sits directly on the form.
    Container* container() const { return m_container; }
    Form& form() const { return m_form; }

    // Position and size in twips, relative to the container's top-left corner.
    const Rect& rect() const { return m_common.rect; }
    Twips left() const { return m_common.rect.left; }
    Twips top() const { return m_common.rect.top; }
    Twips width() const { return m_common.rect.width; }
    Twips height() const { return m_common.rect.height; }
    // Moves the control; a size left out stays. A negative size raises error 380.
    void move(Twips left, Twips top, std::optional<Twips> width = std::nullopt,
              std::optional<Twips> height = std::nullopt);
    // The rectangle in the form's client coordinates, through every container.
    Rect formRect() const;

    // The caption with its "&" access-key marks; empty for kinds that show none.
    const Text& caption() const { return m_common.caption; }
    void setCaption(Text caption);
    char16_t accessKey() const { return accessKeyOf(m_common.caption); }

    bool visible() const { return m_common.visible; }
    void setVisible(bool visible);
    // Visible itself and inside visible containers.
    bool visibleInForm() const;
    bool enabled() const { return m_common.enabled; }
    void setEnabled(bool enabled);
    // Enabled itself and inside enabled containers.
    bool enabledInForm() const;

    // Stacking among the controls of one container: a higher number lies on top.
    int32_t zOrder() const { return m_common.zOrder; }
    void bringToFront();

    // Labels, frames and panels never take the focus.
    bool canTakeFocus() const;
    // Raises error 5 ("Invalid procedure call or argument") when the form is not shown, the
    // control or one of its containers is hidden or disabled, or the kind takes no focus.
    void setFocus();
    bool hasFocus() const;

    void onKeyDown(KeyHandler handler) { m_keyDown.connect(std::move(handler)); }

  protected:
    Control(const ControlSite& site, ControlKind kind);

    void notify(Change change, int16_t row = -1, int16_t col = -1) const;

    // The first load of the form records the controls' state as their design; every later load
    // restores it. Overrides add their own state and call the base.
    virtual void recordDesign() { m_commonDesign = m_common; }
    virtual void restoreDesign() { m_common = m_commonDesign; }

    // What a person's click does beyond taking the focus; the driver calls it.
    virtual void userClick() {}
    // What the focused control itself does with a key once KeyDown has run: typed is the
    // character the key types, 0 for none. Returns whether the control acted on the key.
    virtual bool userKey(int16_t /*keyCode*/, int16_t /*shift*/, char16_t /*typed*/) {
        return false;
    }

    // Runs after move() changed the width or height.
    virtual void resized() {}

  private:
    friend class Form;
    friend class UserActionDriver;

    // Whether state holds for the control and every container around it.
    bool holdsThroughContainers(bool (Control::*state)() const) const;

    struct Common {
        Rect rect;
        Text caption;
        bool visible = true;
        bool enabled = true;
        int32_t zOrder = 0;
    };

    Form& m_form;
    Text m_name;
    ControlKind m_kind;
    Container* m_container;
    Common m_common;
    Common m_commonDesign;
    bool m_hasDesign = false;
    Event<int16_t&, int16_t> m_keyDown;
};

}  // namespace kelvarin::ui

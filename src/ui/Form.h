// A form: owns its controls in creation order, tracks the focus, and has a caption, a client
// size, key preview, and the Load / Unload / KeyDown events of a modal dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "ui/Change.h"
#include "ui/Container.h"
#include "ui/Control.h"
#include "ui/Event.h"
#include "ui/Geometry.h"

namespace kelvarin::ui {

// Why the form unloads: code (OK, Cancel) or a person using the window's close box.
enum class UnloadMode { Code, CloseBox };

class Grid;

// The kinds that serve as in-cell editors when placed directly on a form over a grid's cells:
// text boxes and combo boxes. A renderer looks for a hosting grid for these only.
bool isInCellEditorKind(ControlKind kind);

class Form {
  public:
    explicit Form(Text name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    const Text& name() const { return m_name; }
    const Text& caption() const { return m_state.caption; }
    void setCaption(Text caption);
    Twips clientWidth() const { return m_state.clientWidth; }
    Twips clientHeight() const { return m_state.clientHeight; }
    // A negative size raises error 380.
    void setClientSize(Twips width, Twips height);
    // With key preview the form's KeyDown sees every key before the focused control does.
    bool keyPreview() const { return m_state.keyPreview; }
    void setKeyPreview(bool on);
    // The locale the controls read numbers in (a grid's General alignment); en-US until set.
    // Not part of the design: a load keeps it.
    const LocaleInfo& locale() const { return m_locale; }
    void setLocale(LocaleInfo locale) { m_locale = std::move(locale); }

    // Creates a control directly on the form or inside one of its frames or panels, at rect
    // relative to that container. A name already used on the form, or a container of another
    // form, raises error 5.
    template <class T>
    T& create(Text name, Rect rect) {
        return adopt<T>(std::move(name), nullptr, rect);
    }
    template <class T>
    T& create(Text name, Container& container, Rect rect) {
        return adopt<T>(std::move(name), &container, rect);
    }

    // Null when no control has the name (exact comparison) or, for findAs, when it is of
    // another kind.
    Control* find(TextView name) const;
    template <class T>
    T* findAs(TextView name) const {
        Control* control = find(name);
        return control != nullptr && control->kind() == T::kKind ? static_cast<T*>(control)
                                                                 : nullptr;
    }
    // Every control in creation order.
    const std::vector<Control*>& controls() const { return m_controls; }
    // The controls placed directly on the form, in creation order.
    const std::vector<Control*>& topLevelControls() const { return m_topLevel; }

    // The grid a control lies over as an in-cell editor, which hosts it on screen and clips it
    // to its cells: a visible text box or combo box placed directly on the form whose top-left
    // corner lies in the cell area of a grid shown on the form (the first in creation order).
    // Null for every other control.
    const Grid* gridHosting(const Control& control) const;

    // The control with the focus; null when none has it. A focused control that becomes hidden
    // or disabled (itself or through a container) loses the focus, and no other control gets it.
    Control* focused() const { return m_focused; }

    void onLoad(std::function<void()> handler) { m_load.connect(std::move(handler)); }
    void onUnload(std::function<void(UnloadMode)> handler) { m_unload.connect(std::move(handler)); }
    void onKeyDown(KeyHandler handler) { m_keyDown.connect(std::move(handler)); }

    bool isLoaded() const { return m_loaded; }
    // Shown: loaded and on the screen, so controls may take the focus. Load runs before that.
    bool isShown() const { return m_shown; }

    // Loads the form unless it is loaded: the first load records every control's state as its
    // design, every later load restores that design first, as a form that is loaded again
    // starts from its design. Then Load runs. Nothing has the focus afterwards.
    void load();
    // A modal host's first step: loads the form when it is not loaded and shows it, unless
    // Load unloaded it again. Error 400 when it is shown already.
    void show();
    // Runs Unload and then unloads the form; nothing happens when it is not loaded or is
    // unloading already. The controls keep their state until the next load, so it can be read
    // after the dialog closed. An error raised by the Unload handler still unloads the form and
    // then reaches the caller.
    void unload(UnloadMode mode = UnloadMode::Code);

    // Receives a notice after every change of a control or of the form; one hook per form.
    void setChangeHook(ChangeHook hook) { m_hook = std::move(hook); }

  private:
    friend class Control;
    friend class UserActionDriver;

    struct State {
        Text caption;
        Twips clientWidth = 0;
        Twips clientHeight = 0;
        bool keyPreview = false;
    };

    template <class T>
    T& adopt(Text name, Container* container, Rect rect) {
        checkNewControl(name, container);
        auto control = std::make_unique<T>(ControlSite(*this, std::move(name), container, rect));
        T& created = *control;
        take(std::move(control));
        return created;
    }
    void checkNewControl(const Text& name, const Container* container) const;
    void take(std::unique_ptr<Control> control);

    void notifyChange(const ChangeNotice& notice) const;
    void notifyForm(Change change) const { notifyChange(ChangeNotice{nullptr, change}); }
    void focusOn(Control* control);
    void dropFocusIfUnusable();
    void raiseKeyDown(int16_t& keyCode, int16_t shift) { m_keyDown.raise(keyCode, shift); }

    Text m_name;
    LocaleInfo m_locale = LocaleInfo::enUS();
    State m_state;
    State m_design;
    bool m_hasDesign = false;
    std::vector<std::unique_ptr<Control>> m_owned;
    std::vector<Control*> m_controls;
    std::vector<Control*> m_topLevel;
    std::unordered_map<Text, Control*> m_byName;
    Control* m_focused = nullptr;
    int32_t m_topZOrder = 0;
    bool m_loaded = false;
    bool m_shown = false;
    bool m_unloading = false;
    bool m_quiet = false;
    ChangeHook m_hook;
    Event<> m_load;
    Event<UnloadMode> m_unload;
    Event<int16_t&, int16_t> m_keyDown;
};

}  // namespace kelvarin::ui

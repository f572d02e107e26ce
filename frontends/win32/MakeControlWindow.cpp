// The factory: one window class per kind of control.
#include "frontends/win32/ControlWindows.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Container.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::win32 {

// Turns a model control into the window object that shows it. The control's kind() picks the
// class, and a static_cast gives that class's constructor the derived type it expects, so the kind
// must agree with the object's real type: nothing checks the cast at run time. The caller owns the
// result, which is never null, since a kind without a case of its own still gets a window. The id
// goes on to each window class except the panel's.
std::unique_ptr<ControlWindow> makeControlWindow(const ui::Control& control, WindowContext& context,
                                                 int id) {
    switch (control.kind()) {
        case ui::ControlKind::Frame:
            return std::make_unique<FrameWindow>(static_cast<const ui::Frame&>(control), context,
                                                 id);
        // No cast here: PanelWindow takes the plain Control. Its constructor passes ControlWindow
        // a null class name and the id 0, so the caller's id is dropped.
        case ui::ControlKind::Panel:
            return std::make_unique<PanelWindow>(control, context);
        case ui::ControlKind::Label:
            return std::make_unique<LabelWindow>(static_cast<const ui::Label&>(control), context,
                                                 id);
        case ui::ControlKind::TextBox:
            return std::make_unique<TextBoxWindow>(static_cast<const ui::TextBox&>(control),
                                                   context, id);
        case ui::ControlKind::CheckBox:
            return std::make_unique<CheckBoxWindow>(static_cast<const ui::CheckBox&>(control),
                                                    context, id);
        case ui::ControlKind::OptionButton:
            return std::make_unique<OptionButtonWindow>(
                static_cast<const ui::OptionButton&>(control), context, id);
        case ui::ControlKind::ComboBox:
            return std::make_unique<ComboBoxWindow>(static_cast<const ui::ComboBox&>(control),
                                                    context, id);
        case ui::ControlKind::UpDown:
            return std::make_unique<UpDownWindow>(static_cast<const ui::UpDown&>(control), context,
                                                  id);
        case ui::ControlKind::Button:
            return std::make_unique<ButtonWindow>(static_cast<const ui::Button&>(control), context,
                                                  id);
        case ui::ControlKind::Grid:
            return std::make_unique<GridControlWindow>(static_cast<const ui::Grid&>(control),
                                                       context, id);
    }
    // A kind that matches no case ends up here and is shown as a panel, without its id.
    return std::make_unique<PanelWindow>(control, context);
}

}  // namespace kelvarin::win32

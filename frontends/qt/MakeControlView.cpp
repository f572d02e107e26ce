// One view per kind of control.
#include "frontends/qt/ControlViews.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Container.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::qt {
namespace {

// Picks the view class for a control by its kind. The switch in makeControlView pairs a kind with
// a view class and the model type that view's constructor takes, and make downcasts the control
// and builds the view. The downcast is unchecked, so a kind must be paired with the class whose
// objects report it. The caller owns the returned view.
template <class V, class C>
std::unique_ptr<ControlView> make(const ui::Control& control, QWidget* parent,
                                  ViewContext& context) {
    return std::make_unique<V>(static_cast<const C&>(control), parent, context);
}

}  // namespace

std::unique_ptr<ControlView> makeControlView(const ui::Control& control, QWidget* parent,
                                             ViewContext& context) {
    switch (control.kind()) {
        case ui::ControlKind::Frame:
            return make<FrameView, ui::Frame>(control, parent, context);
        case ui::ControlKind::Panel:
            // PanelView takes a plain ui::Control, so there is no downcast to make.
            return std::make_unique<PanelView>(control, parent, context);
        case ui::ControlKind::Label:
            return make<LabelView, ui::Label>(control, parent, context);
        case ui::ControlKind::TextBox:
            return make<TextBoxView, ui::TextBox>(control, parent, context);
        case ui::ControlKind::CheckBox:
            return make<CheckBoxView, ui::CheckBox>(control, parent, context);
        case ui::ControlKind::OptionButton:
            return make<OptionButtonView, ui::OptionButton>(control, parent, context);
        case ui::ControlKind::ComboBox:
            return make<ComboBoxView, ui::ComboBox>(control, parent, context);
        case ui::ControlKind::UpDown:
            return make<UpDownView, ui::UpDown>(control, parent, context);
        case ui::ControlKind::Button:
            return make<ButtonView, ui::Button>(control, parent, context);
        case ui::ControlKind::Grid:
            return make<GridView, ui::Grid>(control, parent, context);
    }
    // Reached only when kind() matches no case above; PanelView fits because it needs no
    // particular model type.
    return std::make_unique<PanelView>(control, parent, context);
}

}  // namespace kelvarin::qt

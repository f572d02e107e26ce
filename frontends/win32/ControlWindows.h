// The window of each kind of control, and the factory that picks one.
#pragma once

#include <memory>

#include "frontends/win32/ControlWindow.h"

namespace kelvarin::ui {
class Button;
class CheckBox;
class ComboBox;
class Frame;
class Grid;
class Label;
class OptionButton;
class TextBox;
class UpDown;
}  // namespace kelvarin::ui

namespace kelvarin::win32 {

class GridWindow;

// A new window for the control, a child of the context's dialog; id is its control id.
std::unique_ptr<ControlWindow> makeControlWindow(const ui::Control& control, WindowContext& context,
                                                 int id);

// A frame: a group box with the caption as its title.
class FrameWindow final : public ControlWindow {
  public:
    FrameWindow(const ui::Frame& frame, WindowContext& context, int id);

  private:
    void syncOwn() override;
};

// A panel only groups its children; it has no window.
class PanelWindow final : public ControlWindow {
  public:
    PanelWindow(const ui::Control& panel, WindowContext& context);

  private:
    void syncOwn() override {}
};

// A label; its access key moves the focus to the next control in the tab order.
class LabelWindow final : public ControlWindow {
  public:
    LabelWindow(const ui::Label& label, WindowContext& context, int id);

  private:
    void syncOwn() override;
};

// A push button. One captioned "OK" is the dialog's default button.
class ButtonWindow final : public ControlWindow {
  public:
    ButtonWindow(const ui::Button& button, WindowContext& context, int id);
    bool isDefault() const;
    void command(UINT code) override;

  private:
    void syncOwn() override;
};

// Check boxes and option buttons show the model's value; the model decides what a click does.
class CheckBoxWindow final : public ControlWindow {
  public:
    CheckBoxWindow(const ui::CheckBox& checkBox, WindowContext& context, int id);
    void command(UINT code) override;

  private:
    void syncOwn() override;
    const ui::CheckBox& m_checkBox;
};

class OptionButtonWindow final : public ControlWindow {
  public:
    OptionButtonWindow(const ui::OptionButton& option, WindowContext& context, int id);
    void command(UINT code) override;

  private:
    void syncOwn() override;
    const ui::OptionButton& m_option;
};

// A single-line edit control: typing and clicks go to the driver; code's text and selection
// come back. The person's own typing is not echoed back, so the caret stays where it is.
class TextBoxWindow final : public ControlWindow {
  public:
    TextBoxWindow(const ui::TextBox& textBox, WindowContext& context, int id);
    void command(UINT code) override;

  private:
    void syncOwn() override;
    void applyOwn(const ui::ChangeNotice& notice) override;
    const ui::TextBox& m_textBox;
    bool m_echo = false;     // the person's own typing is on its way to the model
    bool m_setting = false;  // code's text is being put into the window
};

// A drop-down combo box with an edit field: picking an entry, typing and clicks go to the
// driver.
class ComboBoxWindow final : public ControlWindow {
  public:
    ComboBoxWindow(const ui::ComboBox& comboBox, WindowContext& context, int id);
    void command(UINT code) override;
    void syncGeometry() override;
    // The edit field inside the combo box.
    HWND editField() const;

  private:
    void syncOwn() override;
    void applyOwn(const ui::ChangeNotice& notice) override;
    void syncList();
    void syncSelection();
    const ui::ComboBox& m_comboBox;
    bool m_echo = false;
    bool m_setting = false;
};

// The up-down control, attached to its buddy's window; each arrow click is one step of the
// model's spinner, which writes the buddy's text itself.
class UpDownWindow final : public ControlWindow {
  public:
    UpDownWindow(const ui::UpDown& upDown, WindowContext& context, int id);
    LRESULT notify(const NMHDR& header) override;
    // The buddy's window, once every control has one.
    void attachBuddy(HWND buddy);

  private:
    void syncOwn() override;
};

// The grid, painted where the model lays out its cells.
class GridControlWindow final : public ControlWindow {
  public:
    GridControlWindow(const ui::Grid& grid, WindowContext& context, int id);
    ~GridControlWindow() override;
    GridWindow& gridWindow() const { return *m_grid; }

  private:
    void syncOwn() override;
    void applyOwn(const ui::ChangeNotice& notice) override;
    std::unique_ptr<GridWindow> m_grid;
};

}  // namespace kelvarin::win32

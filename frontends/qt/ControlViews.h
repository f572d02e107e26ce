// The view of each kind of control, and the factory that picks one.
#pragma once

#include <memory>

#include "frontends/qt/ControlView.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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

namespace kelvarin::qt {

class GridWidget;

// A new view for the control, its widget a child of parent.
std::unique_ptr<ControlView> makeControlView(const ui::Control& control, QWidget* parent,
                                             ViewContext& context);

// A frame: a group box with the caption as its title.
class FrameView final : public ControlView {
  public:
    FrameView(const ui::Frame& frame, QWidget* parent, ViewContext& context);
    bool captionFits() const override;

  private:
    void syncOwn() override;
    QGroupBox* m_box;
};

// A panel: a plain widget that only holds its children.
class PanelView final : public ControlView {
  public:
    PanelView(const ui::Control& panel, QWidget* parent, ViewContext& context);

  private:
    void syncOwn() override {}
};

// A label. With a buddy, its access key moves the focus to the buddy; without one, the "&"
// marks are not shown.
class LabelView final : public ControlView {
  public:
    LabelView(const ui::Label& label, QWidget* parent, ViewContext& context);
    void setBuddy(QWidget* buddy);
    bool captionFits() const override;

  private:
    void syncOwn() override;
    QLabel* m_label;
};

// A text box: typing and clicks go to the driver; code's text and selection come back.
class TextBoxView final : public ControlView {
  public:
    TextBoxView(const ui::TextBox& textBox, QWidget* parent, ViewContext& context);

  private:
    void syncOwn() override;
    void applyOwn(const ui::ChangeNotice& notice) override;
    const ui::TextBox& m_textBox;
    QLineEdit* m_edit;
    bool m_echo = false;  // the person's own typing is on its way to the model
};

// An editable drop-down combo box: picking an entry (by mouse or arrow keys), typing and clicks
// go to the driver.
class ComboBoxView final : public ControlView {
  public:
    ComboBoxView(const ui::ComboBox& comboBox, QWidget* parent, ViewContext& context);

  private:
    void syncOwn() override;
    void applyOwn(const ui::ChangeNotice& notice) override;
    void syncList();
    void syncSelection();
    const ui::ComboBox& m_comboBox;
    QComboBox* m_combo;
    bool m_echo = false;
};

// Push buttons never act as a dialog's default button: Enter belongs to the form's KeyDown.
class ButtonView final : public ControlView {
  public:
    ButtonView(const ui::Button& button, QWidget* parent, ViewContext& context);
    bool captionFits() const override;

  private:
    void syncOwn() override;
    QPushButton* m_button;
};

class CheckBoxView final : public ControlView {
  public:
    CheckBoxView(const ui::CheckBox& checkBox, QWidget* parent, ViewContext& context);
    bool captionFits() const override;

  private:
    void syncOwn() override;
    const ui::CheckBox& m_checkBox;
    QCheckBox* m_box;
};

// Option buttons show the model's selection; exclusivity is the model's, so none may be selected.
class OptionButtonView final : public ControlView {
  public:
    OptionButtonView(const ui::OptionButton& option, QWidget* parent, ViewContext& context);
    bool captionFits() const override;

  private:
    void syncOwn() override;
    const ui::OptionButton& m_option;
    QRadioButton* m_button;
};

// Two arrow buttons, up above down; each click is one step of the spinner.
class UpDownView final : public ControlView {
  public:
    UpDownView(const ui::UpDown& upDown, QWidget* parent, ViewContext& context);

  private:
    void syncOwn() override {}
};

// The grid, painted where the model lays out its cells.
class GridView final : public ControlView {
  public:
    GridView(const ui::Grid& grid, QWidget* parent, ViewContext& context);
    GridWidget& gridWidget() const { return *m_grid; }
    bool captionFits() const override;

  private:
    void syncOwn() override;
    void applyOwn(const ui::ChangeNotice& notice) override;
    GridWidget* m_grid;
};

}  // namespace kelvarin::qt

// Puts a form on screen: one native window per control inside the form's dialog, kept in step
// through the form's change notices, with key preview and the close box turned into user
// actions. It never calls form code itself: everything a person does reaches the form through
// its driver.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frontends/win32/ControlWindow.h"
#include "frontends/win32/FormWindow.h"
#include "ui/ActionBoundary.h"
#include "ui/Form.h"

namespace kelvarin::win32 {

class FormRenderer final : public FormWindowEvents {
  public:
    // Builds the windows and takes the form's change hook until destroyed.
    FormRenderer(ui::Form& form, FormWindow& window);
    ~FormRenderer() override;
    FormRenderer(const FormRenderer&) = delete;
    FormRenderer& operator=(const FormRenderer&) = delete;

    // The window of a control of the form; null for a control of another form.
    ControlWindow* window(const ui::Control& control) const;
    // The first failure that a user action let through; the form was closed after it.
    std::exception_ptr failure() const { return m_actions.failure(); }

    // Through the screen's action boundary: a refused action is logged and dropped, any other
    // failure closes the form and the dialog.
    void act(const ui::UserAction& action) { m_actions.act(action); }

    void command(HWND control, UINT code) override;
    LRESULT notify(const NMHDR& header) override;
    void closeBox() override;
    bool previewKey(const MSG& message) override;

  private:
    void onChange(const ui::ChangeNotice& notice);
    void syncForm();
    void syncGeometry();
    void syncVisibleAndEnabled();
    // A text box or combo box placed on the form over a grid becomes the grid's child
    // window, so the grid clips it; anywhere else it is the dialog's.
    void syncHosting();
    void followFocus();
    void reportFocus(const ControlWindow& gained);
    ControlWindow* windowOf(HWND hwnd) const;
    // The combo box around the focus whose list is dropped down; null for none.
    HWND droppedComboBox() const;

    ui::Form& m_form;
    FormWindow& m_window;
    ui::ActionBoundary m_actions;
    HFONT m_font;
    HFONT m_boldFont;
    WindowContext m_context;
    std::vector<std::unique_ptr<ControlWindow>> m_windows;
    std::unordered_map<const ui::Control*, ControlWindow*> m_byControl;
    std::unordered_map<HWND, ControlWindow*> m_byHwnd;
};

}  // namespace kelvarin::win32

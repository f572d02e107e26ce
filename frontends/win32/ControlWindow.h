// The native window of one control: kept in step with the control's state through its change
// notices, and handing what a person does with it to the form's action boundary, never to form
// code.
#pragma once

#include <windows.h>

#include "ui/ActionBoundary.h"
#include "ui/Change.h"
#include "ui/Control.h"
#include "ui/TwipsScale.h"

namespace kelvarin::win32 {

// Shared by every window of one form.
struct WindowContext {
    ui::ActionBoundary& actions;
    ui::TwipsScale scale;
    HWND dialog;
    HFONT font;
    HFONT boldFont;
};

class ControlWindow {
  public:
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;
    virtual ~ControlWindow();

    const ui::Control& control() const { return m_control; }
    // Null for a panel, which only groups its children and has no window of its own.
    HWND hwnd() const { return m_hwnd; }

    // Brings the window in line with one change of its own control.
    void apply(const ui::ChangeNotice& notice);
    // Re-reads every property of the control.
    void syncAll();
    // Places the window at the control's rectangle, rounded edge by edge in form coordinates,
    // inside the window that holds it.
    virtual void syncGeometry();
    // Shown when the control and every container around it are visible, enabled likewise:
    // containers have no child windows of their own here, the dialog holds every control.
    void syncVisibleAndEnabled();

    // A WM_COMMAND notification from the window; a WM_NOTIFY one, whose result it returns.
    virtual void command(UINT /*code*/) {}
    virtual LRESULT notify(const NMHDR& /*header*/) { return 0; }

  protected:
    // class name null: a panel, without a window.
    ControlWindow(const ui::Control& control, const wchar_t* className, DWORD style, DWORD exStyle,
                  WindowContext& context, int id);

    // The kind's own state: everything but geometry, visibility, enabled state and stacking.
    virtual void syncOwn() = 0;
    // One change of the kind's own state (Caption, Text, Value, Cell...); by default all of it.
    virtual void applyOwn(const ui::ChangeNotice&) { syncOwn(); }

    void act(const ui::UserAction& action) { m_context.actions.act(action); }
    const Text& name() const { return m_control.name(); }
    // The control's rectangle in pixels, relative to the dialog's client area.
    ui::PixelRect pixelRect() const;
    // Moves the window; a window whose parent is not the dialog is placed relative to it.
    void place(const ui::PixelRect& inDialog, int extraHeight = 0);

  private:
    const ui::Control& m_control;
    WindowContext& m_context;
    HWND m_hwnd = nullptr;
};

}  // namespace kelvarin::win32

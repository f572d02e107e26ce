// The window of a modal form: a fixed-size dialog without minimize or maximize buttons, kept out
// of the task bar by a hidden owner of its own (never the host's window), centred on the screen,
// whose close box and keys belong to the form. It runs the form's message loop: key preview
// first, then the dialog manager's Tab, arrow and access keys, then the windows themselves.
#pragma once

#include <windows.h>

#include "automation/Text.h"

namespace kelvarin::win32 {

// What the dialog passes on to the form's renderer.
class FormWindowEvents {
  public:
    virtual ~FormWindowEvents() = default;
    // WM_COMMAND and WM_NOTIFY from a control window.
    virtual void command(HWND control, UINT code) = 0;
    virtual LRESULT notify(const NMHDR& header) = 0;
    // The close box, the system menu's Close or Alt+F4.
    virtual void closeBox() = 0;
    // A key pressed in the dialog, before anything else sees it; true when it goes no further.
    virtual bool previewKey(const MSG& message) = 0;
};

class FormWindow {
  public:
    // Creates the dialog hidden. Raises an AutomationError when the window cannot be created
    // (no display).
    FormWindow();
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    void setEvents(FormWindowEvents* events) { m_events = events; }

    void setCaption(const Text& caption);
    // The size of the area inside the frame, in pixels.
    void setClientSize(int width, int height);
    void centreOnScreen();
    // Shows and activates the dialog; focus rectangles and access-key underlines always show.
    void show();

    // The form has unloaded: the message loop ends.
    void finish() { m_finished = true; }
    bool finished() const { return m_finished; }
    // Handles messages until finish(). A WM_QUIT ends the loop too; it is posted again for the
    // loop around this one, and the caller closes the form.
    void runUntilFinished();
    // Handles the messages already queued, then returns; also once the form has finished.
    void processPending();

  private:
    static INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void dispatch(MSG& message);

    HWND m_owner = nullptr;
    HWND m_hwnd = nullptr;
    FormWindowEvents* m_events = nullptr;
    bool m_finished = false;
    // The thread's shown forms, newest first, linked through the forms themselves.
    FormWindow* m_shownBefore = nullptr;
    bool m_listed = false;
    UINT m_iconifyCheckDelay = 0;  // milliseconds to the next look, after losing the activation
};

// The dialog of the innermost form running on this thread, null when none runs: the owner of
// the message boxes and file dialogs that the form's handlers show.
HWND activeFormWindow();

}  // namespace kelvarin::win32

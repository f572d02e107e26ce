// Frames, panels and labels: they show captions and take no input.
#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/WideText.h"
#include "ui/Container.h"
#include "ui/Label.h"

namespace kelvarin::win32 {

FrameWindow::FrameWindow(const ui::Frame& frame, WindowContext& context, int id)
    : ControlWindow(frame, L"BUTTON", BS_GROUPBOX, 0, context, id) {}

void FrameWindow::syncOwn() {
    SetWindowTextW(hwnd(), wide(control().caption()).c_str());
}

PanelWindow::PanelWindow(const ui::Control& panel, WindowContext& context)
    : ControlWindow(panel, nullptr, 0, 0, context, 0) {}

// Centred on the line, so the caption sits on the text of the box beside it.
LabelWindow::LabelWindow(const ui::Label& label, WindowContext& context, int id)
    : ControlWindow(label, L"STATIC", SS_LEFT | SS_CENTERIMAGE, 0, context, id) {}

void LabelWindow::syncOwn() {
    SetWindowTextW(hwnd(), wide(control().caption()).c_str());
}

}  // namespace kelvarin::win32

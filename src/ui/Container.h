// Controls that hold other controls: frames (with a caption) and borderless panels.
#pragma once

#include <vector>

#include "ui/Control.h"

namespace kelvarin::ui {

class Container : public Control {
  public:
    // Children in creation order; positions of children are relative to this control.
    const std::vector<Control*>& children() const { return m_children; }

  protected:
    using Control::Control;

  private:
    friend class Form;
    std::vector<Control*> m_children;
};

class Frame final : public Container {
  public:
    static constexpr ControlKind kKind = ControlKind::Frame;
    explicit Frame(const ControlSite& site) : Container(site, kKind) {}
};

class Panel final : public Container {
  public:
    static constexpr ControlKind kKind = ControlKind::Panel;
    explicit Panel(const ControlSite& site) : Container(site, kKind) {}
};

}  // namespace kelvarin::ui

// A static caption; it takes no focus and does nothing when clicked.
#pragma once

#include "ui/Control.h"

namespace kelvarin::ui {

class Label final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Label;
    explicit Label(const ControlSite& site) : Control(site, kKind) {}
};

}  // namespace kelvarin::ui

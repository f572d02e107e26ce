// The widget of one control: kept in step with the control's state through its change notices,
// and handing what a person does with the widget to the form's action boundary, never to form
// code.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "frontends/qt/ScreenScale.h"
#include "ui/ActionBoundary.h"
#include "ui/Change.h"
#include "ui/Control.h"

namespace kelvarin::qt {

// Shared by every view of one form.
struct ViewContext {
    ui::ActionBoundary& actions;
    ui::TwipsScale scale;
};

// A QObject so that the widget's signals and event filters end with the view.
class ControlView : public QObject {
  public:
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;
    ~ControlView() override;

    const ui::Control& control() const { return m_control; }
    QWidget* widget() const { return m_widget; }

    // Brings the widget in line with one change of its own control.
    void apply(const ui::ChangeNotice& notice);
    // Re-reads every property of the control.
    void syncAll();
    // Places the widget at the control's rectangle, rounded edge by edge in form coordinates.
    void syncGeometry();
    // Whether the caption (a grid: its headings) shows whole in the widget's current font.
    virtual bool captionFits() const { return true; }

  protected:
    // The widget becomes a child of parent; its object name is the control's name.
    ControlView(const ui::Control& control, QWidget* widget, QWidget* parent, ViewContext& context);

    // The kind's own state: everything but geometry, visibility, enabled state and stacking.
    virtual void syncOwn() = 0;
    // One change of the kind's own state (Caption, Text, Value, Cell...); by default all of it.
    virtual void applyOwn(const ui::ChangeNotice&) { syncOwn(); }

    void act(const ui::UserAction& action) { m_context.actions.act(action); }
    const Text& name() const { return m_control.name(); }
    const ui::TwipsScale& scale() const { return m_context.scale; }

  private:
    const ui::Control& m_control;
    QPointer<QWidget> m_widget;
    ViewContext& m_context;
};

}  // namespace kelvarin::qt

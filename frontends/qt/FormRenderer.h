// Puts a form on screen: one view per control inside the form's dialog, kept in step through the
// form's change notices, with key preview and the close box turned into user actions. It never
// calls form code itself: everything a person does reaches the form through its driver.
#pragma once

#include <QObject>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frontends/qt/ControlView.h"
#include "ui/ActionBoundary.h"
#include "ui/Form.h"

namespace kelvarin::qt {

class FormDialog;

class FormRenderer final : public QObject {
  public:
    // Builds the views and takes the form's change hook until destroyed.
    FormRenderer(ui::Form& form, FormDialog& dialog);
    ~FormRenderer() override;
    FormRenderer(const FormRenderer&) = delete;
    FormRenderer& operator=(const FormRenderer&) = delete;

    // The view of a control of the form; null for a control of another form.
    ControlView* view(const ui::Control& control) const;
    // The first failure that a user action let through; the form was closed after it.
    std::exception_ptr failure() const { return m_actions.failure(); }

    // Through the screen's action boundary: a refused action is logged and dropped, any other
    // failure closes the form and the dialog.
    void act(const ui::UserAction& action) { m_actions.act(action); }

  protected:
    // Key preview: the form's KeyDown sees each key before the focused control does. Focus moves
    // that a person makes (Tab, Shift+Tab, an access key, a click) are reported to the form.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onChange(const ui::ChangeNotice& notice);
    void syncForm();
    void restack();
    void followFocus();
    // The control whose widget (or whose combo box's edit field) is this one; null for none.
    const ui::Control* controlOf(const QObject* widget) const;
    void reportFocus(QWidget* widget);
    // Editors over a grid's cells show only inside its cell area.
    void clipInCellEditors();
    // Gives the dialog the first candidate font in which every caption fits.
    void fitFont();
    void linkLabelBuddies();
    bool previewKey(const QKeyEvent& event);

    ui::Form& m_form;
    FormDialog& m_dialog;
    ui::ActionBoundary m_actions;
    ViewContext m_context;
    std::vector<std::unique_ptr<ControlView>> m_views;
    std::unordered_map<const ui::Control*, ControlView*> m_byControl;
    std::unordered_map<const QObject*, const ui::Control*> m_byWidget;
    bool m_reportingFocus = false;  // the form follows a focus move made on screen
};

}  // namespace kelvarin::qt

// Views for every control, the change notices that keep them in step, key preview, and the
// boundary that keeps every failure of a user action out of Qt's event loop.
#include "frontends/qt/FormRenderer.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <optional>

#include "frontends/qt/ControlViews.h"
#include "frontends/qt/DialogFont.h"
#include "frontends/qt/FormDialog.h"
#include "frontends/qt/GridWidget.h"
#include "frontends/qt/KeyCodes.h"
#include "frontends/qt/QtText.h"
#include "ui/ActionError.h"
#include "ui/Container.h"
#include "ui/Grid.h"
#include "ui/Keys.h"
#include "ui/TextBox.h"

namespace kelvarin::qt {

FormRenderer::FormRenderer(ui::Form& form, FormDialog& dialog)
    : m_form(form),
      m_dialog(dialog),
      m_actions(
          form,
          [](const ui::ActionError& error) {
              qWarning("kelvarin: a user action was refused: %s", error.what());
          },
          [&dialog] { dialog.finish(); }),
      m_context{m_actions, screenScale(dialog.screen())} {
    // Creation order: containers come before their children, and Qt's tab order follows it.
    for (const ui::Control* control : form.controls()) {
        QWidget* parent = control->container() != nullptr
                              ? m_byControl.at(control->container())->widget()
                              : &dialog;
        std::unique_ptr<ControlView> view = makeControlView(*control, parent, m_context);
        view->widget()->installEventFilter(this);
        m_byWidget.emplace(view->widget(), control);
        // An editable combo box may hand its focus to its edit field.
        if (auto* combo = qobject_cast<QComboBox*>(view->widget())) {
            combo->lineEdit()->installEventFilter(this);
            m_byWidget.emplace(combo->lineEdit(), control);
        }
        m_byControl.emplace(control, view.get());
        m_views.push_back(std::move(view));
    }
    dialog.installEventFilter(this);
    linkLabelBuddies();
    dialog.onCloseBox([this] { act([](ui::UserActionDriver& d) { d.close(); }); });
    form.setChangeHook([this](const ui::ChangeNotice& notice) { onChange(notice); });
    syncForm();
    fitFont();
}

FormRenderer::~FormRenderer() {
    m_form.setChangeHook({});
    m_dialog.onCloseBox({});
}

ControlView* FormRenderer::view(const ui::Control& control) const {
    const auto it = m_byControl.find(&control);
    return it == m_byControl.end() ? nullptr : it->second;
}

// A label's access key goes to the next control that can take the focus, in creation order,
// which is the form's tab order.
void FormRenderer::linkLabelBuddies() {
    const std::vector<ui::Control*>& controls = m_form.controls();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        if ((*it)->kind() != ui::ControlKind::Label || (*it)->accessKey() == 0)
            continue;
        const auto buddy = std::find_if(std::next(it), controls.end(),
                                        [](const ui::Control* c) { return c->canTakeFocus(); });
        if (buddy != controls.end())
            static_cast<LabelView*>(view(**it))->setBuddy(view(**buddy)->widget());
    }
}

void FormRenderer::syncForm() {
    m_dialog.setWindowTitle(toQString(m_form.caption()));
    const ui::TwipsScale& scale = m_context.scale;
    m_dialog.setClientSize(
        QSize(scale.pixels(m_form.clientWidth()), scale.pixels(m_form.clientHeight())));
    for (const auto& view : m_views)
        view->syncAll();
    restack();
    clipInCellEditors();
}

void FormRenderer::restack() {
    std::vector<ControlView*> byZOrder;
    for (const auto& view : m_views)
        byZOrder.push_back(view.get());
    std::sort(byZOrder.begin(), byZOrder.end(), [](const ControlView* a, const ControlView* b) {
        return a->control().zOrder() < b->control().zOrder();
    });
    for (ControlView* view : byZOrder)
        view->widget()->raise();
}

void FormRenderer::fitFont() {
    const std::vector<QFont> candidates = dialogFontCandidates(QApplication::font());
    for (const QFont& font : candidates) {
        m_dialog.setFont(font);
        const bool fits = std::all_of(m_views.begin(), m_views.end(), [](const auto& view) {
            return !view->control().visible() || view->captionFits();
        });
        if (fits)
            return;
    }
    // Nothing fits: the smallest, which is the last one tried, stays.
}

void FormRenderer::followFocus() {
    // With no focused control the model names nothing to show, so Qt keeps its own focus.
    const ui::Control* focused = m_form.focused();
    ControlView* shown = focused != nullptr ? view(*focused) : nullptr;
    if (shown == nullptr)
        return;
    // Every focused control shows its focus frame, also when code moved the focus.
    m_dialog.setAttribute(Qt::WA_KeyboardFocusChange);
    shown->widget()->setFocus(Qt::OtherFocusReason);
    if (m_reportingFocus || focused->kind() != ui::ControlKind::TextBox)
        return;
    // A line edit drops its selection when it loses the focus; the form's selection (a rejected
    // value selected again) comes back with the focus that code gives it.
    if (static_cast<const ui::TextBox*>(focused)->selLength() > 0)
        shown->apply(ui::ChangeNotice{focused, ui::Change::Selection});
}

const ui::Control* FormRenderer::controlOf(const QObject* widget) const {
    const auto it = m_byWidget.find(widget);
    return it == m_byWidget.end() ? nullptr : it->second;
}

void FormRenderer::reportFocus(QWidget* widget) {
    const ui::Control* control = controlOf(widget);
    if (control == nullptr || control == m_form.focused())
        return;
    const Text name = control->name();
    m_reportingFocus = true;
    act([&](ui::UserActionDriver& d) { d.focus(name); });
    m_reportingFocus = false;
}

void FormRenderer::clipInCellEditors() {
    for (const ui::Control* control : m_form.topLevelControls()) {
        if (!ui::isInCellEditorKind(control->kind()))
            continue;
        ControlView* editorView = view(*control);
        if (editorView == nullptr)
            continue;
        QWidget* widget = editorView->widget();
        const ui::Grid* host = m_form.gridHosting(*control);
        const ControlView* hostView = host != nullptr ? view(*host) : nullptr;
        QRect shown = widget->geometry();
        if (hostView != nullptr) {
            const auto& grid = static_cast<const GridWidget&>(*hostView->widget());
            const QRect area = grid.clientRect();
            shown = QRect(grid.mapTo(&m_dialog, area.topLeft()), area.size()).intersected(shown);
        }
        if (shown == widget->geometry()) {
            widget->clearMask();
        } else {
            widget->setMask(QRegion(shown.translated(-widget->pos())));
        }
    }
}

void FormRenderer::onChange(const ui::ChangeNotice& notice) {
    switch (notice.change) {
        case ui::Change::FormCaption:
        case ui::Change::ClientSize:
            syncForm();
            break;
        case ui::Change::KeyPreview:
            break;  // the driver consults it on every key
        case ui::Change::Loaded:
            syncForm();
            break;
        case ui::Change::Shown:
            // Load has set the captions and grid headings by now.
            fitFont();
            m_dialog.centreOnScreen();
            followFocus();
            break;
        case ui::Change::Unloaded:
            m_dialog.finish();
            break;
        case ui::Change::Focus:
            followFocus();
            break;
        case ui::Change::Geometry:
            // Children's edges are rounded in form coordinates, so moving a container can move
            // each of them by a pixel.
            for (const auto& view : m_views)
                view->syncGeometry();
            clipInCellEditors();
            break;
        default:
            // A control created after the dialog opened has no widget and stays off screen.
            if (ControlView* changed = notice.control != nullptr ? view(*notice.control) : nullptr)
                changed->apply(notice);
            if (notice.change == ui::Change::Visible || notice.change == ui::Change::Layout ||
                notice.change == ui::Change::Scroll) {
                clipInCellEditors();
            }
            break;
    }
}

bool FormRenderer::previewKey(const QKeyEvent& event) {
    const std::optional<int16_t> code = platformKeyCode(event.key());
    if (!code)
        return false;
    const int16_t shift = platformShiftState(event.modifiers());
    const QString text = event.text();
    const char16_t typed = text.size() == 1 && text[0].isPrint() ? text[0].unicode() : u'\0';
    bool taken = false;
    act([&](ui::UserActionDriver& d) { taken = d.key(*code, shift, typed); });
    if (!m_form.isLoaded())
        return true;  // the dialog is closing
    // Controls do nothing more with Enter and Escape; Qt's own handling (a default button, a
    // combo box choosing the entry its text names) would be more than the form asked for. A key
    // the focused control acted on (a button pressed, a grid moved) is done with as well.
    return taken || *code == ui::keys::kReturn || *code == ui::keys::kEscape;
}

bool FormRenderer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byPerson = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              reason == Qt::ShortcutFocusReason || reason == Qt::MouseFocusReason;
        if (!byPerson || controlOf(watched) == nullptr)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!m_actions.acting()) {
            reportFocus(widget);
        } else {
            // Inside a running action (Qt passing the focus on from a widget the form hid): the
            // form hears of it once the action is over, if the widget still has the focus then.
            QMetaObject::invokeMethod(
                this,
                [this, target = QPointer<QWidget>(widget)] {
                    if (target != nullptr && target->hasFocus())
                        reportFocus(target);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the first delivery, to the focus widget; an ignored key travelling on to the parent
    // widgets is the same key again.
    const QWidget* focus = QApplication::focusWidget();
    const bool first = watched == focus || (watched == &m_dialog &&
                                            (focus == nullptr || !m_dialog.isAncestorOf(focus)));
    return first && previewKey(*static_cast<QKeyEvent*>(event));
}

}  // namespace kelvarin::qt

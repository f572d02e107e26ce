// Text boxes and combo boxes. The person's own typing is not echoed back from the model, so the
// caret stays where the person put it; text and selection set by code are shown.
#include <QComboBox>
#include <QLineEdit>

#include "frontends/qt/ClickFilter.h"
#include "frontends/qt/ControlViews.h"
#include "frontends/qt/QtText.h"
#include "ui/ComboBox.h"
#include "ui/TextBox.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::qt {
namespace {

// Raises a flag for the length of one forwarded typing action.
class EchoGuard {
  public:
    explicit EchoGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag even when the forwarded action throws. It does not restore an earlier value,
    // so guards on one flag must not be nested.
    ~EchoGuard() { m_flag = false; }
    EchoGuard(const EchoGuard&) = delete;
    EchoGuard& operator=(const EchoGuard&) = delete;

  private:
    bool& m_flag;
};

void showSelection(QLineEdit& edit, int start, int length) {
    // Without a selection QLineEdit reports selectionStart() as -1, so length 0 is checked by
    // caret: start 3, length 0 matches a caret at 3 with nothing selected.
    const bool same = length == 0
                          ? !edit.hasSelectedText() && edit.cursorPosition() == start
                          : edit.selectionStart() == start && edit.selectionLength() == length;
    // Setting an equal selection again could still move the caret to its end.
    if (same)
        return;
    if (length == 0) {
        edit.setCursorPosition(start);
    } else {
        edit.setSelection(start, length);
    }
}

}  // namespace

TextBoxView::TextBoxView(const ui::TextBox& textBox, QWidget* parent, ViewContext& context)
    : ControlView(textBox, new QLineEdit, parent, context),
      m_textBox(textBox),
      m_edit(static_cast<QLineEdit*>(widget())) {
    // textEdited fires for the person's edits only, not for setText, so text written by syncOwn is
    // never sent back as typing.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        EchoGuard echo(m_echo);
        act([&](ui::UserActionDriver& d) { d.type(name(), fromQString(text)); });
    });
    new ClickFilter(m_edit, this,
                    [this] { act([this](ui::UserActionDriver& d) { d.click(name()); }); });
}

void TextBoxView::syncOwn() {
    const QString text = toQString(m_textBox.text());
    if (m_edit->text() != text) {
        const QSignalBlocker quiet(m_edit);
        // setText moves the caret to the end, so it is skipped for equal text and comes before
        // showSelection.
        m_edit->setText(text);
    }
    showSelection(*m_edit, m_textBox.selStart(), m_textBox.selLength());
}

void TextBoxView::applyOwn(const ui::ChangeNotice& notice) {
    // Only text and selection are held back during typing; other notices still run the full sync.
    if (m_echo && (notice.change == ui::Change::Text || notice.change == ui::Change::Selection))
        return;
    syncOwn();
}

ComboBoxView::ComboBoxView(const ui::ComboBox& comboBox, QWidget* parent, ViewContext& context)
    : ControlView(comboBox, new QComboBox, parent, context),
      m_comboBox(comboBox),
      m_combo(static_cast<QComboBox*>(widget())) {
    // Must come first: until the combo box is editable it has no line edit for setCompleter and
    // the connections below.
    m_combo->setEditable(true);
    // The model alone decides what is selected: no completion, no entries added on Enter.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setCompleter(nullptr);
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        act([&](ui::UserActionDriver& d) { d.pick(name(), static_cast<int16_t>(index)); });
        // Qt has already switched to the picked entry; this puts back whatever the model holds
        // after the action.
        syncSelection();
    });
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        EchoGuard echo(m_echo);
        act([&](ui::UserActionDriver& d) { d.type(name(), fromQString(text)); });
    });
    new ClickFilter(m_combo->lineEdit(), this,
                    [this] { act([this](ui::UserActionDriver& d) { d.click(name()); }); });
}

void ComboBoxView::syncList() {
    // Refilling disturbs the current index and the edit text, as the first entry added to an empty
    // combo box becomes current. Signals stay blocked meanwhile, and callers run syncSelection
    // afterwards.
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    for (const Text& entry : m_comboBox.list())
        m_combo->addItem(toQString(entry));
}

// The index goes before the text, because setCurrentIndex overwrites the edit field. With index -1
// and text "ab", the field is emptied first and then filled with "ab".
void ComboBoxView::syncSelection() {
    const QSignalBlocker quiet(m_combo);
    if (m_combo->currentIndex() != m_comboBox.listIndex())
        m_combo->setCurrentIndex(m_comboBox.listIndex());
    const QString text = toQString(m_comboBox.text());
    if (m_combo->currentText() != text)
        m_combo->setEditText(text);
}

void ComboBoxView::syncOwn() {
    syncList();
    syncSelection();
}

void ComboBoxView::applyOwn(const ui::ChangeNotice& notice) {
    switch (notice.change) {
        case ui::Change::List:
            syncList();
            syncSelection();
            break;
        case ui::Change::ListIndex:
        case ui::Change::Text:
            // While typing is forwarded the field already shows the text, and writing it would
            // move the caret.
            if (!m_echo)
                syncSelection();
            break;
        default:
            break;
    }
}

}  // namespace kelvarin::qt

// Answers and file choices queued ahead of the boxes and dialogs that will take them.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/MessageBoxService.h"

namespace kelvarin::cli {

template <class T>
class Queue {
  public:
    void push(T value) { m_items.push_back(std::move(value)); }
    std::optional<T> pop() {
        if (m_items.empty())
            return std::nullopt;
        T front = std::move(m_items.front());
        m_items.pop_front();
        return front;
    }
    std::size_t size() const { return m_items.size(); }

  private:
    std::deque<T> m_items;
};

// For boxes with OK and Cancel.
using AnswerQueue = Queue<MsgAnswer>;
// For file dialogs: a path, or empty text for a cancelled dialog.
using FileQueue = Queue<Text>;

// "ok,cancel,ok": each item "ok" or "cancel" (blanks around it are ignored); an empty text is no
// answer at all. Raises UsageError naming the item for anything else.
AnswerQueue parseAnswers(std::string_view list);

}  // namespace kelvarin::cli

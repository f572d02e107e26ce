// Shared set-up of the model's tests: fakes installed, the model state fresh and initialised.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "model/InitGlobals.h"
#include "model/ModelState.h"
#include "tests/support/Fakes.h"

namespace kelvarin::test {

inline MessageShown okBox(Text title, Text text) {
    return {std::move(title), std::move(text), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok};
}

inline MessageShown skipPrompt(Text text, MsgAnswer answer) {
    return {u"PDS parsing error", std::move(text), MsgButtons::OkCancel, MsgIcon::Exclamation,
            answer};
}

// Boxes with one title fail to show, as a broken message service would; the rest pass through.
class BoxesFailingOnTitle final : public MessageBoxService {
  public:
    BoxesFailingOnTitle(std::shared_ptr<MessageBoxService> inner, Text title)
        : m_inner(std::move(inner)), m_title(std::move(title)) {}
    MsgAnswer show(const MessageBoxRequest& request) override {
        if (request.title == m_title)
            throw AutomationError(err::kInvalidCall, u"box failed");
        return m_inner->show(request);
    }

  private:
    std::shared_ptr<MessageBoxService> m_inner;
    Text m_title;
};

class ModelTest : public ::testing::Test {
  protected:
    ModelTest() { InitGlobals(); }

    std::vector<MessageShown> shown() const { return fakes.transcript->messages(); }
    void failBoxesTitled(Text title) {
        services().messageBox =
            std::make_shared<BoxesFailingOnTitle>(fakes.boxes, std::move(title));
    }

    FakeServices fakes;
};

}  // namespace kelvarin::test

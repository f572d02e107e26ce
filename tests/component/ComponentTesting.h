// Shared set-up of the component's tests: fakes installed and a fresh, initialised state.
#pragma once

#include <gtest/gtest.h>

#include "component/ComponentState.h"
#include "model/InitGlobals.h"
#include "model/ModelState.h"
#include "tests/support/Fakes.h"

namespace kelvarin::test {

inline MessageShown okBox(Text title, Text text) {
    return {std::move(title), std::move(text), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok};
}

class ComponentTest : public ::testing::Test {
  protected:
    ComponentTest() { InitGlobals(); }

    std::vector<MessageShown> shown() const { return fakes.transcript->messages(); }

    FakeServices fakes;
};

}  // namespace kelvarin::test

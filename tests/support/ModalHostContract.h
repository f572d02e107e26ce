// What every modal host promises, as one typed test body that each host's suite instantiates
// with its host type: INSTANTIATE_TYPED_TEST_SUITE_P(Name, ModalHostContract, TheHost).
#pragma once

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "tests/support/RendererTestForm.h"
#include "ui/ControlErrors.h"

namespace kelvarin::test {

// Runs a modal host of type Host against a fresh TestForm in situations where no dialog should
// stay open. Each test default-constructs the host, calls runModal, and then checks the form's
// state and its event log. A host that waits for a user in one of these cases would hang the test.
template <class Host>
class ModalHostContract : public ::testing::Test {};

TYPED_TEST_SUITE_P(ModalHostContract);

TYPED_TEST_P(ModalHostContract, AFormThatUnloadsWhileLoadingShowsNothing) {
    TestForm f;
    // Unloading from inside Load counts as an unload by code, which the log entry below tells
    // apart from the close box.
    f.form.onLoad([&] { f.form.unload(); });
    TypeParam().runModal(f.form);  // returns rather than waiting on a dialog nobody sees
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_EQ(f.log, (std::vector<std::string>{"Unload code"}));
}

TYPED_TEST_P(ModalHostContract, AFormShownAlreadyIsRefused) {
    TestForm f;
    f.form.show();
    try {
        TypeParam().runModal(f.form);
        // Reached only if runModal returns normally, so a missing error can't pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.number(), ui::kErrFormAlreadyShown);
    }
    EXPECT_TRUE(f.form.isShown()) << "the display that owns it is left alone";
    EXPECT_TRUE(f.log.empty());
}

TYPED_TEST_P(ModalHostContract, AFailingLoadClosesTheFormByItsCloseBoxAndReachesTheCaller) {
    TestForm f;
    f.form.onLoad([] { throw AutomationError(err::kInvalidCall, u"broken Load"); });
    try {
        TypeParam().runModal(f.form);
        ADD_FAILURE() << "the failure was lost";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.description(), u"broken Load");
    }
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_EQ(f.log, (std::vector<std::string>{"Unload close box"}));
}

// A new TYPED_TEST_P must be added to this list as well; gtest checks the list against the tests
// defined above.
REGISTER_TYPED_TEST_SUITE_P(ModalHostContract, AFormThatUnloadsWhileLoadingShowsNothing,
                            AFormShownAlreadyIsRefused,
                            AFailingLoadClosesTheFormByItsCloseBoxAndReachesTheCaller);

}  // namespace kelvarin::test

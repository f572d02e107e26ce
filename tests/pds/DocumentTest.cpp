// The reader object and the document as a whole: the DOM it makes, the form of a parse error's
// text and the result accessors (the parser's own fields: ParserDetailsTest.cpp).
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// Checks the reader at its edges: the text built from a parse error's fields, the box shown when
// no DOM can be made, and the list behind GetFunc. The DOM test swaps the factory in the shared
// services before it calls parse, then compares the recorded boxes and the function count.
TEST_F(PdsTest, GetDomErrorFormatsTheFieldsAsGiven) {
    EXPECT_EQ(clsPDS::GetDomError(std::nullopt), u"{Error not found}");
    const XmlParseError error{-2147467259, u"why", -1, 0, 123, u"<x>", u"file:///p.pds"};
    EXPECT_EQ(clsPDS::GetDomError(error),
              u"Error #: -2147467259: why\rLine #: -1\rLine Position: 0\rPosition In File: "
              u"123\rSource Text: <x>\rDocument URL: file:///p.pds");
}

TEST_F(PdsTest, WithoutADomNothingIsRead) {
    // Stands for a machine where the DOM cannot be created; parse must turn the exception into a
    // box. The number appears in hexadecimal, 0x1AD for 429.
    struct BrokenFactory final : XmlDomFactory {
        std::unique_ptr<XmlDocument> createDocument() override {
            throw AutomationError(err::kCannotCreateObject,
                                  u"ActiveX component can't create object");
        }
    };
    services().xml = std::make_shared<BrokenFactory>();
    auto oPDS = parse(simplePackage());
    EXPECT_EQ(shown(),
              std::vector{errorBox(u"CreateDOM", u"0x1AD: ActiveX component can't create object")});
    EXPECT_EQ(oPDS->funcCnt(), 0);

    fakes.transcript->clear();
    // A null factory takes the same path but reports a different error, 0x5B, which is 91.
    services().xml = nullptr;
    oPDS = parse(simplePackage());
    EXPECT_EQ(shown(), std::vector{errorBox(
                           u"CreateDOM", u"0x5B: Object variable or With block variable not set")});
}

TEST_F(PdsTest, GetFuncTakesOnlyPositionsOfLoadedFunctions) {
    const auto oPDS = parse(package(function("A", simpleBody()) + function("B", simpleBody())));
    ASSERT_EQ(oPDS->funcCnt(), 2);
    EXPECT_EQ(oPDS->GetFunc(2)->funcName(), u"B");
    EXPECT_EQ(oPDS->GetFunc(1), oPDS->GetFunc(1)) << "the stored object itself";
    // Positions run from 1 to funcCnt, so with two functions 0 and 3 are the nearest misses on
    // either side.
    for (const int16_t index : {int16_t{0}, int16_t{3}, int16_t{-1}}) {
        try {
            oPDS->GetFunc(index);
            // Reached only if GetFunc did not throw.
            ADD_FAILURE() << index;
        } catch (const AutomationError& e) {
            EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
        }
    }
    EXPECT_EQ(clsPDS().funcCnt(), 0) << "a new reader holds an empty list";
}

}  // namespace
}  // namespace kelvarin::test

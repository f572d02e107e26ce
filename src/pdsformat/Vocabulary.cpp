// The one table of what each element of the format holds.
#include "pdsformat/Vocabulary.h"

#include <array>

namespace kelvarin::pds {
namespace {

using Names = const TextView;

// Holds, as constant data, the attributes and children of each element, and finds an element's
// entry by name. The arrays list the names, kShapes ties them to their elements through spans, and
// elementShape searches that table. The spans only point at the arrays, so these need static
// storage.
constexpr Names kObjectAttributes[] = {kTypeAttr, kNameAttr, kDescriptionAttr};
constexpr Names kObjectChildren[] = {kFuncDefElement, kParamTypeElement, kPatternsElement,
                                     kPropertySetElement};
constexpr Names kFuncDefAttributes[] = {kATypeAttr, kIsOrderSigAttr, kInParamCountAttr,
                                        kOutParamCountAttr, kRepeatedParamAttr};
constexpr Names kParamTypeAttributes[] = {kIndexAttr, kNameAttr, kTypeAttr, kInParameterAttr};
constexpr Names kDataTypeAttributes[] = {kIndexAttr, kTypeAttr, kInParameterAttr};
constexpr Names kPropertyAttributes[] = {kNameAttr, kTypeAttr, kDefaultAttr, kDescriptionAttr};
constexpr Names kPackageChildren[] = {kObjectElement};
constexpr Names kPatternsChildren[] = {kPatternElement};
constexpr Names kPatternChildren[] = {kDataTypeElement};
constexpr Names kPropertySetChildren[] = {kPropertyElement};

// Empty braces mean that the element has no attributes or no children. The array size must match
// the entries: a larger size would leave a shape with an empty name at the end.
const std::array<ElementShape, 9> kShapes{{
    {kPackageElement, {}, kPackageChildren},
    {kObjectElement, kObjectAttributes, kObjectChildren},
    {kFuncDefElement, kFuncDefAttributes, {}},
    {kParamTypeElement, kParamTypeAttributes, {}},
    {kPatternsElement, {}, kPatternsChildren},
    {kPatternElement, {}, kPatternChildren},
    {kDataTypeElement, kDataTypeAttributes, {}},
    {kPropertySetElement, {}, kPropertySetChildren},
    {kPropertyElement, kPropertyAttributes, {}},
}};

}  // namespace

const ElementShape* elementShape(TextView name) {
    // Iterates by reference because the address of the entry is returned; it stays valid while the
    // program runs.
    for (const ElementShape& shape : kShapes) {
        if (name == shape.name)
            return &shape;
    }
    return nullptr;
}

}  // namespace kelvarin::pds

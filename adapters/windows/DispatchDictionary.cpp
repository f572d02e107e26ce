// The host dictionary's members called by name on the host's own object.
#include "adapters/windows/DispatchDictionary.h"

#include "adapters/windows/AutomationCall.h"
#include "adapters/windows/VariantConversion.h"

namespace kelvarin::windows {
namespace {

// Each dictionary operation converts its arguments to VARIANTs, gets the member's DISPID from
// id(), calls invoke and converts the result back. The DISPIDs are cached in m_ids, which const
// methods fill too. Names here must stay in the order of the Member enum, because the same value
// indexes both arrays. Keys and Items share arrayResult, which unpacks the returned array through
// elementsOf.
constexpr const wchar_t* kMemberNames[] = {L"Item",   L"Add",  L"RemoveAll", L"Count",
                                           L"Exists", L"Keys", L"Items"};

// The elements of a one-dimensional array of VARIANTs, as Keys and Items return them.
std::vector<Variant> elementsOf(const VARIANT& array) {
    // The type must match exactly: an array of another element type, or one passed by reference,
    // is refused like a null or two-dimensional one.
    if (V_VT(&array) != (VT_ARRAY | VT_VARIANT) || !V_ARRAY(&array) ||
        SafeArrayGetDim(V_ARRAY(&array)) != 1)
        throw AutomationError::standard(err::kTypeMismatch);
    SAFEARRAY* elements = V_ARRAY(&array);
    // These starting bounds describe an empty array, so the loop does not run if the bounds cannot
    // be read.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(elements, 1, &lower);
    SafeArrayGetUBound(elements, 1, &upper);
    std::vector<Variant> result;
    // Both bounds are inclusive and the lower need not be 0: bounds 1 and 3 give three elements.
    for (LONG i = lower; i <= upper; ++i) {
        OwnedVariant element;
        if (FAILED(SafeArrayGetElement(elements, &i, &element)))
            throw AutomationError::standard(err::kTypeMismatch);
        result.push_back(fromVariant(element.get()));
    }
    return result;
}

}  // namespace

// Counts a reference of its own, so the caller keeps the one it passed. Null raises "object not
// set" here, which lets the other methods dereference m_dictionary unchecked.
DispatchDictionary::DispatchDictionary(IDispatch* dictionary)
    : m_dictionary(ComRef<IDispatch>::hold(dictionary)) {
    if (!m_dictionary)
        throw AutomationError::standard(err::kObjectNotSet);
    for (DISPID& member : m_ids)
        member = DISPID_UNKNOWN;
}

// DISPID_UNKNOWN marks a member not looked up yet. If memberId throws, the mark stays and the next
// use asks the object again.
DISPID DispatchDictionary::id(Member member) const {
    if (m_ids[member] == DISPID_UNKNOWN)
        m_ids[member] = memberId(*m_dictionary, kMemberNames[member]);
    return m_ids[member];
}

// On a Scripting.Dictionary, reading Item for a missing key adds that key, so a caller that only
// wants to look must ask exists first.
Variant DispatchDictionary::item(const Variant& key) {
    OwnedVariant k, result;
    toVariant(key, k.get());
    invoke(*m_dictionary, id(kItem), DISPATCH_PROPERTYGET, {&k}, &result);
    return fromVariant(result.get());
}

void DispatchDictionary::setItem(Variant key, Variant value) {
    OwnedVariant k, v;
    toVariant(key, k.get());
    toVariant(value, v.get());
    // Decided on the converted value: an object is assigned by reference, as Set does, while a
    // plain put could store its default property instead.
    const WORD flags = V_VT(&v.get()) == VT_DISPATCH || V_VT(&v.get()) == VT_UNKNOWN
                           ? DISPATCH_PROPERTYPUTREF
                           : DISPATCH_PROPERTYPUT;
    // The value must come last, since invoke names the last argument as the one being put.
    invoke(*m_dictionary, id(kItem), flags, {&k, &v}, nullptr);
}

void DispatchDictionary::add(Variant key, Variant value) {
    OwnedVariant k, v;
    toVariant(key, k.get());
    toVariant(value, v.get());
    invoke(*m_dictionary, id(kAdd), DISPATCH_METHOD, {&k, &v}, nullptr);
}

void DispatchDictionary::removeAll() {
    invoke(*m_dictionary, id(kRemoveAll), DISPATCH_METHOD, {}, nullptr);
}

int32_t DispatchDictionary::count() const {
    OwnedVariant result;
    invoke(*m_dictionary, id(kCount), DISPATCH_PROPERTYGET, {}, &result);
    const Variant n = fromVariant(result.get());
    // A host may count in either integer width; both fit the int32_t result, and any other type is
    // a mismatch.
    if (n.is(VarType::I4))
        return n.i4();
    if (n.is(VarType::I2))
        return n.i2();
    throw AutomationError::standard(err::kTypeMismatch);
}

bool DispatchDictionary::exists(const Variant& key) const {
    OwnedVariant k, result;
    toVariant(key, k.get());
    invoke(*m_dictionary, id(kExists), DISPATCH_METHOD, {&k}, &result);
    const Variant found = fromVariant(result.get());
    // Only a true Boolean is accepted; a number such as -1 or 1 raises a type mismatch.
    if (!found.is(VarType::Bool))
        throw AutomationError::standard(err::kTypeMismatch);
    return found.boolean();
}

std::vector<Variant> DispatchDictionary::arrayResult(Member member) const {
    OwnedVariant result;
    invoke(*m_dictionary, id(member), DISPATCH_METHOD, {}, &result);
    return elementsOf(result.get());
}

std::vector<Variant> DispatchDictionary::keys() const {
    return arrayResult(kKeys);
}

std::vector<Variant> DispatchDictionary::items() const {
    return arrayResult(kItems);
}

}  // namespace kelvarin::windows

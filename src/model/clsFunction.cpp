// The list operations, counters and reserved-property rules of a function definition.
#include "model/clsFunction.h"

#include "automation/AutomationError.h"

namespace kelvarin {
namespace {

// Edits and reads the two ordered lists of a function definition, parameters and properties.
// Positions from callers are 1-based and pass through slotOf before they touch a vector, and each
// insertion goes through insertAt, which refuses a null object. The lists therefore hold no null
// pointers, and the readers dereference entries without testing them. The two index counters run
// on their own: adding or deleting an entry does not move them.
template <class T>
int16_t countOf(const std::vector<std::shared_ptr<T>>& list) {
    if (list.size() > INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    return static_cast<int16_t>(list.size());
}

// The 0-based slot of a 1-based position, or error 9.
template <class T>
std::size_t slotOf(const std::vector<std::shared_ptr<T>>& list, int16_t index) {
    // With three entries, positions 1 to 3 give slots 0 to 2, while 0, -1 and 4 raise error 9. An
    // empty list refuses every position.
    if (index < 1 || static_cast<std::size_t>(index) > list.size()) {
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    }
    return static_cast<std::size_t>(index) - 1;
}

template <class T>
void requireObject(const std::shared_ptr<T>& object) {
    if (!object)
        throw AutomationError::standard(err::kObjectNotSet);
}

template <class T>
void insertAt(std::vector<std::shared_ptr<T>>& list, std::size_t slot, std::shared_ptr<T> object) {
    // Tested before the vector is touched, so a refused null leaves the list as it was. A slot
    // equal to the size is allowed and appends.
    requireObject(object);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(slot), std::move(object));
}

int16_t next(int16_t& counter) {
    // Testing before the increment keeps a full counter at 32767, so later calls raise the same
    // error instead of wrapping to a negative number.
    if (counter == INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    return ++counter;
}

}  // namespace

int16_t clsFunction::paramCnt() const {
    return countOf(m_colParams);
}
int16_t clsFunction::propCnt() const {
    return countOf(m_colProps);
}

const Text& clsFunction::paramName(int16_t index) const {
    return m_colParams[slotOf(m_colParams, index)]->paramName();
}
const Text& clsFunction::propName(int16_t index) const {
    return m_colProps[slotOf(m_colProps, index)]->propName();
}

int16_t clsFunction::nextParamIndex() {
    return next(m_iLastParamIndex);
}
int16_t clsFunction::nextPropIndex() {
    return next(m_iLastPropIndex);
}

void clsFunction::AddParam(std::shared_ptr<clsParameter> oPaObj) {
    insertAt(m_colParams, m_colParams.size(), std::move(oPaObj));
}

int16_t clsFunction::GetRScriptPropIndex() const {
    for (std::size_t i = 0; i < m_colProps.size(); ++i) {
        if (m_colProps[i]->IsRScriptProp())
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

void clsFunction::AddParamBefore(std::shared_ptr<clsParameter> oPaObj, int16_t index) {
    insertAt(m_colParams, slotOf(m_colParams, index), std::move(oPaObj));
}

void clsFunction::AddParamAfter(std::shared_ptr<clsParameter> oPaObj, int16_t index) {
    // For the last entry the slot is the end of the list: position 3 of 3 gives slot 3. An empty
    // list has no position to name, so its first entry must come through AddParam.
    insertAt(m_colParams, slotOf(m_colParams, index) + 1, std::move(oPaObj));
}

void clsFunction::DelParam(int16_t index) {
    m_colParams.erase(m_colParams.begin() +
                      static_cast<std::ptrdiff_t>(slotOf(m_colParams, index)));
}

void clsFunction::AddProp(std::shared_ptr<clsProperty> oPrObj) {
    // Asked before the move, which leaves oPrObj empty. The null test lets insertAt raise error 91
    // instead of the pointer being dereferenced here.
    const bool reserved = oPrObj && oPrObj->IsRScriptProp();
    insertAt(m_colProps, m_colProps.size(), std::move(oPrObj));
    // Set only once the property is in the list, so a failed append does not mark the function.
    if (reserved)
        m_isRFunc = true;
}

void clsFunction::AddPropBefore(std::shared_ptr<clsProperty> oPrObj, int16_t index) {
    insertAt(m_colProps, slotOf(m_colProps, index), std::move(oPrObj));
}

void clsFunction::AddPropAfter(std::shared_ptr<clsProperty> oPrObj, int16_t index) {
    insertAt(m_colProps, slotOf(m_colProps, index) + 1, std::move(oPrObj));
}

void clsFunction::DelProp(int16_t index) {
    m_colProps.erase(m_colProps.begin() + static_cast<std::ptrdiff_t>(slotOf(m_colProps, index)));
}

std::shared_ptr<clsParameter> clsFunction::GetParam(int16_t index) const {
    return m_colParams[slotOf(m_colParams, index)];
}

std::shared_ptr<clsProperty> clsFunction::GetProp(int16_t index) const {
    return m_colProps[slotOf(m_colProps, index)];
}

const clsParameter& clsFunction::param(int16_t index) const {
    return *m_colParams[slotOf(m_colParams, index)];
}

clsParameter& clsFunction::param(int16_t index) {
    return *m_colParams[slotOf(m_colParams, index)];
}

const clsProperty& clsFunction::prop(int16_t index) const {
    return *m_colProps[slotOf(m_colProps, index)];
}

bool clsFunction::IsRScriptProp(int16_t iIndex) const {
    return prop(iIndex).IsRScriptProp();
}

}  // namespace kelvarin

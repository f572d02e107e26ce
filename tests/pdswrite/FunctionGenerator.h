// Random function definitions that the package reader accepts, covering every mode, parameter
// shape, data type and property type, R functions, names and texts at their length limits,
// XML-special, control and non-BMP characters; defaults are values, formatted per locale.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_set>
#include <variant>
#include <vector>

#include "automation/LocaleInfo.h"
#include "automation/Variant.h"
#include "model/clsFunction.h"

namespace kelvarin::test {

// A number, a date, or text (strings and booleans) as the user typed it.
using DefaultValue = std::variant<double, OleDate, Text>;

struct GeneratedProperty {
    Text name;
    enumPropType type;
    DefaultValue value;
    Text desc;
};

struct GeneratedParameter {
    Text name;
    enumParamType paramType;
    enumDataType dataType;
    enumIOType ioType;
};

struct GeneratedFunction {
    Text name;
    Text desc;
    enumFuncMode mode;
    int16_t repCnt;
    int16_t isOrderSig;
    std::vector<GeneratedParameter> params;
    std::vector<GeneratedProperty> props;
};

class FunctionGenerator {
  public:
    explicit FunctionGenerator(uint32_t seed) : m_random(seed) {}
    // A package's worth of functions with distinct names. Needs InitGlobals (R reserved words).
    std::vector<GeneratedFunction> package();

  private:
    GeneratedFunction function(const std::unordered_set<Text>& taken);
    Text name(bool bRFunc, std::size_t limit, const std::unordered_set<Text>& taken);
    Text text(std::size_t maxLength, bool xmlSpecial);
    DefaultValue value(enumPropType type);
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    std::mt19937 m_random;
};

// The function as a host holds it under locale: defaults in that locale's text forms,
// funcIsNumeric as the reader would set it.
std::shared_ptr<clsFunction> build(const GeneratedFunction& generated, const LocaleInfo& locale);
std::vector<std::shared_ptr<clsFunction>> build(const std::vector<GeneratedFunction>& specs,
                                                const LocaleInfo& locale);

}  // namespace kelvarin::test

// Evaluators of the compound arguments of drawing calls: colours, strokes, shadows, line
// shapes, polygons and series index lists. Each reads its numbers as a float list (index
// lists as longs) whose meaning the receiving object decides.
#include "script/pzScript.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzConstants.h"
#include "script/pzFunction.h"
#include "script/pzScriptTargets.h"
#include "settings/pzStyleSettings.h"
#include "values/pzColorOLD.h"
#include "values/pzColorPaletteOLD.h"
#include "values/pzFloat.h"
#include "values/pzLong.h"

#include <array>
#include <limits>
#include <string_view>
#include <vector>
#include <utility>

using Trelvin::pzMath;

namespace {

// The most dash segments of a stroke; a stroke adds its width and a style number.
constexpr std::int32_t kMaxNumOfDashSegments = 100;
constexpr std::int32_t kMaxStrokeNumbers = kMaxNumOfDashSegments + 2;
constexpr std::int32_t kMaxShadowNumbers = 3;
// Later indices of an index list may name the special series down to this number.
constexpr double kMinLaterSeriesIndex = -5.0;

// Line shapes: the most numbers each kind takes and the ranges of its parameters, checked
// from the highest index down. A kind beyond the table takes any parameters.
struct ParameterRange {
    std::size_t index;
    double low;
    double high;
};

struct LineShapeRule {
    std::size_t maxNumbers;
    std::vector<ParameterRange> parameters;
};

const LineShapeRule* lineShapeRule(std::int16_t kind) {
    static const std::array<LineShapeRule, 5> kRules = {{
        {1, {}},                                                          // none
        {5, {{4, 0.0, 2.0}, {3, 0.0, 1.0}, {2, 0.0, 10000.0}, {1, 0.0, 10000.0}}},   // jump
        {4, {{3, 0.0, 1.0}, {2, 0.0, 10000.0}, {1, 0.0, 10000.0}}},       // step
        {1, {}},                                                          // poly
        {2, {{1, 0.0, 2.0}}},                                             // smooth
    }};
    return kind >= 0 && kind < static_cast<std::int16_t>(kRules.size()) ? &kRules[static_cast<std::size_t>(kind)]
                                                                         : nullptr;
}

bool isWhole(double value) {
    return pzMath::isInteger(value);
}

// Narrows a checked number to 16 bits, keeping a number beyond them beyond the colour
// ranges too, so that the colour checks see it as out of range rather than wrapped.
std::int16_t toShortForCheck(double value) {
    return static_cast<std::int16_t>(pzMath::max(pzMath::min(value, 32767.0), -32768.0));
}

// The components of a hex code; false when the code is not well formed.
bool readHexCode(const std::wstring& text, std::vector<double>& components) {
    if (pzColorOLD::verifyHexCode(text) != pzError::kNoError)
        return false;
    std::int16_t items[4];
    const std::int16_t count = pzColorOLD::hexCodeToComponents(text, items);
    components.assign(items, items + count);
    return true;
}

} // namespace

void pzScript::appendFloatList(const std::vector<double>& values) {
    appendFloatList(std::vector<float>(values.begin(), values.end()));
}

// The list is handed on, not copied: a polygon's points may be millions of numbers.
void pzScript::appendFloatList(std::vector<float> values) {
    mAssign->addFloatArray(std::move(values));
    isAssignError();
}

// ---- colours ----

void pzScript::evaluateColor() {
    if (handleEmptyArgument())
        return;
    const std::wstring& text = currentText();
    std::vector<double> values;
    if (isConstantText(text)) {
        std::wstring value;
        if (readConstantValue(value) && readNumberList(NumberKind::kFloat, std::wstring_view(value), values))
            appendFloatList(values);
        return;
    }
    if (pzColorOLD::isHexCode(text)) {
        if (!readHexCode(text, values))
            return setArgumentError(pzError::kValueError);
        return appendFloatList(values);
    }
    if (!readNumberList(NumberKind::kFloat, std::wstring_view(text), values))
        return;
    bool valid = false;
    switch (values.size()) {
    case 0:
    case 2:
        setArgumentError(pzError::kInvalidNumOfElements);
        break;
    case 1: valid = verifyPaletteIndex(values); break;
    case 3:
    case 4: valid = verifyComponents(values); break;
    default: valid = verifyGradient(values); break;
    }
    if (valid)
        appendFloatList(values);
}

// The index counts from 1; it is checked as written, before any narrowing to 16 bits.
bool pzScript::verifyPaletteIndex(const std::vector<double>& values) {
    if (!isWhole(values.front())) {
        setArgumentError(pzError::kValueError);
        return false;
    }
    const double index = values.front() - 1.0;
    using Limits = std::numeric_limits<std::int32_t>;
    std::int16_t code = pzError::kOutOfRange;
    if (index >= Limits::min() && index <= Limits::max()) {
        const auto at = static_cast<std::int32_t>(index);
        if (mStyleSettings != nullptr && mStyleSettings->hasUserDefinedColors())
            code = pzColorPaletteOLD::verifyRange(at, mStyleSettings->getUserDefinedColors());
        else
            code = pzColorPaletteOLD::verifyRange(at, mStyleSettings ? mStyleSettings->getColorPaletteID()
                                                                     : pzColorPaletteOLD::kDefaultPalette);
    }
    if (code != pzError::kNoError) {
        setArgumentError(code);
        return false;
    }
    return true;
}

bool pzScript::verifyComponents(const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!isWhole(values[i])) {
            setElementError(pzError::kValueError, static_cast<std::int32_t>(i));
            return false;
        }
    for (std::size_t i = 0; i < values.size(); ++i)
        if (pzColorOLD::verifyRange(toShortForCheck(values[i])) != pzError::kNoError) {
            setElementError(pzError::kOutOfRange, static_cast<std::int32_t>(i));
            return false;
        }
    return true;
}

bool pzScript::verifyGradient(const std::vector<double>& values) {
    const std::vector<float> list(values.begin(), values.end());
    std::int32_t info[2] = {pzError::kNoError, -1};
    if (mChecks != nullptr && mChecks->verifyGradient(list, info))
        return true;
    const auto code = static_cast<std::int16_t>(info[0] == pzError::kNoError ? pzError::kValueError : info[0]);
    if (info[1] < 0)
        setArgumentError(code);
    else
        setElementError(code, info[1]);
    return false;
}

// ---- strokes and shadows ----

void pzScript::evaluateBoundedList(std::int32_t maxCount) {
    if (handleEmptyArgument())
        return;
    std::vector<double> values;
    if (!readCurrentNumberList(NumberKind::kFloat, values))
        return;
    if (static_cast<std::int32_t>(values.size()) > maxCount)
        return setArgumentError(pzError::kTooManyElements);
    const double low = currentFunction().getArgMinValue(mArgIndex);
    const double high = currentFunction().getArgMaxValue(mArgIndex);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] < low || values[i] > high)
            return setElementError(pzError::kOutOfRange, static_cast<std::int32_t>(i));
    appendFloatList(values);
}

void pzScript::evaluateStroke() { evaluateBoundedList(kMaxStrokeNumbers); }
void pzScript::evaluateShadow() { evaluateBoundedList(kMaxShadowNumbers); }

// ---- line shapes ----

void pzScript::evaluateLineShape() {
    if (handleEmptyArgument())
        return;
    // A named shape is its kind alone, taken as it is.
    if (evaluateNamed([&](const std::wstring& value) { mAssign->addFloat(pzFloat::toValue(value)); }))
        return;
    std::vector<double> values;
    if (!readCurrentNumberList(NumberKind::kFloat, values))
        return;
    if (values.empty())
        return setArgumentError(pzError::kNotEnoughData);
    if (verifyLineShape(values))
        appendFloatList(values);
}

bool pzScript::verifyLineShape(const std::vector<double>& values) {
    const double kind = values.front();
    if (kind < currentFunction().getArgMinValue(mArgIndex) || kind > currentFunction().getArgMaxValue(mArgIndex)) {
        setElementError(pzError::kOutOfRange, 0);
        return false;
    }
    if (!isWhole(kind)) {
        setElementError(pzError::kValueError, 0);
        return false;
    }
    const LineShapeRule* rule = lineShapeRule(static_cast<std::int16_t>(kind));
    if (rule == nullptr)
        return true;
    if (values.size() > rule->maxNumbers) {
        setArgumentError(pzError::kTooManyElements);
        return false;
    }
    for (const ParameterRange& range : rule->parameters) {
        if (range.index >= values.size())
            continue;
        const double value = values[range.index];
        if (value < range.low || value > range.high) {
            setElementError(pzError::kOutOfRange, static_cast<std::int32_t>(range.index));
            return false;
        }
    }
    return true;
}

// ---- polygons and index lists ----

void pzScript::evaluatePolygon() {
    if (handleEmptyArgument())
        return;
    std::vector<float> values;   // floats hold the float kind's values exactly
    if (readCurrentNumberList(NumberKind::kFloat, values))
        appendFloatList(std::move(values));
}

void pzScript::evaluateIndexArray() {
    if (handleEmptyArgument())
        return;
    const std::wstring& text = currentText();
    std::wstring listText = text;
    const bool named = isConstantText(text);
    if (named && !readConstantValue(listText))
        return;
    std::vector<double> values;
    if (!readNumberList(NumberKind::kLong, std::wstring_view(listText), values))
        return;
    if (!named && !values.empty()) {
        const double low = pzMath::roundToLong(currentFunction().getArgMinValue(mArgIndex));
        const double high = pzMath::roundToLong(currentFunction().getArgMaxValue(mArgIndex));
        if (values.front() < low || values.front() > high)
            return setArgumentError(pzError::kOutOfRange);
        for (std::size_t i = 1; i < values.size(); ++i)
            if (values[i] < kMinLaterSeriesIndex)
                return setElementError(pzError::kOutOfRange, static_cast<std::int32_t>(i));
    }
    std::vector<std::int32_t> items(values.begin(), values.end());
    mAssign->addLongArray(static_cast<std::int32_t>(items.size()), items.data());
    isAssignError();
}

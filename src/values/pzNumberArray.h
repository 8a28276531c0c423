#pragma once

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "values/pzPrimitive.h"
#include "values/pzStringOLD.h"
#include "values/pzTokenizer.h"
#include "values/pzValueConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

// An ordered list of numbers of one element type as a typed script value: the common
// body of pzShortArray, pzLongArray, pzFloatArray and pzDoubleArray. Derived names the
// kind (kClassName, kID, kDumpLabel); Element is the scalar kind whose syntax check and
// reading the parse of a text uses.
//
// Checks over the list report through a caller-owned result pair: cell 0 receives the
// pzError code, cell 1 the position of the first failing element or -1.
template <class T, class Derived, class Element>
class pzNumberArray : public pzPrimitive {
public:
    using ValueType = T;
    using Bound = typename Element::Bound;
    static constexpr bool kIsReal = std::is_floating_point_v<T>;

    pzNumberArray() : mClassName(Derived::kClassName) { setDefaults(); }
    explicit pzNumberArray(std::int32_t capacity) : mClassName(Derived::kClassName) {
        mValues.reserve(static_cast<std::size_t>(std::max(capacity, std::int32_t{0})));
    }
    explicit pzNumberArray(const std::vector<T>& values) : mClassName(Derived::kClassName), mValues(values) {}
    pzNumberArray(std::int32_t count, const T* values) : mClassName(Derived::kClassName) {
        if (count > 0 && values != nullptr)
            mValues.assign(values, values + count);
    }
    pzNumberArray(const pzNumberArray& other)
        : pzPrimitive(other), mClassName(Derived::kClassName), mValues(other.mValues) {}
    explicit pzNumberArray(const Derived* other) : mClassName(Derived::kClassName) { set(other); }

    // --- typed-value interface --------------------------------------------------------
    std::int16_t getID() const override { return Derived::kID; }
    std::int32_t getNumOfItems() const override { return count(); }

    // Without a formatter the elements with one blank between them; with one, the
    // formatted elements with nothing between them (its prefix and postfix separate).
    std::wstring toString() const override {
        std::wstring text;
        for (std::size_t i = 0; i < mValues.size(); ++i) {
            if (i > 0 && !hasFormat())
                text += L' ';
            text += elementText(mValues[i]);
        }
        return text;
    }
    std::int16_t toShort() const override { return toShortNth(0); }
    std::int32_t toLong() const override { return toLongNth(0); }
    float toFloat() const override { return toFloatNth(0); }
    double toDouble() const override { return toDoubleNth(0); }
    std::wstring toStringNth(std::int32_t n) const override {
        return isInside(n) ? elementText(at(n)) : std::wstring();
    }
    std::int16_t toShortNth(std::int32_t n) const override { return nthAs<std::int16_t>(n); }
    std::int32_t toLongNth(std::int32_t n) const override { return nthAs<std::int32_t>(n); }
    float toFloatNth(std::int32_t n) const override { return nthAs<float>(n); }
    double toDoubleNth(std::int32_t n) const override { return nthAs<double>(n); }

    void setDefaults() override {
        pzPrimitive::setDefaults();
        clear();
    }

    void dump(std::int16_t level, const std::wstring& path) const override {
        dumpFields(level, path, mClassName, [&] { pzLogFile::write(Derived::kDumpLabel, mValues); });
        pzPrimitive::dump(level, path);
    }

    // --- size and elements -----------------------------------------------------------
    virtual void clear() { mValues.clear(); }
    virtual std::int32_t getNumOfValues() const { return count(); }
    virtual T getNthValue(std::int32_t n) const { return isInside(n) ? at(n) : T{}; }

    // Copies the elements, and the formatter when the other holds one; the other's error
    // is not copied. Null resets the array.
    virtual void set(const Derived* other) {
        if (other == nullptr) {
            setDefaults();
            return;
        }
        if (other == this)
            return;   // emptying first would lose the elements to copy
        guarded(L"/set/1", [&] {
            mValues.clear();
            mValues.reserve(static_cast<std::size_t>(other->getNumOfValues()));
            for (std::int32_t i = 0; i < other->getNumOfValues(); ++i)
                mValues.push_back(other->getNthValue(i));
        });
        if (other->hasFormat())
            setFormat(other->getFormat());
    }

    virtual void addValue(T value) {
        guarded(L"/addValue/1", [&] { mValues.push_back(value); });
    }

    virtual void addValues(std::int32_t n, const T* values) {
        if (n < 1 || values == nullptr)
            return;
        guarded(L"/addValues/1", [&] { mValues.insert(mValues.end(), values, values + n); });
    }

    // Parses the text into elements and appends them; the code that stopped it, or
    // pzError::kNoError. Elements appended before a bad one stay.
    virtual std::int16_t addValues(const std::wstring& text, wchar_t separator) {
        return addValues(text, std::wstring(1, separator));
    }
    virtual std::int16_t addValues(const std::wstring& text, const std::wstring& separators) {
        std::int32_t result[2] = {0, -1};
        if (parse(text, separators, result, L"/addValues/2"))
            return pzError::kNoError;
        return static_cast<std::int16_t>(result[0]);
    }
    virtual bool addValues(const std::wstring& text, wchar_t separator, std::int32_t* result) {
        return addValues(text, std::wstring(1, separator), result);
    }
    virtual bool addValues(const std::wstring& text, const std::wstring& separators, std::int32_t* result) {
        std::int32_t local[2] = {0, -1};
        const bool ok = parse(text, separators, local, L"/addValues/3");
        writeResult(result, local[0], local[1]);
        return ok;
    }

    // --- checks ---------------------------------------------------------------------------
    virtual std::int16_t verifyRange(Bound min, Bound max) const { return verifyRange(min, max, 0, count()); }
    virtual std::int16_t verifyRange(Bound min, Bound max, std::int32_t from) const {
        return verifyRange(min, max, from, count());
    }
    virtual std::int16_t verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t n) const {
        return firstOutOfRange(min, max, from, n) < 0 ? pzError::kNoError : pzError::kOutOfRange;
    }
    virtual bool verifyRange(Bound min, Bound max, std::int32_t* result) const {
        return verifyRange(min, max, 0, count(), result);
    }
    virtual bool verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t* result) const {
        return verifyRange(min, max, from, count(), result);
    }
    virtual bool verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t n, std::int32_t* result) const {
        const std::int32_t failing = firstOutOfRange(min, max, from, n);
        return report(failing, pzError::kOutOfRange, result);
    }

    // Whole-number tests of the real kinds (a fraction below 1e-10 in magnitude).
    bool isNthInteger(std::int32_t n) const
        requires kIsReal
    {
        return isInside(n) && Trelvin::pzMath::isInteger(static_cast<double>(at(n)));
    }
    bool isInteger() const
        requires kIsReal
    {
        return firstNotWhole(0, count()) < 0;
    }
    bool isInteger(std::int32_t from) const
        requires kIsReal
    {
        return firstNotWhole(from, count()) < 0;
    }
    bool isInteger(std::int32_t from, std::int32_t n) const
        requires kIsReal
    {
        return firstNotWhole(from, n) < 0;
    }
    bool isInteger(std::int32_t* result) const
        requires kIsReal
    {
        return isInteger(0, count(), result);
    }
    bool isInteger(std::int32_t from, std::int32_t* result) const
        requires kIsReal
    {
        return isInteger(from, count(), result);
    }
    bool isInteger(std::int32_t from, std::int32_t n, std::int32_t* result) const
        requires kIsReal
    {
        return report(firstNotWhole(from, n), pzError::kValueError, result);
    }

    // Every element v becomes scale * v + offset, one fused multiply-add in the element's
    // precision.
    void transform(T offset, T scale)
        requires kIsReal
    {
        for (T& v : mValues)
            v = std::fma(scale, v, offset);
    }

    // Splits the text at one separator and appends every token as the element kind reads
    // it: no syntax check, no comma turned into a point, nothing caught.
    static void toList(const std::wstring& text, std::vector<T>& values, wchar_t separator) {
        pzTokenizer tokenizer(text, separator, true);
        for (std::wstring token = tokenizer.getNextToken(); !token.empty(); token = tokenizer.getNextToken())
            values.push_back(Element::toValue(token));
    }

    const std::vector<T>& getValues() const { return mValues; }

private:
    std::int32_t count() const { return static_cast<std::int32_t>(mValues.size()); }
    bool isInside(std::int32_t n) const { return n >= 0 && n < count(); }
    T at(std::int32_t n) const { return mValues[static_cast<std::size_t>(n)]; }

    template <class To>
    To nthAs(std::int32_t n) const {
        return isInside(n) ? pzValueConversions::convert<To>(at(n)) : To{};
    }

    std::wstring elementText(T value) const {
        if (hasFormat())
            return formatValue(static_cast<double>(value));
        if constexpr (kIsReal)
            return pzStringOLD::toString(static_cast<double>(value));
        else
            return std::to_wstring(value);
    }

    // The slice [from, from + n), cut at the end of the array.
    std::int32_t sliceEnd(std::int32_t from, std::int32_t n) const {
        const std::int64_t end = std::int64_t{from} + n;
        return static_cast<std::int32_t>(std::min<std::int64_t>(end, count()));
    }

    std::int32_t firstOutOfRange(Bound min, Bound max, std::int32_t from, std::int32_t n) const {
        for (std::int32_t i = std::max(from, std::int32_t{0}); i < sliceEnd(from, n); ++i) {
            if (Element::verifyRange(at(i), min, max) != pzError::kNoError)
                return i;
        }
        return -1;
    }

    std::int32_t firstNotWhole(std::int32_t from, std::int32_t n) const {
        for (std::int32_t i = std::max(from, std::int32_t{0}); i < sliceEnd(from, n); ++i) {
            if (!Trelvin::pzMath::isInteger(static_cast<double>(at(i))))
                return i;
        }
        return -1;
    }

    static void writeResult(std::int32_t* result, std::int32_t code, std::int32_t position) {
        if (result == nullptr)
            return;
        result[0] = code;
        result[1] = position;
    }

    static bool report(std::int32_t failing, std::int16_t code, std::int32_t* result) {
        if (failing < 0) {
            writeResult(result, pzError::kNoError, -1);
            return true;
        }
        writeResult(result, code, failing);
        return false;
    }

    // Runs an appending step; a failure to allocate becomes kOutOfMemory at the site.
    template <class Step>
    bool guarded(const wchar_t* site, Step step) {
        try {
            step();
            return true;
        } catch (const std::bad_alloc&) {
            setError(pzError::kOutOfMemory, mClassName + site);
            return false;
        }
    }

    // The parse of a text: every token must have the element kind's syntax (the real
    // kinds read a decimal comma first) and fit the element type; no range is checked.
    bool parse(const std::wstring& text, const std::wstring& separators, std::int32_t* result, const wchar_t* site) {
        std::int32_t position = 0;
        bool ok = true;
        const bool completed = guarded(site, [&] {
            pzTokenizer tokenizer(text, separators, true);
            for (std::wstring token = tokenizer.getNextToken(); !token.empty();
                 token = tokenizer.getNextToken(), ++position) {
                if constexpr (kIsReal)
                    pzStringOLD::commaToPoint(token);
                std::int16_t code = Element::verifySyntax(token);
                T value{};
                if (code == pzError::kNoError &&
                    pzValueConversions::readLeading(token, value) == pzValueConversions::ReadStatus::kOutOfRange)
                    code = pzError::kOutOfRange;
                if (code != pzError::kNoError) {
                    writeResult(result, code, position);
                    ok = false;
                    return;
                }
                mValues.push_back(value);
            }
        });
        if (!completed) {
            writeResult(result, pzError::kOutOfMemory, position);
            return false;
        }
        if (ok)
            writeResult(result, pzError::kNoError, -1);
        return ok;
    }

    std::wstring mClassName;
    std::vector<T> mValues;
};

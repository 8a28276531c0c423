#pragma once

#include "values/pzPrimitive.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// An ordered list of numbers of one element type as a typed script value: the common
// body of pzShortArray, pzLongArray, pzFloatArray and pzDoubleArray. Derived names the
// kind (kClassName, kID, kDumpLabel); Element is the scalar kind whose syntax check and
// reading the parse of a text uses. The members are defined in pzNumberArrayMembers.h and
// instantiated once per kind.
//
// Checks over the list report through a caller-owned result pair: cell 0 receives the
// pzError code, cell 1 the position of the first failing element or -1.
template <class T, class Derived, class Element>
class pzNumberArray : public pzPrimitive {
public:
    using ValueType = T;
    using Bound = typename Element::Bound;
    static constexpr bool kIsReal = std::is_floating_point_v<T>;

    pzNumberArray();
    explicit pzNumberArray(std::int32_t capacity);
    explicit pzNumberArray(const std::vector<T>& values);
    // Takes the values over: a reader that built a long list hands it on without a copy.
    explicit pzNumberArray(std::vector<T>&& values);
    pzNumberArray(std::int32_t count, const T* values);
    pzNumberArray(const pzNumberArray& other);
    explicit pzNumberArray(const Derived* other);
    ~pzNumberArray() override;

    // --- typed-value interface --------------------------------------------------------
    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    // Without a formatter the elements with one blank between them; with one, the
    // formatted elements with nothing between them (its prefix and postfix separate).
    std::wstring toString() const override;
    std::int16_t toShort() const override;
    std::int32_t toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(std::int32_t n) const override;
    std::int16_t toShortNth(std::int32_t n) const override;
    std::int32_t toLongNth(std::int32_t n) const override;
    float toFloatNth(std::int32_t n) const override;
    double toDoubleNth(std::int32_t n) const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    // --- size and elements -----------------------------------------------------------
    virtual void clear();
    virtual std::int32_t getNumOfValues() const;
    virtual T getNthValue(std::int32_t n) const;   // 0 outside the array
    // Copies the elements, and the formatter when the other holds one; the other's error
    // is not copied. Null resets the array.
    virtual void set(const Derived* other);
    virtual void addValue(T value);
    virtual void addValues(std::int32_t n, const T* values);
    // Parses the text into elements and appends them: every token must have the element
    // kind's syntax (the real kinds read a decimal comma first) and fit the element type;
    // no range is checked. Gives the code that stopped it, or pzError::kNoError; elements
    // appended before a bad one stay.
    virtual std::int16_t addValues(const std::wstring& text, wchar_t separator);
    virtual std::int16_t addValues(const std::wstring& text, const std::wstring& separators);
    virtual bool addValues(const std::wstring& text, wchar_t separator, std::int32_t* result);
    virtual bool addValues(const std::wstring& text, const std::wstring& separators, std::int32_t* result);

    // --- checks ---------------------------------------------------------------------------
    // Both bounds belong to the range; a slice [from, from + n) is cut at the end.
    virtual std::int16_t verifyRange(Bound min, Bound max) const;
    virtual std::int16_t verifyRange(Bound min, Bound max, std::int32_t from) const;
    virtual std::int16_t verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t n) const;
    virtual bool verifyRange(Bound min, Bound max, std::int32_t* result) const;
    virtual bool verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t* result) const;
    virtual bool verifyRange(Bound min, Bound max, std::int32_t from, std::int32_t n, std::int32_t* result) const;

    // Whole-number tests: a fraction below 1e-10 in magnitude (always true for the integer kinds).
    bool isNthInteger(std::int32_t n) const;
    bool isInteger() const;
    bool isInteger(std::int32_t from) const;
    bool isInteger(std::int32_t from, std::int32_t n) const;
    bool isInteger(std::int32_t* result) const;
    bool isInteger(std::int32_t from, std::int32_t* result) const;
    bool isInteger(std::int32_t from, std::int32_t n, std::int32_t* result) const;

    // Every element v becomes scale * v + offset, one fused multiply-add in the element's
    // precision.
    void transform(T offset, T scale)
        requires std::is_floating_point_v<T>;

    // Splits the text at one separator and appends every token as the element kind reads
    // it: no syntax check, no comma turned into a point, nothing caught.
    static void toList(const std::wstring& text, std::vector<T>& values, wchar_t separator);

    const std::vector<T>& getValues() const { return mValues; }

private:
    std::int32_t count() const { return static_cast<std::int32_t>(mValues.size()); }
    bool isInside(std::int32_t n) const { return n >= 0 && n < count(); }
    T at(std::int32_t n) const { return mValues[static_cast<std::size_t>(n)]; }
    template <class To>
    To nthAs(std::int32_t n) const;
    std::wstring elementText(T value) const;
    // Writes an unformatted element as ASCII into pzStringOLD::kNumberTextSize bytes; the end.
    static char* writeElement(char* first, T value);
    std::int32_t sliceEnd(std::int32_t from, std::int32_t n) const;
    std::int32_t firstOutOfRange(Bound min, Bound max, std::int32_t from, std::int32_t n) const;
    std::int32_t firstNotWhole(std::int32_t from, std::int32_t n) const;
    template <class Step>
    bool guarded(const wchar_t* site, Step step);
    bool parse(const std::wstring& text, const std::wstring& separators, std::int32_t* result, const wchar_t* site);

    std::wstring mClassName;
    std::vector<T> mValues;
};

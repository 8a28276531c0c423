#pragma once

#include "values/pzDateTime.h"
#include "values/pzPrimitive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An ordered list of moments as one typed script value. Owns its elements, each a copy
// of what was given, each with its own formatter; two arrays never share an element.
class pzDateTimeArray : public pzPrimitive {
public:
    static constexpr const wchar_t* kClassName = L"pzDateTimeArray";

    pzDateTimeArray();
    explicit pzDateTimeArray(std::int32_t capacity);
    pzDateTimeArray(const pzDateTimeArray& other);
    explicit pzDateTimeArray(const pzDateTimeArray* other);
    ~pzDateTimeArray() override;

    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    // Every element through its own formatter, one blank between them.
    std::wstring toString() const override;
    // A moment has no number conversion: the numbers are 0.
    std::int16_t toShort() const override;
    std::int32_t toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(std::int32_t index) const override;
    std::int16_t toShortNth(std::int32_t index) const override;
    std::int32_t toLongNth(std::int32_t index) const override;
    float toFloatNth(std::int32_t index) const override;
    double toDoubleNth(std::int32_t index) const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void clear();
    virtual std::int32_t getNumOfValues() const;
    virtual const pzDateTime* getNthValue(std::int32_t n) const;   // null outside the array
    virtual void set(const pzDateTimeArray* other);
    virtual void addItem(const pzDateTime* item);
    virtual void addItem(double value);
    virtual void addItem(const pzDateTime::Components& components);

    void deleteValues();

private:
    template <class Make>
    void append(const wchar_t* site, Make make);

    std::wstring mClassName;
    std::vector<std::unique_ptr<pzDateTime>> mValues;   // owned
};

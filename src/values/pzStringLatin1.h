#pragma once

#include "values/pzPrimitive.h"

#include <cstdint>
#include <string>

// The text kind of the typed values, held one byte a character (U+0000 to U+00FF): the
// long texts that a script call hands on, such as a chart data list, take a quarter of
// the memory of the wide text kind. Reads exactly as a pzStringOLD of the same characters.
class pzStringLatin1 : public pzPrimitive {
public:
    static constexpr const wchar_t* kClassName = L"pzStringLatin1";

    explicit pzStringLatin1(std::string&& text);
    ~pzStringLatin1() override;

    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    std::wstring toString() const override;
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

    const std::string& getText() const { return mText; }
    // Gives the text away; the value is empty afterwards.
    std::string takeText();

private:
    std::string mText;
};

#pragma once

#include <cstdint>
#include <string>

// One argument position of one script function: the kind of value it takes, the bounds
// its evaluator applies, how many argument values it may take, whether it must be given
// and which class of named constants it accepts in place of a number.
class pzArgument {
public:
    // Argument kinds; each selects the evaluator of the script reader.
    static constexpr std::int16_t kVoid = 0;
    static constexpr std::int16_t kString = 1;
    static constexpr std::int16_t kShort = 2;
    static constexpr std::int16_t kLong = 3;
    static constexpr std::int16_t kFloat = 4;
    static constexpr std::int16_t kDouble = 5;
    static constexpr std::int16_t kDataItem = 6;
    static constexpr std::int16_t kAngle = 7;
    static constexpr std::int16_t kStringArray = 8;
    static constexpr std::int16_t kShortArray = 9;
    static constexpr std::int16_t kLongArray = 10;
    static constexpr std::int16_t kFloatArray = 11;
    static constexpr std::int16_t kDoubleArray = 12;
    static constexpr std::int16_t kDataArray = 13;
    static constexpr std::int16_t kAngleArray = 14;
    static constexpr std::int16_t kFontName = 15;
    static constexpr std::int16_t kSourceName = 16;
    static constexpr std::int16_t kTargetName = 17;
    static constexpr std::int16_t kLineShape = 18;
    static constexpr std::int16_t kStroke = 19;
    static constexpr std::int16_t kColor = 20;
    static constexpr std::int16_t kPattern = 21;
    static constexpr std::int16_t kShadow = 22;
    static constexpr std::int16_t kPolygon = 23;
    static constexpr std::int16_t kIndexArray = 24;

    static const std::wstring kClassName;

    pzArgument();
    pzArgument(std::int16_t type, double minValue, double maxValue, std::int32_t maxRepeat,
               bool isRequired, std::int16_t constantType);
    virtual ~pzArgument();

    std::int16_t getType() const { return mType; }
    double getMinValue() const { return mMinValue; }
    double getMaxValue() const { return mMaxValue; }
    std::int32_t getMaxRepeat() const { return mMaxRepeat; }
    bool getIsRequired() const { return mIsRequired; }
    std::int16_t getConstantType() const { return mConstantType; }

    void setType(std::int16_t type) { mType = type; }
    void setMinValue(double value) { mMinValue = value; }
    void setMaxValue(double value) { mMaxValue = value; }
    void setMaxRepeat(std::int32_t repeat) { mMaxRepeat = repeat; }
    void setIsRequired(bool required) { mIsRequired = required; }
    void setConstantType(std::int16_t constantType) { mConstantType = constantType; }

    virtual void dump(std::int16_t option, const std::wstring& path) const;

private:
    std::wstring mClassName;
    std::int16_t mType;
    double mMinValue;
    double mMaxValue;
    std::int32_t mMaxRepeat;
    bool mIsRequired;
    std::int16_t mConstantType;
};

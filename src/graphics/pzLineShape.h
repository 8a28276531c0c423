/*
 * Declares a small settings object that is filled once, by constructor, set or assign, and then
 * adjusted and read through virtual accessors. The settings are independent: changing the type
 * leaves the factors alone, so values unused by the current type are still there after a switch
 * back.
 */
#pragma once

#include <cstdint>
#include <string>

class pzAssign;

// How a series line joins its points (none, jumps, steps, straight, smooth) and the factors
// that shape steps, jumps and curves. Values are stored unchecked: the script parser
// applies the ranges. The outdent flags tell an explicit outdent from the default.
class pzLineShape {
public:
    static constexpr const wchar_t* kClassName = L"pzLineShape";
    // These numbers are also the script's codes, since assign stores the first item of the
    // argument directly as the type. Renumbering them would change the meaning of scripts.
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kJump = 1;
    static constexpr std::int16_t kStep = 2;
    static constexpr std::int16_t kPoly = 3;
    static constexpr std::int16_t kSmooth = 4;
    static constexpr std::int16_t kDefaultType = kPoly;
    static constexpr float kDefaultStartOutdentFactor = 0.0f;
    static constexpr float kDefaultEndOutdentFactor = 0.0f;
    static constexpr float kDefaultShiftFactor = 0.5f;
    static constexpr float kDefaultLengthFactor = 1.0f;
    static constexpr float kDefaultTensionFactor = 1.0f;
    // The outdent factors have no limits here. The other three defaults lie in the middle of their
    // ranges, for instance length 1 between 0 and 2.
    static constexpr float kMinShiftFactor = 0.0f;
    static constexpr float kMaxShiftFactor = 1.0f;
    static constexpr float kMinLengthFactor = 0.0f;
    static constexpr float kMaxLengthFactor = 2.0f;
    static constexpr float kMinTensionFactor = 0.0f;
    static constexpr float kMaxTensionFactor = 2.0f;

    pzLineShape();
    explicit pzLineShape(std::int16_t type);
    explicit pzLineShape(const pzLineShape* other);
    explicit pzLineShape(pzAssign* call);
    // Copies go through the pointer constructor or set, which also handle null; an accidental copy
    // by value does not compile.
    pzLineShape(const pzLineShape&) = delete;
    pzLineShape& operator=(const pzLineShape&) = delete;
    virtual ~pzLineShape();

    virtual void setDefaults();
    virtual void set(const pzLineShape* other);
    virtual std::int16_t getType() const { return type; }
    virtual bool getHasUserDefinedStartOutdent() const { return hasUserDefinedStartOutdent; }
    virtual bool getHasUserDefinedEndOutdent() const { return hasUserDefinedEndOutdent; }
    virtual float getStartOutdentFactor() const { return startOutdentFactor; }
    virtual float getEndOutdentFactor() const { return endOutdentFactor; }
    virtual float getShiftFactor() const { return shiftFactor; }
    virtual float getLengthFactor() const { return lengthFactor; }
    virtual float getTensionFactor() const { return tensionFactor; }
    virtual void setType(std::int16_t value) { type = value; }
    // The two outdent setters do more than store, because they also raise the matching flag.
    // Writing the field directly inside the class would skip that.
    virtual void setStartOutdentFactor(float value);
    virtual void setEndOutdentFactor(float value);
    virtual void setShiftFactor(float value) { shiftFactor = value; }
    virtual void setLengthFactor(float value) { lengthFactor = value; }
    virtual void setTensionFactor(float value) { tensionFactor = value; }
    virtual void assign(pzAssign* call);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    const wchar_t* className;
    // The initialisers use the same constants as setDefaults, because the default and type
    // constructors don't call it. A new setting needs its value in both places, and a line in set.
    std::int16_t type = kDefaultType;
    // The value alone can't show an explicit choice: setStartOutdentFactor(0) leaves the factor
    // equal to its default, and only the flag changes.
    bool hasUserDefinedStartOutdent = false;
    bool hasUserDefinedEndOutdent = false;
    float startOutdentFactor = kDefaultStartOutdentFactor;
    float endOutdentFactor = kDefaultEndOutdentFactor;
    float shiftFactor = kDefaultShiftFactor;
    float lengthFactor = kDefaultLengthFactor;
    float tensionFactor = kDefaultTensionFactor;
};

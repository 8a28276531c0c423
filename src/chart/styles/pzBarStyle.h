/*
 * Declares the record of a bar's shape together with the numbers that name its profiles and caps.
 * The constants are plain 16-bit integers because script arguments are stored in the fields as
 * they come. The default constants feed three places: the field initialisers, setDefaults() and
 * the defaults passed when a call is read. Accessors are virtual, but copying and reading a call
 * work on the fields themselves.
 */
#pragma once

#include "chart/styles/pzStyle.h"

#include <cstdint>

class pzAssign;

// The shape of the bars of a series: the profile of the cross-section and the caps at
// the bar's start and end. A plain value record; it sets no error.
class pzBarStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzBarStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 1;

    // Profile numbers, running from 0 to 6 without a gap. A script's number is stored unchanged,
    // so renumbering them would change what existing scripts draw: 1 selects the oval today.
    static constexpr std::int16_t kProfileRect = 0;
    static constexpr std::int16_t kProfileOval = 1;
    static constexpr std::int16_t kProfilePlate = 2;
    static constexpr std::int16_t kProfileTriangle = 3;
    static constexpr std::int16_t kProfileDiamond = 4;
    static constexpr std::int16_t kProfilePentagon = 5;
    static constexpr std::int16_t kProfileHexagon = 6;

    // Cap numbers, 0 to 10, shared by the start and the end of the bar. They are also script
    // values, so new caps belong at the end: a script passing 5 gets kCapRound.
    static constexpr std::int16_t kCapStraight = 0;
    static constexpr std::int16_t kCapPike = 1;
    static constexpr std::int16_t kCapSkewUp = 2;
    static constexpr std::int16_t kCapSkewDown = 3;
    static constexpr std::int16_t kCapNotch = 4;
    static constexpr std::int16_t kCapRound = 5;
    static constexpr std::int16_t kCapRoundUp = 6;
    static constexpr std::int16_t kCapRoundDown = 7;
    static constexpr std::int16_t kCapBeakUp = 8;
    static constexpr std::int16_t kCapBeakDown = 9;
    static constexpr std::int16_t kCapRoundNotch = 10;

    // Change a default here and nowhere else; new records, resets and script reads all follow.
    static constexpr std::int16_t kDefaultProfileType = kProfileRect;
    static constexpr float kDefaultProfileAngle = 0.0f;
    static constexpr std::int16_t kDefaultProfileFlag = 0;
    static constexpr std::int16_t kDefaultStartCapType = kCapStraight;
    static constexpr float kDefaultStartCapSizePercent = 50.0f;
    static constexpr std::int16_t kDefaultEndCapType = kCapStraight;
    static constexpr float kDefaultEndCapSizePercent = 50.0f;

    // The constructors call virtual methods, which at that point resolve to this class. A derived
    // class's override of setDefaults(), set() or assign() is not reached during construction.
    pzBarStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzBarStyle(const pzBarStyle* other); // user settings are not copied
    explicit pzBarStyle(pzAssign* call);
    ~pzBarStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual void set(const pzBarStyle* other); // none: the defaults
    virtual void assign(pzAssign* call);       // overwrites all seven fields
    virtual void setDefaults();
    // set() copies the other record's fields without these getters, so overriding one does not
    // alter what a copy receives.
    virtual std::int16_t getProfileType() const { return profileType; }
    virtual float getProfileAngle() const { return profileAngle; }
    virtual std::int16_t getProfileFlag() const { return profileFlag; }
    virtual std::int16_t getStartCapType() const { return startCapType; }
    virtual std::int16_t getEndCapType() const { return endCapType; }
    virtual float getStartCapSizePercent() const { return startCapSizePercent; }
    virtual float getEndCapSizePercent() const { return endCapSizePercent; }
    // Values are stored as given, without a range check. assign() bypasses the setters, so an
    // override here would not see values from a script.
    virtual void setProfileType(std::int16_t value) { profileType = value; }
    virtual void setProfileAngle(float value) { profileAngle = value; }
    virtual void setProfileFlag(std::int16_t value) { profileFlag = value; }
    virtual void setStartCapType(std::int16_t value) { startCapType = value; }
    virtual void setEndCapType(std::int16_t value) { endCapType = value; }
    virtual void setStartCapSizePercent(float value) { startCapSizePercent = value; }
    virtual void setEndCapSizePercent(float value) { endCapSizePercent = value; }

private:
    std::wstring className;
    // These initialisers run before any constructor body, so the record holds a full set of
    // defaults even before set() or assign() is called.
    std::int16_t profileType = kDefaultProfileType;
    float profileAngle = kDefaultProfileAngle;
    std::int16_t profileFlag = kDefaultProfileFlag;
    std::int16_t startCapType = kDefaultStartCapType;
    float startCapSizePercent = kDefaultStartCapSizePercent;
    std::int16_t endCapType = kDefaultEndCapType;
    float endCapSizePercent = kDefaultEndCapSizePercent;
};

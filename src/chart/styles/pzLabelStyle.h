#pragma once

#include "chart/styles/pzStyle.h"
#include "geometry/pzAlignment.h"
#include "script/pzLimits.h"

#include <cstdint>
#include <memory>

class pzAssign;
class pzLabelArray;
class pzLabelOLD;

// The value labels of a series, of some of its items or of the stacked totals: template
// labels whose texts are number formats ("DEFAULT_FORMAT" for the default one) and whose
// fonts and backgrounds the drawn labels take, a location, offsets and the range of values
// that get a label. Also places label boxes inside or outside an oval (pie and polar
// labels).
class pzLabelStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzLabelStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 1;
    static constexpr std::int16_t kDefaultLocation = Trelvin::pzAlignment::kUndefined;
    static constexpr std::int16_t kDefaultLocationStacked = Trelvin::pzAlignment::kTotalsOut;
    static constexpr float kDefaultXOffset = 0.0f;
    static constexpr float kDefaultYOffset = 0.0f;
    static constexpr const wchar_t* kDefaultString = L"|u|";
    static constexpr const wchar_t* kDefaultFormat = L"DEFAULT_FORMAT";
    static constexpr double kDefaultLowerLimit = -pzLimits::kMaxDoubleValue;
    static constexpr double kDefaultUpperLimit = pzLimits::kMaxDoubleValue;

    // Each constructor throws when the record ends in error.
    pzLabelStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzLabelStyle(const pzLabelStyle* other); // user settings are not copied
    explicit pzLabelStyle(pzAssign* call);            // takes the call's user settings
    ~pzLabelStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual const pzLabelArray* getLabels() const { return labels.get(); }
    virtual pzLabelOLD* getNthLabel(std::int32_t n) const; // cyclic; none without labels
    virtual std::int16_t getLocation() const { return location; }
    virtual float getXOffset() const { return xOffset; }
    virtual float getYOffset() const { return yOffset; }
    virtual void getOffsets(float* out) const;
    virtual double getLowerLimit() const { return lowerLimit; }
    virtual double getUpperLimit() const { return upperLimit; }
    virtual void getLimits(double* out) const;
    virtual bool isValidValue(double value) const; // both limits included
    virtual void setDefaults();                    // throws when the labels cannot be made
    virtual void set(const pzLabelStyle* other);   // none: the defaults
    virtual void assign(pzAssign* call);           // by the call's function
    virtual void assignTexts(pzAssign* call);
    virtual void assignFont(pzAssign* call);
    virtual void assignBackground(pzAssign* call);
    virtual void assignBackgroundOptions(pzAssign* call);
    virtual void assignOptions(pzAssign* call);

    void createLabels();
    void createLabels(const pzLabelArray* source);
    void deleteLabels();
    bool isLabelError();

    // Left and top (out[0], out[1]) of a w x h label box inside the oval centred at
    // (cx, cy) with half-axes rx, ry, at an angle clockwise from 12 o'clock, its outer
    // corner on the oval. The font descent is passed along but not used.
    static void calculateInnerOvalLabelPosition(float cx, float cy, float rx, float ry, float angle, float w,
                                                float h, float descent, float* out);
    // The same outside the oval, standing off it by the gap.
    static void calculateOuterOvalLabelPosition(float cx, float cy, float rx, float ry, float angle, float w,
                                                float h, float gap, float* out);
    // How far the half-axes must grow so that a box centred on the grown oval at angle t
    // touches the oval with its corner at (p, q) from its centre.
    static float calculateLabelOffset(float a, float b, float t, float p, float q);

private:
    std::int16_t defaultLocation() const;
    void resetPlacement();
    template <class Read> void forEachLabel(pzAssign* call, Read read);

    std::wstring className;
    std::int16_t location = kDefaultLocation;
    float xOffset = kDefaultXOffset;
    float yOffset = kDefaultYOffset;
    double lowerLimit = kDefaultLowerLimit;
    double upperLimit = kDefaultUpperLimit;
    std::unique_ptr<pzLabelArray> labels;
};

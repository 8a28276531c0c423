#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzFontOLD;
class pzFormatNumber;
class pzLabelOLD;
class pzLayer;
class pzUserSettings;

// The title of one axis: a label whose shown string is made from its input text used as a
// number format (filled with the axis number, or with the axis angle in degrees on polar
// charts), placed beside a cartesian axis or just outside the oval of a polar chart. Keeps
// one input string per axis when all axes of a polar chart come from one template. Owns
// its label and a default font; refers to the request's user settings, which outlive it.
class pzAxisLabel : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAxisLabel";
    static constexpr const wchar_t* kDefaultString = L"";
    static const std::int16_t kDefaultAlignment;   // the text class's centred alignment
    static const float kDefaultOrientation;        // the text class's horizontal orientation
    static constexpr float kDefaultHOffset = 0.0f;
    static constexpr float kDefaultVOffset = 0.0f;
    static constexpr float kDefaultGap = 25.0f;
    static constexpr bool kDefaultUseRelativeGaps = true;
    // The chart's axis numbers that have a cartesian placement rule.
    static constexpr std::int32_t kXAxisNumber = 1;
    static constexpr std::int32_t kYAxisNumber = 2;

    // Both throw when the error object, the label or the default font cannot be made; the
    // creator reports that as out of memory.
    explicit pzAxisLabel(const pzUserSettings* settings);
    explicit pzAxisLabel(const pzAxisLabel* other);   // not null
    ~pzAxisLabel() override;
    pzAxisLabel(const pzAxisLabel&) = delete;          // copies go through set()
    pzAxisLabel& operator=(const pzAxisLabel&) = delete;

    virtual void addToLayer(pzLayer& layer);
    virtual void setUpDimension();
    virtual void setDefaults();
    virtual void set(const pzAxisLabel* other);        // null: the defaults
    // "axislabeltext", "axislabelstyle", "axislabelbackground" and "axislabeloptions",
    // with the argument offset past the axis number; every other call is ignored.
    virtual void assign(pzAssign* call);
    virtual void distributeInputString(std::int32_t n);
    virtual void deleteInputStrings() { mInputStrings.clear(); }
    virtual void setUpCartesianString(std::int32_t axisNumber);
    virtual void setUpPolarString(float startAngle, float axisAngle, bool clockwise);
    virtual void setUpRadarString(std::int32_t axisNumber);
    virtual void setUpSpiderString(std::int32_t axisNumber);
    virtual void setUpDefaultLocation(std::int32_t axisNumber, bool relocated);
    // plotRect: the plot area; outerRect: what the axis line and tick marks cover, with its
    // extent along the axis replaced by the plot's.
    virtual void setUpCartesianPosition(const float* plotRect, const float* outerRect, std::int32_t axisNumber,
                                        bool relocated);
    // Just outside the oval at `angle` (radians, 0 up, clockwise), the gap further out.
    virtual void setUpPolarPosition(const float* centre, const float* radii, float angle);
    virtual void getBounds(float* rect);               // zeros without a label
    virtual std::wstring getNthInputString(std::int32_t n) const;

    virtual float getDefaultOrientation() const { return mDefaultOrientation; }
    virtual std::int16_t getDefaultLocation() const { return mDefaultLocation; }
    // The script's location, or the axis's default while the script gave none.
    virtual std::int16_t getLocation() const;
    virtual float getWidth() const;
    virtual float getHeight() const;
    virtual float getHOffset() const { return mHOffset; }
    virtual float getVOffset() const { return mVOffset; }
    virtual float getGap() const { return mGap; }
    virtual float getGapDC() const;                    // in device units
    virtual bool getUseRelativeGaps() const { return mUseRelativeGaps; }

    virtual void setInputStrings(const std::vector<std::wstring>& strings);
    virtual void assignInputStrings(pzAssign* call);
    virtual void setDefaultOrientation(float angle) { mDefaultOrientation = angle; }
    virtual void setDefaultLocation(std::int16_t location) { mDefaultLocation = location; }
    virtual void setLocation(std::int16_t location) { mLocation = location; }
    virtual void setHOffset(float offset) { mHOffset = offset; }
    virtual void setVOffset(float offset) { mVOffset = offset; }
    virtual void setGap(float gap) { mGap = gap; }
    virtual void setUseRelativeGaps(bool on) { mUseRelativeGaps = on; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    pzLabelOLD* getLabel() const { return mLabel.get(); }             // still owned
    pzFontOLD* getDefaultFont() const { return mDefaultFont.get(); }  // still owned
    const std::vector<std::wstring>& getInputStrings() const { return mInputStrings; }
    const pzUserSettings* getUserSettings() const { return mUserSettings; }

    void createLabel();
    void createDefaultFont();
    bool isLabelError();
    bool isDefaultFontError();
    bool isFormatNumberError(const pzFormatNumber& format);

private:
    // The text's input string used as a number format for `value`; the result becomes the
    // shown string unless the format is invalid.
    void formatInputString(double value);
    void setMemoryError(const wchar_t* method, int number);
    void assignOptions(pzAssign* call);
    void assignStyle(pzAssign* call);
    std::wstring textInputString() const;

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::vector<std::wstring> mInputStrings;
    std::unique_ptr<pzLabelOLD> mLabel;
    std::unique_ptr<pzFontOLD> mDefaultFont;
    float mDefaultOrientation = 0.0f;
    std::int16_t mDefaultLocation = -1;
    std::int16_t mLocation = -1;
    float mHOffset = kDefaultHOffset;
    float mVOffset = kDefaultVOffset;
    float mGap = kDefaultGap;
    bool mUseRelativeGaps = kDefaultUseRelativeGaps;
};

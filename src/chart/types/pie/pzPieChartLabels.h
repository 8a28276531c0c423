#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAuxiliaryLine2D;
class pzLabelArray;
class pzLabelOLD;
class pzLabelStyle;
class pzLayer;
class pzPieChartExplodeManager;
class pzUserSettings;

// Every label of one pie: the centre label showing the total, one inner label per slice
// inside it, one outer label per slice outside the pie, optionally stacked in two columns
// with leader lines. Texts are number templates: inner and outer ones are formatted with the
// slice's value, then with its percentage; the centre one with the total. The inner
// reference label and the leader-line model are configured by the script calls and copied
// into every label drawn, never drawn themselves. Rectangles are (left, top, right, bottom).
class pzPieChartLabels : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartLabels";
    static constexpr float kDefaultOuterLabelOffset = 5.0f;
    static constexpr float kDefaultInnerLabelOffset = 5.0f;
    static constexpr float kDefaultAuxLineHLength = 10.0f;
    static constexpr float kDefaultAuxLineExtLength = 5.0f;
    static constexpr float kDefaultAuxLineLabelGap = 10.0f;
    static constexpr float kDefaultAuxLineWidth = 1.0f;
    static constexpr std::int16_t kDefaultAuxLineColor[4] = {0, 0, 0, 255};
    static constexpr std::int16_t kDefaultAuxLinePattern = 0;
    static constexpr std::int16_t kDefaultAuxLineAlignment = 2;
    static constexpr bool kDefaultUseRelativeLimits = false;
    static constexpr const wchar_t* kDefaultFormat = L"";
    static constexpr const wchar_t* kPlaceholderText = L"DEFAULT_FORMAT";
    static constexpr const wchar_t* kDefaultNumberTemplate = L"|u|";

    explicit pzPieChartLabels(const pzUserSettings* settings);   // throws when the error cannot be made
    ~pzPieChartLabels() override;
    pzPieChartLabels(const pzPieChartLabels&) = delete;
    pzPieChartLabels& operator=(const pzPieChartLabels&) = delete;

    virtual void addToLayer(pzLayer& layer) const;
    virtual void setDefaults();
    virtual void getBounds(float* out) const;

    // Script readers.
    virtual void assignCenterLabelText(pzAssign* call);
    virtual void assignCenterLabelStyle(pzAssign* call);
    virtual void assignCenterLabelBackground(pzAssign* call);
    virtual void assignCenterLabelBackgroundOptions(pzAssign* call);
    virtual void assignCenterLabelOptions(pzAssign* call);
    virtual void assignInnerLabelTexts(pzAssign* call);
    virtual void assignInnerLabelStyle(pzAssign* call);
    virtual void assignInnerLabelBackground(pzAssign* call);
    virtual void assignInnerLabelBackgroundOptions(pzAssign* call);
    virtual void assignInnerLabelOptions(pzAssign* call);
    virtual void assignLabelOptions(pzAssign* call);
    virtual void assignAuxLines(pzAssign* call);

    // Set-up steps of one layout run, in this order.
    virtual void setUpLabelFlags(const std::vector<double>& values, const pzLabelStyle* style, double total);
    virtual void setUpCenterLabel(double total);
    virtual void setUpInnerLabels(const std::vector<double>& values, const std::vector<std::int32_t>& indices,
                                  double total);
    virtual void setUpOuterLabels(const std::vector<double>& values, const std::vector<std::int32_t>& indices,
                                  const pzLabelStyle* style, double total);
    virtual void setUpLabelPositions(const std::array<float, 4>& pieFrame, const std::array<float, 2>& pieCenter,
                                     const std::array<float, 4>& pieLimits, const std::vector<float>& midAngles,
                                     const std::vector<float>& pieDepthsDC, const pzPieChartExplodeManager* manager,
                                     float lineWidth, bool goClockwise);
    virtual void dump(std::int16_t level) const;

    // Queries.
    bool doShowLabel(std::int32_t i) const;
    std::wstring getNthInnerLabelText(std::int32_t n) const;
    pzLabelOLD* getCenterLabel() const { return mCenterLabel.get(); }
    const std::wstring& getCenterTemplate() const { return mCenterTemplate; }
    pzLabelOLD* getInnerReferenceLabel() const { return mInnerReferenceLabel.get(); }
    pzAuxiliaryLine2D* getAuxReferenceLine() const { return mAuxReferenceLine.get(); }
    pzLabelOLD* getNthInnerLabel(std::int32_t n) const;
    pzLabelOLD* getNthOuterLabel(std::int32_t n) const;
    pzLabelArray* getInnerLabels() const { return mInnerLabels.get(); }
    pzLabelArray* getOuterLabels() const { return mOuterLabels.get(); }
    const std::vector<std::int16_t>& getLabelFlags() const { return mLabelFlags; }
    const std::vector<std::wstring>& getInnerLabelTexts() const { return mInnerLabelTexts; }
    bool getUseRelativeLimits() const { return mUseRelativeLimits; }
    float getOuterLabelOffset() const { return mOuterLabelOffset; }
    float getInnerLabelOffset() const { return mInnerLabelOffset; }
    float getCenterLabelHOffset() const { return mCenterLabelHOffset; }
    float getCenterLabelVOffset() const { return mCenterLabelVOffset; }
    float getAuxLineHLength() const { return mAuxLineHLength; }
    float getAuxLineLabelGap() const { return mAuxLineLabelGap; }
    std::int16_t getAuxLineAlignment() const { return mAuxLineAlignment; }
    const std::vector<std::int16_t>& getAuxLineLabelLocations() const { return mAuxLineLabelLocations; }
    const std::vector<float>& getAuxLineHStartPositions() const { return mAuxLineHStartPositions; }
    const std::vector<float>& getAuxLineVStartPositions() const { return mAuxLineVStartPositions; }
    const std::vector<float>& getAuxLineHEndPositions() const { return mAuxLineHEndPositions; }
    const std::vector<float>& getAuxLineVEndPositions() const { return mAuxLineVEndPositions; }
    // The whole-unit gap between stacked outer labels for a font of this string height.
    float labelGapFor(float stringHeight) const;

    void createCenterLabel();
    void createInnerLabels();
    void createOuterLabels();
    void createInnerReferenceLabel();
    void createAuxReferenceLine();

    // Geometry of the label ellipses: the centre of a slice's ellipse moved by its explodes
    // and lifted to the face the label sits on, and its half-axes grown or shrunk by offset %.
    static void calculateSliceCenter(const float* frame, float direction, float depth, float radial,
                                     float depthExplode, bool inner, float* out);
    static void calculateSliceAxes(const float* frame, float lineWidth, float offset, bool inner, float* out);

private:
    struct Pie;   // the geometry of one layout run
    bool ensureCenterLabel();
    bool ensureInnerReferenceLabel();
    bool copyLabelError(const pzLabelOLD* label);
    // Formats a slice text with the value, then with the percentage; false on a format error.
    bool formatSliceText(std::wstring& text, double value, double total);
    void setUpCenterLabelPosition(const Pie& pie);
    void setUpInnerLabelPositions(const Pie& pie);
    void setUpOuterLabelPositions(const Pie& pie);
    void placeOuterLabel(const Pie& pie, std::int32_t i);
    void setUpAuxLineArrays(const Pie& pie);
    void setUpAuxLineEndPoints(const Pie& pie);
    void setUpAuxLineHStartPositions(const Pie& pie);
    void setUpAuxLineVStartPositions(const Pie& pie);
    void layOutSide(const Pie& pie, bool isRight, const float* middle, float labelGap);
    std::int32_t findMiddleStartIndex(bool isRight, float middle, bool goClockwise) const;
    std::int32_t findNextLabelIndex(std::int32_t index, std::int16_t quadrant, bool goClockwise) const;
    float updateLabelPosition(bool isRight, bool downwards, std::int32_t i, float limit, float gap, float e,
                              const float* middle);
    void storeLabelPosition(std::int32_t i, bool isRight, float x, float top, float width);
    void storeAuxLinePosition(std::int32_t i, bool isRight, bool hasBend, float* start, float* end, float* bend);
    void calculateBounds();
    bool isIndexAvailable(std::int32_t i) const;
    float radialOffset(const Pie& pie, std::int32_t i) const;
    float depthOffset(const Pie& pie, std::int32_t i) const;

    const pzUserSettings* mUserSettings = nullptr;
    std::unique_ptr<pzLabelArray> mOuterLabels;
    std::unique_ptr<pzLabelArray> mInnerLabels;
    std::unique_ptr<pzLabelOLD> mCenterLabel;
    // The centre text as the script gave it: formatting never overwrites it.
    std::wstring mCenterTemplate;
    std::unique_ptr<pzLabelOLD> mInnerReferenceLabel;
    std::vector<std::wstring> mInnerLabelTexts;
    std::vector<std::int16_t> mLabelFlags;
    std::vector<std::int16_t> mIndexFlags;
    bool mUseRelativeLimits = kDefaultUseRelativeLimits;
    float mOuterLabelOffset = kDefaultOuterLabelOffset;
    float mInnerLabelOffset = kDefaultInnerLabelOffset;
    float mCenterLabelHOffset = 0.0f;
    float mCenterLabelVOffset = 0.0f;
    std::unique_ptr<pzAuxiliaryLine2D> mAuxReferenceLine;
    float mAuxLineHLength = kDefaultAuxLineHLength;
    float mAuxLineLabelGap = kDefaultAuxLineLabelGap;
    std::int16_t mAuxLineAlignment = kDefaultAuxLineAlignment;
    std::vector<std::int16_t> mAuxLineLabelLocations;
    std::vector<float> mAuxLineHStartPositions;
    std::vector<float> mAuxLineVStartPositions;
    std::vector<float> mAuxLineHEndPositions;
    std::vector<float> mAuxLineVEndPositions;
    std::array<float, 4> mBounds{};
};

#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;

// A dash pattern: segment lengths (dash, gap, dash, ...) in drawing units, not scaled by
// the line width, with a phase offset and a cap type that devices do not read.
class pzDashStyle : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDashStyle";
    static constexpr std::int16_t kSolid = 0;
    static constexpr std::int16_t kDash = 1;
    static constexpr std::int16_t kDashDot = 2;
    static constexpr std::int16_t kDashDotDot = 3;
    static constexpr std::int16_t kDot = 4;
    static constexpr std::int16_t kLongDash = 5;
    static constexpr std::int16_t kLongDashDash = 6;
    static constexpr std::int16_t kLongDashDot = 7;
    static constexpr std::int16_t kLongDashDotDot = 8;
    static constexpr std::int16_t kCapFlat = 1;
    static constexpr std::int16_t kCapRound = 2;
    static constexpr std::int16_t kCapTriangle = 3;
    static constexpr std::int16_t kDefaultCapType = kCapFlat;
    static constexpr std::int16_t kMaxNumOfSegments = 100;
    static constexpr float kDefaultOffset = 0.0f;

    // Each constructor throws when the dash ends in error.
    pzDashStyle();
    pzDashStyle(std::int16_t count, const float* segments);
    pzDashStyle(std::int16_t count, const float* segments, float offset);
    pzDashStyle(std::int16_t count, const float* segments, float offset, std::int16_t capType);
    explicit pzDashStyle(const pzDashStyle* other);
    explicit pzDashStyle(std::int16_t preset);
    explicit pzDashStyle(pzAssign* call);
    ~pzDashStyle() override;

    virtual float getPatternLength() const { return patternLength; }
    virtual std::int16_t getNumOfSegments() const { return static_cast<std::int16_t>(pattern.size()); }
    virtual float getNthSegment(std::int16_t n) const;   // 0 out of range
    virtual void getPattern(float* out) const;
    virtual float getOffset() const { return offset; }
    virtual std::int16_t getCapType() const { return capType; }
    // What is left of the segment at a position along the line (a boundary belongs to the
    // next segment), and whether that segment is a gap. For an empty pattern or a length
    // of 0: 0 and false.
    virtual float getSegmentLength(float position) const;
    virtual bool isGap(float position) const;
    virtual void setDefaults();
    virtual void set(const pzDashStyle* other);
    virtual void set(std::int16_t preset);
    virtual void set(std::int16_t count, const float* segments);
    virtual void set(std::int16_t count, const float* segments, float newOffset);
    virtual void set(std::int16_t count, const float* segments, float newOffset, std::int16_t newCapType);
    virtual void assign(pzAssign* call);
    virtual void addSegment(float length);                // ignored when full
    virtual void setOffset(float value) { offset = value; }
    virtual void setCapType(std::int16_t value) { capType = value; }
    virtual void setPattern(std::int16_t count, const float* segments);   // count clamped to 0..100
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    const std::vector<float>& getPattern() const { return pattern; }
    void setCapacity(std::int16_t count);
    void calculatePatternLength();
    void deletePattern();

private:
    // Index of the segment holding a position, or -1 past the end of the pattern.
    std::int32_t segmentAt(float position, float& left) const;

    const wchar_t* className;
    std::vector<float> pattern;
    float offset = kDefaultOffset;
    std::int16_t capType = kDefaultCapType;
    float patternLength = 0.0f;
};

#pragma once

#include "text/pzFontOLD.h"

#include <map>
#include <string>

namespace pztest {

// A font of fixed metrics for layout tests: every character advances `advance` points
// unless given its own width, and the vertical metrics are fixed. It counts how often
// the platform would have been asked.
class FixedFont : public pzFontOLD {
public:
    FixedFont(float ascent, float descent, float leading, float advance = 1.0f)
        : pzFontOLD(kApplicationFontName, 10.0f, 0), mFixedAscent(ascent), mFixedDescent(descent),
          mFixedLeading(leading), mAdvance(advance) {}

    void setCharWidth(wchar_t c, float width) { mWidths[c] = width; }
    int metricCalls() const { return mMetricCalls; }
    int widthCalls() const { return mWidthCalls; }

protected:
    void setUpMetrics() override {
        ++mMetricCalls;
        storeMetrics(mFixedAscent, mFixedDescent, mFixedLeading);
    }
    float measureWidth(const std::wstring& text) override {
        ++mWidthCalls;
        float width = 0.0f;
        for (wchar_t c : text) {
            const auto found = mWidths.find(c);
            width += found != mWidths.end() ? found->second : mAdvance;
        }
        return width;
    }

private:
    float mFixedAscent;
    float mFixedDescent;
    float mFixedLeading;
    float mAdvance;
    std::map<wchar_t, float> mWidths;
    int mMetricCalls = 0;
    int mWidthCalls = 0;
};

} // namespace pztest

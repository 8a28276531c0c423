#pragma once

#include <cstdint>
#include <string>

class pzTransform2DOLD;

// Up to eight handle points around an object: four corners (or two line ends) and, when
// mid knobs are shown, the mid points between them. Shapes re-place them whenever they
// compute their bounds.
class pzSelectionKnobs {
public:
    static constexpr const wchar_t* kClassName = L"pzSelectionKnobs";
    static constexpr std::int16_t kMaxNumOfKnobs = 8;

    pzSelectionKnobs();
    explicit pzSelectionKnobs(bool showMidKnobs);
    explicit pzSelectionKnobs(const pzSelectionKnobs* other);   // none: the defaults
    pzSelectionKnobs(const pzSelectionKnobs&) = delete;
    pzSelectionKnobs& operator=(const pzSelectionKnobs&) = delete;
    virtual ~pzSelectionKnobs();

    virtual void transform(const pzTransform2DOLD* t);
    virtual void translate(float dx, float dy);
    virtual void translate(float d, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(std::int16_t kind, float cx, float cy);
    virtual void flip(std::int16_t kind);
    virtual bool getDoShowMidKnobs() const { return doShowMidKnobs; }
    virtual std::int16_t getNumOfKnobs() const { return numOfKnobs; }
    virtual float getNthXKnob(std::int16_t n) const;   // 0 outside 0..7
    virtual float getNthYKnob(std::int16_t n) const;
    virtual const float* getXKnobs() const { return x; }
    virtual const float* getYKnobs() const { return y; }
    virtual void set(const pzSelectionKnobs* other);   // none: the defaults
    virtual void setDefaults();                        // positions stay
    virtual void setDoShowMidKnobs(bool value) { doShowMidKnobs = value; }   // at the next placement
    virtual void setLine(float x1, float y1, float x2, float y2);
    virtual void setRect(const float* bounds);         // left, top, right, bottom
    virtual void setQuad(const float* xs, const float* ys);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void calculateMidPoint(float* out) const;   // centre of the box around knobs 0 to 3

private:
    void addMidKnobs();

    bool doShowMidKnobs = true;
    std::int16_t numOfKnobs = 0;
    float x[kMaxNumOfKnobs] = {};
    float y[kMaxNumOfKnobs] = {};
};

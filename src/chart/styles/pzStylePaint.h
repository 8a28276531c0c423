#pragma once

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzBasicPaint;
class pzLinearGradient;
class pzPaintOLD;
class pzRadialGradient;
class pzStyle;
class pzTexturePaintOLD;

// The paint of a line, border or fill style and the builders those three share: each
// builder frees the paint first, and a paint that cannot be made leaves none behind with
// kOutOfMemory on the owning record under "<class>/<builder>/<n>". The default paint is
// the series colour of the owner's series index (opaque black below series 1), or black
// for every series.
class pzStylePaint {
public:
    pzStylePaint(pzStyle& owner, bool seriesColored); // owner: the record holding this paint
    ~pzStylePaint();
    pzStylePaint(const pzStylePaint&) = delete;
    pzStylePaint& operator=(const pzStylePaint&) = delete;

    const pzPaintOLD* get() const { return paint.get(); }
    void setClassName(const std::wstring& name) { className = name; }

    void setPaint(const pzPaintOLD* source); // a copy of its kind; none: the default paint
    // The colour argument at p and its pattern at p + 1: none and no pattern the default
    // paint, none with a pattern the default colour with that pattern, up to four items a
    // basic paint, more a linear (1) or radial (2) gradient, any other kind the default.
    void assignColor(pzAssign* call, std::int32_t p);

    void createBasicPaint();
    void createBasicPaint(std::int16_t pattern);
    void createBasicPaint(const pzBasicPaint* source);
    void createBasicPaint(pzAssign* call);
    void createLinearGradient(const pzLinearGradient* source);
    void createLinearGradient(pzAssign* call);
    void createRadialGradient(const pzRadialGradient* source);
    void createRadialGradient(pzAssign* call);
    void createTexturePaint(const pzTexturePaintOLD* source);
    void createTexturePaint(pzAssign* call);
    void deletePaint() { paint.reset(); }

private:
    std::unique_ptr<pzBasicPaint> makeDefault(std::int16_t pattern) const;

    pzStyle& mOwner; // not owned: the record that holds this paint
    bool mSeriesColored;
    std::wstring className;
    std::unique_ptr<pzPaintOLD> paint;
};

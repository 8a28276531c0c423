/*
 * Declares a record that owns up to four separately allocated parts and carries their errors.
 * Setters take a part to copy, assign methods take a script call, and both rely on the create
 * methods to replace what is in a slot. Getters lend out the parts, and null stands for an absent
 * one.
 */
#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

// The parts are only declared here, so the destructor has to be defined in the source file, where
// their full types are known.
class pzAssign;
class pzPaintOLD;
class pzShadowOLD;
class pzStrokeOLD;
class pzUserSettings;

// The appearance of a drawable: border stroke, border paint, fill paint and shadow, each
// present or absent (a fresh record has none). Makes, copies (by kind) and reads its
// parts from script calls; devices receive the parts themselves.
class pzGObjectAppearanceOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGObjectAppearanceOLD";

    explicit pzGObjectAppearanceOLD(const pzUserSettings* settings);
    // A null record is accepted and gives one without parts and without settings.
    explicit pzGObjectAppearanceOLD(const pzGObjectAppearanceOLD* other);   // throws when in error
    ~pzGObjectAppearanceOLD() override;

    virtual const pzUserSettings* getUserSettings() const { return userSettings; }
    virtual bool isDimmed() const;
    virtual bool isHilited() const;
    virtual std::int16_t getStateFlag() const;
    // Tests presence only, while hasBorder and hasFill also reject a transparent paint.
    virtual bool hasStroke() const { return borderStroke != nullptr; }
    virtual bool hasBorder() const;
    virtual bool hasFill() const;
    virtual bool hasShadow() const;
    // The record keeps ownership. The pointer becomes invalid once that part is replaced or
    // deleted, so fetch it again after a set, assign or create call.
    virtual pzStrokeOLD* getBorderStroke() const { return borderStroke.get(); }
    virtual pzPaintOLD* getBorderPaint() const { return borderPaint.get(); }
    virtual pzPaintOLD* getFillPaint() const { return fillPaint.get(); }
    virtual pzShadowOLD* getShadow() const { return shadow.get(); }
    virtual const pzPaintOLD* getShadowPaint() const;
    virtual void setDefaults();
    virtual void set(const pzGObjectAppearanceOLD* other);
    virtual void setStateFlag(std::int16_t flag);
    virtual void setBorderStroke();
    virtual void setBorderPaint();
    virtual void setFillPaint();
    virtual void setShadow();
    // Null removes the part, and passing the record's own part changes nothing. Otherwise a copy
    // is stored, so the caller keeps its object.
    virtual void setBorderStroke(const pzStrokeOLD* stroke);
    virtual void setBorderPaint(const pzPaintOLD* paint);
    virtual void setFillPaint(const pzPaintOLD* paint);
    virtual void setShadowPaint(const pzPaintOLD* paint);
    virtual void setShadow(const pzShadowOLD* newShadow);
    virtual void assignBorderStroke(pzAssign* call);
    virtual void assignBorderPaint(pzAssign* call);
    virtual void assignFillPaint(pzAssign* call);
    virtual void assignTextPaint(pzAssign* call);
    virtual void assignShadow(pzAssign* call);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // The create methods replace without the checks of the setters: never pass a part that this
    // record owns.
    void createBorderStroke();
    void createBorderStroke(const pzStrokeOLD* source);
    void createBorderStroke(pzAssign* call);
    void createBorderPaint();
    void createBorderPaint(const pzPaintOLD* source);
    void createBorderPaint(pzAssign* call);
    void createFillPaint();
    void createFillPaint(const pzPaintOLD* source);
    void createFillPaint(pzAssign* call);
    void createShadow();
    void createShadow(const pzShadowOLD* source);
    void createShadow(pzAssign* call);
    void deleteBorderStroke();
    void deleteBorderPaint();
    void deleteFillPaint();
    void deleteShadow();
    bool isBorderStrokeError();
    bool isBorderPaintError();
    bool isFillPaintError();
    bool isShadowError();

private:
    // The paint that the paint rule makes from the call (the fill rule adds pictures).
    std::unique_ptr<pzPaintOLD> makePaint(pzAssign* call, bool fillRule) const;
    bool takePartError(const pzErrorOwner* part);

    // Prefix of the error locations, pointing at the static name above.
    const wchar_t* className;
    const pzUserSettings* userSettings;   // not owned: the request's settings
    std::unique_ptr<pzStrokeOLD> borderStroke;
    std::unique_ptr<pzPaintOLD> borderPaint;
    std::unique_ptr<pzPaintOLD> fillPaint;
    std::unique_ptr<pzShadowOLD> shadow;
};

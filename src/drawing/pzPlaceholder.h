#pragma once

#include "drawing/pzCornerObject.h"

class pzAssign;
class pzLayerManager;

// A table or calendar of a view: holds its rectangle and object index, takes part in the
// view's numbering and passes, and draws nothing.
class pzPlaceholder : public pzCornerObject {
public:
    pzPlaceholder(const pzUserSettings* settings, const wchar_t* name, std::int32_t kind);
    pzPlaceholder(const pzAssign* call, const wchar_t* name, std::int32_t kind);

    std::int32_t getID() const override { return mKind; }
    bool getSpecs(pzObjectSpecs*) override { return false; }   // never picked
    void transform(const pzTransform2DOLD*) override {}
    void translate(float, float) override {}
    void translate(float, bool) override {}
    void rotate(float, float, float) override {}
    void rotate(float) override {}
    void flip(std::int16_t, float, float) override {}
    void flip(std::int16_t) override {}
    void setUp(const float*) override {}
    void setDefaults() override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    // Stamps the object index for the layers that follow; adds none.
    virtual void setUpLayers(pzLayerManager* manager);
    virtual void assign(pzAssign*) {}

protected:
    const std::wstring& getClassName() const { return mClassName; }

private:
    std::wstring mClassName;
    std::int32_t mKind;
};

class pzTable : public pzPlaceholder {
public:
    static constexpr const wchar_t* kClassName = L"pzTable";
    explicit pzTable(const pzUserSettings* settings);
    explicit pzTable(const pzAssign* call);
    explicit pzTable(const pzTable* other);   // the settings only: four zero corners
};

class pzCalendar : public pzPlaceholder {
public:
    static constexpr const wchar_t* kClassName = L"pzCalendar";
    explicit pzCalendar(const pzUserSettings* settings);
    explicit pzCalendar(const pzAssign* call);
    explicit pzCalendar(const pzCalendar* other);
};

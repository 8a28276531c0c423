#pragma once

#include "text/pzSymbol.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzUserSettings;

// A symbol kind with no content of its own: it has a place and a box and draws nothing.
class pzTextureSymbol : public pzSymbol {
public:
    static constexpr const wchar_t* kClassName = L"pzTextureSymbol";

    explicit pzTextureSymbol(const pzUserSettings* settings);
    explicit pzTextureSymbol(pzAssign* call);
    pzTextureSymbol(const pzTextureSymbol& other);
    explicit pzTextureSymbol(const pzTextureSymbol* other);   // not null
    ~pzTextureSymbol() override;
    pzTextureSymbol& operator=(const pzTextureSymbol&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD*) override {}
    void drawShadowOnly(pzDevice_OLD*) override {}
    void drawWithoutShadow(pzDevice_OLD*) override {}
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;
    void assign(pzAssign* call) override;                // takes nothing: defaults
    bool isHollow() const override { return false; }
    bool hasSymbol() const override { return false; }
    float getMaxSize() const override { return 0.0f; }

    virtual void set(const pzTextureSymbol* other);     // null: defaults
    virtual void set(const pzTextureSymbol& other);

private:
    std::wstring mClassName;
};

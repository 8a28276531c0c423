#pragma once

#include "text/pzSymbol.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzFontOLD;
class pzObjectSpecs;
class pzTextOLD;
class pzUserSettings;

// A symbol that owns one text and draws it where the text's own anchor puts it; the
// symbol's centre and offsets give only its box.
class pzTextSymbol : public pzSymbol {
public:
    static constexpr const wchar_t* kClassName = L"pzTextSymbol";

    explicit pzTextSymbol(const pzUserSettings* settings);
    explicit pzTextSymbol(pzAssign* call);
    pzTextSymbol(const pzTextSymbol& other);
    explicit pzTextSymbol(const pzTextSymbol* other);    // not null
    ~pzTextSymbol() override;
    pzTextSymbol& operator=(const pzTextSymbol&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;
    void assign(pzAssign* call) override;                // takes nothing: defaults
    bool isHollow() const override { return false; }
    bool hasSymbol() const override { return true; }
    float getMaxSize() const override;

    // These four need the text, which exists unless its creation failed.
    virtual std::wstring getString() const;
    virtual pzTextOLD* getText() const { return mText.get(); }   // still owned by the symbol
    virtual pzFontOLD* getFont() const;
    virtual void set(const pzTextSymbol* other);         // null: defaults
    virtual void set(const pzTextSymbol& other);
    virtual void setText(const pzTextOLD* text);         // copies it and fits the box to it

    void createText();
    void deleteText();

private:
    std::wstring mClassName;
    std::unique_ptr<pzTextOLD> mText;
};

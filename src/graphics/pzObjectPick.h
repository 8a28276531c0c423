#pragma once

#include <cstdint>
#include <string>

class pzGObjectAppearanceOLD;
class pzGObjectGeometryOLD;
class pzGObjectState;

// What an interactive pick found at a cursor position: the object's kind and borrowed
// links to its geometry, appearance and state.
class pzObjectSpecs {
public:
    static constexpr const wchar_t* kClassName = L"pzObjectSpecs";
    static constexpr float kUndefined = -1.0f;

    pzObjectSpecs();
    explicit pzObjectSpecs(const pzObjectSpecs* other);   // none: the defaults
    pzObjectSpecs(float x, float y);
    pzObjectSpecs(const pzObjectSpecs&) = delete;
    pzObjectSpecs& operator=(const pzObjectSpecs&) = delete;
    virtual ~pzObjectSpecs();

    virtual float getXCursor() const { return xCursor; }
    virtual float getYCursor() const { return yCursor; }
    virtual std::int16_t getID() const { return id; }
    virtual void setDefaults();
    virtual void set(const pzObjectSpecs* other);
    virtual void set(float x, float y);                   // defaults, then the cursor
    virtual void setCursorPosition(float x, float y);
    virtual void setID(std::int16_t value) { id = value; }
    virtual void setObjectGeometry(const pzGObjectGeometryOLD* value) { objectGeometry = value; }
    virtual void setObjectAppearance(const pzGObjectAppearanceOLD* value) { objectAppearance = value; }
    virtual void setObjectState(const pzGObjectState* value) { objectState = value; }
    // The cursor lies in the rectangle of corners (x1, y1, x2, y2), edges included.
    virtual bool contains(const float* rect) const;
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    const pzGObjectGeometryOLD* getObjectGeometry() const { return objectGeometry; }
    const pzGObjectAppearanceOLD* getObjectAppearance() const { return objectAppearance; }
    const pzGObjectState* getObjectState() const { return objectState; }

private:
    float xCursor = kUndefined;
    float yCursor = kUndefined;
    std::int16_t id = 0;   // pzGObjectOLD::kUnknown
    const pzGObjectGeometryOLD* objectGeometry = nullptr;       // not owned
    const pzGObjectAppearanceOLD* objectAppearance = nullptr;   // not owned
    const pzGObjectState* objectState = nullptr;                // not owned
};

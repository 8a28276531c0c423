#pragma once

#include "elements/objects/pzGObjectAnimation.h"
#include "elements/objects/pzGObjectAnnotation.h"
#include "elements/objects/pzGObjectAppearance.h"
#include "elements/objects/pzGObjectBehavior.h"
#include "elements/objects/pzGObjectConstants.h"
#include "elements/objects/pzGObjectGeometry.h"
#include "elements/objects/pzGObjectStatus.h"

#include <cstdint>
#include <map>

namespace Trelvin {

class pzTaskGObjectDraw;
class pzTaskGObjectSearch;

// Base of every graphic object of the element model: id, status, annotation and, per
// variant, geometry, appearance, animation and behavior records. A getter falls back to the
// default variant when the object has no record for the one asked for; the has-tests never
// fall back.
class pzGObjectABC {
public:
    pzGObjectABC() = default;
    pzGObjectABC(const pzGObjectABC&) = default;
    pzGObjectABC& operator=(const pzGObjectABC&) = default;
    virtual ~pzGObjectABC();

    virtual std::int32_t getClassID() const = 0;
    virtual void draw(pzTaskGObjectDraw& task) const = 0;
    virtual void search(pzTaskGObjectSearch& task) const = 0;

    void setObjectID(std::int32_t id) { mObjectID = id; }
    std::int32_t getObjectID() const { return mObjectID; }
    void setStatus(const pzGObjectStatus& status) { mStatus = status; }
    const pzGObjectStatus& getStatus() const { return mStatus; }
    void setAnnotation(const pzGObjectAnnotation& annotation) { mAnnotation = annotation; }
    const pzGObjectAnnotation& getAnnotation() const { return mAnnotation; }

    void setGeometry(const pzGObjectGeometry& geometry, std::int32_t variant);
    bool hasGeometry(std::int32_t variant) const { return mGeometries.count(variant) != 0; }
    const pzGObjectGeometry& getGeometry(std::int32_t variant) const;
    void setAppearance(const pzGObjectAppearance& appearance, std::int32_t variant);
    bool hasAppearance(std::int32_t variant) const { return mAppearances.count(variant) != 0; }
    const pzGObjectAppearance& getAppearance(std::int32_t variant) const;
    void setAnimation(const pzGObjectAnimation& animation, std::int32_t variant);
    bool hasAnimation(std::int32_t variant) const { return mAnimations.count(variant) != 0; }
    const pzGObjectAnimation& getAnimation(std::int32_t variant) const;
    void setBehavior(const pzGObjectBehavior& behavior, std::int32_t variant);
    bool hasBehavior(std::int32_t variant) const { return mBehaviors.count(variant) != 0; }
    const pzGObjectBehavior& getBehavior(std::int32_t variant) const;

    // The base's own block; each derived object nests it after its own members.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = pzGObjectConstants::kInvalidObjectID;
    pzGObjectStatus mStatus;
    pzGObjectAnnotation mAnnotation;
    std::map<std::int32_t, pzGObjectGeometry> mGeometries;
    std::map<std::int32_t, pzGObjectAppearance> mAppearances;
    std::map<std::int32_t, pzGObjectAnimation> mAnimations;
    std::map<std::int32_t, pzGObjectBehavior> mBehaviors;
};

} // namespace Trelvin

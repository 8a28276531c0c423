/*
 * Declares the path object, which refers to user settings without owning them, so the settings
 * must outlive it and its copies.
 */
#pragma once

#include "elements/objects/pzGObjectABC.h"

namespace Trelvin {

class pzSettingsUser;

// An object drawn from its geometry's paths with its appearance's paints and strokes.
class pzGObjectPath2D : public pzGObjectABC {
public:
    explicit pzGObjectPath2D(const pzSettingsUser& settings) : mSettings(&settings) {}
    pzGObjectPath2D(const pzGObjectPath2D&) = default;
    // Written by hand because a defaulted assignment would also take over the source's settings,
    // as the copy constructor does.
    pzGObjectPath2D& operator=(const pzGObjectPath2D& other);

    std::int32_t getClassID() const override { return pzGObjectConstants::kTypePath2D; }
    const pzSettingsUser& getSettings() const { return *mSettings; }
    void draw(pzTaskGObjectDraw& task) const override;
    void search(pzTaskGObjectSearch& task) const override;

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // Never null, since the constructor takes a reference.
    const pzSettingsUser* mSettings;
};

} // namespace Trelvin

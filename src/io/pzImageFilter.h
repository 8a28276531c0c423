#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzImageOLD;

// The abstract base of an image's filters. No concrete filter exists yet; clone lets an
// image copy its filter list, each image owning its own filters.
class pzImageFilter : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzImageFilter";

    pzImageFilter();
    ~pzImageFilter() override;

    void init() {}
    virtual void apply(pzImageOLD* image) = 0;
    // A copy of this filter, or none (the error is then set on this filter).
    virtual std::unique_ptr<pzImageFilter> clone() const = 0;
    virtual void dump(std::int16_t level, const std::wstring& path) const;
};

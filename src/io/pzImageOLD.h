#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzBitmap;
class pzImageFilter;
class pzImageMapping;
class pzReadExternal;
class pzTransform2DOLD;
class pzUserSettings;

// The picture of the retained model: a source (file, clipboard, built-in picture or URL),
// an optional bitmap, the mapping that places it in a target, an optional transform and a
// list of filters. Texture paints and picture styles own images; devices read them.
// The getters hand out the owned parts for the devices to set up and draw (the mapping's
// rectangles, the source's own error) while the image stays const to them.
class pzImageOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzImageOLD";

    // Picture format ids.
    static constexpr std::int16_t kDFT = -4;
    static constexpr std::int16_t kOTF = -3;
    static constexpr std::int16_t kTTF = -2;
    static constexpr std::int16_t kTXT = -1;
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kRaw = 1;
    static constexpr std::int16_t kGIF = 2;
    static constexpr std::int16_t kJPG = 3;
    static constexpr std::int16_t kTIF = 4;
    static constexpr std::int16_t kPNG = 5;
    static constexpr std::int16_t kBMP = 6;
    static constexpr std::int16_t kPCT = 7;
    static constexpr std::int16_t kEMF = 8;
    static constexpr std::int16_t kPDF = 9;
    static constexpr std::int16_t kSVG = 10;
    static constexpr std::int16_t kSWF = 11;
    static constexpr std::int16_t kDWG = 12;
    // Every size that is not determined yet.
    static constexpr std::int32_t kUndefined = -1;

    explicit pzImageOLD(const pzAssign* call);
    explicit pzImageOLD(const pzUserSettings* userSettings);
    explicit pzImageOLD(const pzImageOLD* other);
    ~pzImageOLD() override;

    virtual pzBitmap* getBitmap() const { return mBitmap.get(); }
    virtual pzReadExternal* getSource() const { return mSource.get(); }
    virtual pzImageMapping* getMapping() const { return mMapping.get(); }
    virtual pzTransform2DOLD* getTransform() const { return mTransform.get(); }
    virtual bool hasBitmap() const { return mBitmap != nullptr; }
    virtual bool hasSource() const { return mSource != nullptr; }
    virtual bool doManipulate() const { return doTransform() || doFilter(); }
    virtual bool doTransform() const { return mTransform != nullptr; }
    virtual bool doFilter() const { return !mFilters.empty(); }
    virtual std::int32_t getWidth();
    virtual std::int32_t getHeight();
    virtual void getDimension(std::int32_t* size);
    virtual void lighten(float amount);   // no effect
    virtual void darken(float amount);    // no effect
    virtual void setDefaults();
    virtual void set(const pzImageOLD* other);   // deep copy; none: empty
    // Replaces the source by a new one of the kind and name and records its size.
    virtual void set(std::int16_t kind, const std::wstring& name);
    virtual void assign(const pzAssign* call);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    const pzUserSettings* getUserSettings() const { return mUserSettings; }
    void createBitmap();
    void createSource(std::int16_t kind);
    void createMapping();
    void createTransform();
    void deleteBitmap();
    void deleteSource();
    void deleteMapping();
    void deleteTransform();
    void deleteFilters();
    void cleanUp();

private:
    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::unique_ptr<pzBitmap> mBitmap;
    std::unique_ptr<pzReadExternal> mSource;
    std::unique_ptr<pzImageMapping> mMapping;
    std::unique_ptr<pzTransform2DOLD> mTransform;
    std::vector<std::unique_ptr<pzImageFilter>> mFilters;
};

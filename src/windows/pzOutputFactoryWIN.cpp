#include "drawing/pzOutputFactory.h"
#include "drawing/pzPluginPlatform.h"
#include "drawing/pzScriptChecksFactory.h"
#include "io/pzImageParts.h"

#include "pdf/fonts/pzPDFFontFile.h"
#include "pdf/pzDevicePDF_OLD.h"
#include "pdf/pzPDFStreamDelivery.h"
#include "settings/pzFontPlatform.h"
#include "settings/pzSettingsSystem.h"
#include "settings/pzSystemSettings.h"
#include "text/pzFontCollection.h"
#include "values/pzLocalClock.h"
#include "values/pzStringOLD.h"
#include "windows/pzOutputWIN.h"

std::unique_ptr<pzOutput> pzCreateOutput(const pzUserSettings* settings) {
    return std::make_unique<pzOutputWIN>(settings);
}

// The Windows bodies of declarations made in lower folders. Libraries below this one call
// them, and a static link only takes what is asked for when the library is read: whatever
// links pz_windows asks for this table first (see CMakeLists.txt), which brings every
// Windows body in ahead of the default ones beside their declarations.
struct pzWindowsBranchTable {
    decltype(&pzCreateOutput) output;
    decltype(&pzMakePDFStream) pdfStream;
    decltype(&Trelvin::pzFontCollection::setUpFontFileNameMap) fontFiles;
    void (*uppercase)(std::wstring&);
    decltype(&pzReadLocalClock) clock;
    decltype(&pzSystemSettings::sense) systemSettings;
    decltype(&pzRunningFontPlatform) fontPlatform;
    decltype(&Trelvin::pzSettingsSystem::sense) elementSystemSettings;
    decltype(&pzCreateScriptChecks) scriptChecks;
    decltype(&pzMakePlatformSource) imageParts;
    decltype(&Trelvin::pzPDFFontFile::findFontFile) pdfFontFiles;
    decltype(&Trelvin::pzFontCollection::setUpFontFamilyNames) fontFamilies;
    decltype(&pzDevicePDF_OLD::setUpGradientImageData) pdfPictures;
    decltype(&pzPlatformStartup) pluginPlatform;
    decltype(&pzPlatformMousePosition) mousePosition;
    Trelvin::pzString (Trelvin::pzFontCollection::*fontFolder)() const;
};
extern "C" const pzWindowsBranchTable pzWindowsBranchBodies;
const pzWindowsBranchTable pzWindowsBranchBodies{
    &pzCreateOutput,
    &pzMakePDFStream,
    &Trelvin::pzFontCollection::setUpFontFileNameMap,
    &pzStringOLD::toUppercase,
    &pzReadLocalClock,
    &pzSystemSettings::sense,
    &pzRunningFontPlatform,
    &Trelvin::pzSettingsSystem::sense,
    &pzCreateScriptChecks,
    &pzMakePlatformSource,
    &Trelvin::pzPDFFontFile::findFontFile,
    &Trelvin::pzFontCollection::setUpFontFamilyNames,
    &pzDevicePDF_OLD::setUpGradientImageData,
    &pzPlatformStartup,
    &pzPlatformMousePosition,
    &Trelvin::pzFontCollection::getFontFilePath};

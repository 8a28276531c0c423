#pragma once

#include <cstdint>
#include <string>

class pzErrorOwner;

// The exporter's quality for a sink's compression quality of 0..100, or of
// pzWriteExternal::kLossLessQuality (-1), which is lossless.
std::int16_t pzCompressionQualityToCodecQ(std::int16_t quality);

// Checks that the graphics exporters and importers and their image compression are there;
// a failure is set on the owner at className + "/verifyQuickTimeComponents/1" or "/2".
void pzVerifyQuickTimeComponents(pzErrorOwner& owner, const std::wstring& className);

// True when the graphics exporters and importers are of version 6.4 or newer.
bool pzIsQuickTimeVersion64orHigher();

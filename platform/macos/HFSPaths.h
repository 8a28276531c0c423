#pragma once

#include <string>

// Not a Mac call: how the file stand-ins read a classic (colon-separated) path here. A path
// with a colon is a full path whose first part names the volume, and this platform has one
// volume, the root: "HD:Users:x" and ":Users:x" both name "/Users/x". A path without a
// colon is a name in the current folder. A trailing colon marks a folder.
std::string HFSPathToPOSIX(const std::string& hfsPath);

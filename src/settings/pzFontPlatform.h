#pragma once

// Which platform's default font a plug-in takes as its own when asked for "the" default
// font name, size and style: the default plug-in answers Mac OS X, the Windows one Windows.
// Each plug-in links its own body.
enum class pzFontPlatform { kWinOS, kMacOSX };

pzFontPlatform pzRunningFontPlatform();

#pragma once

struct HINSTANCE__;

// The Windows library's own module: the handle its resources (the plug-in's string table and the
// bitmaps of the built-in pictures and colour patterns) are found under. The resources
// are made known to the platform the first time the handle is asked for.
HINSTANCE__* pzWindowsInstance();

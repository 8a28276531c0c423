#pragma once

#include "pzHostOptions.h"

// Lays out the host's windows as the plug-in of the options will look for them: with
// --windows the main window, its frame and the front document with its scroll bars (see
// pzHostUsage), the cursor at the --mouse position in the document; without, the front
// document window with the mouse in it when --mouse is given, else no document window.
void pzLayOutHostWindows(const pzHostOptions& options);

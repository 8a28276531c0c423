#pragma once

// Every declaration of the Quartz 2D stand-in.
#include "macos/CGAffineTransform.h"
#include "macos/CGBitmapContext.h"
#include "macos/CGColorSpace.h"
#include "macos/CGContext.h"
#include "macos/CGDataConsumer.h"
#include "macos/CGDataProvider.h"
#include "macos/CGFunction.h"
#include "macos/CGGeometry.h"
#include "macos/CGImage.h"
#include "macos/CGPDFContext.h"
#include "macos/CGPDFDocument.h"
#include "macos/CGPath.h"
#include "macos/CGPattern.h"
#include "macos/CGShading.h"

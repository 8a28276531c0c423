#pragma once

#include "macos/CGImage.h"
#include "macos/Gestalt.h"
#include "macos/MacMemory.h"
#include "macos/Quickdraw.h"

// Stand-in for the QuickTime graphics importers and exporters, by file type:
// PNG ('PNGf', with alpha, libpng), JPEG ('JPEG', opaque, libjpeg, with the codec quality),
// TIFF ('TIFF', with alpha, libtiff), BMP ('BMPf', opaque 24-bit, our own writer and reader),
// GIF ('GIFf', giflib, a palette of the picture's colours with one transparent entry).
// PICT ('PICT') has no exporter or importer here: opening one answers
// couldntGetRequiredComponent, as does any other type.
//
// The exporter resizes its output handle (MacMemory.h) to the exported bytes. Importers read
// memory only: a handle data reference (a handle holding the Handle of the picture's bytes,
// type HandleDataHandlerSubType), whose bytes stay the caller's and must outlive the importer.
using ComponentResult = SInt32;
using CodecQ = UInt32;

struct ComponentInstanceRecord;
using ComponentInstance = ComponentInstanceRecord*;
using GraphicsExportComponent = ComponentInstance;
using GraphicsImportComponent = ComponentInstance;

inline constexpr OSType GraphicsExporterComponentType = 0x67726578;   // 'grex'
inline constexpr OSType GraphicsImporterComponentType = 0x67726970;   // 'grip'
inline constexpr OSType kQTFileTypePNG = 0x504E4766;                  // 'PNGf'
inline constexpr OSType kQTFileTypeJPEG = 0x4A504547;                 // 'JPEG'
inline constexpr OSType kQTFileTypeTIFF = 0x54494646;                 // 'TIFF'
inline constexpr OSType kQTFileTypeBMP = 0x424D5066;                  // 'BMPf'
inline constexpr OSType kQTFileTypeGIF = 0x47494666;                  // 'GIFf'
inline constexpr OSType kQTFileTypePicture = 0x50494354;              // 'PICT'
inline constexpr OSType HandleDataHandlerSubType = 0x686E646C;        // 'hndl'

// Not a QuickTime name: the QuickTime this stand-in stands for, as Gestalt's 'qtim' selector
// reports a version: 7.1.6 in its final stage (bytes 0x07, 0x16, 0x80, 0x00). The image
// compression manager ('icmp') is present with it.
inline constexpr SInt32 kQuickTimeStandInVersion = 0x07168000;

inline constexpr CodecQ codecMinQuality = 0x000;
inline constexpr CodecQ codecLowQuality = 0x100;
inline constexpr CodecQ codecNormalQuality = 0x200;
inline constexpr CodecQ codecHighQuality = 0x300;
inline constexpr CodecQ codecMaxQuality = 0x3FF;
inline constexpr CodecQ codecLosslessQuality = 0x400;

inline constexpr OSErr couldntGetRequiredComponent = -9405;
inline constexpr OSErr badComponentInstance = -32766;   // 0x80008002 as a short
inline constexpr ComponentResult invalidDataRef = -2012;
inline constexpr ComponentResult codecErr = -8960;
inline constexpr ComponentResult codecBadDataErr = -8969;
inline constexpr ComponentResult noExportProcAvailableErr = -2097;

// Opens the default component of a type and subtype: the exporter or importer of a file type.
OSErr OpenADefaultComponent(OSType componentType, OSType componentSubType, ComponentInstance* instance);
OSErr CloseComponent(ComponentInstance instance);

// Exporters. The input image is kept (retained) until the exporter closes; the output is a
// handle; the quality matters for JPEG only
// (codecMinQuality .. codecMaxQuality spread over libjpeg's qualities 10 .. 100; lossless
// is 100, as libjpeg has no lossless mode of its own).
ComponentResult GraphicsExportSetInputCGImage(GraphicsExportComponent exporter, CGImageRef image);
ComponentResult GraphicsExportSetOutputHandle(GraphicsExportComponent exporter, Handle handle);
// Type and creator codes have no meaning on Linux: accepted and ignored.
ComponentResult GraphicsExportSetOutputFileTypeAndCreator(GraphicsExportComponent exporter, OSType fileType,
                                                          OSType fileCreator);
ComponentResult GraphicsExportSetCompressionQuality(GraphicsExportComponent exporter, CodecQ quality);
// Encodes the input into the output handle; the byte count written.
ComponentResult GraphicsExportDoExport(GraphicsExportComponent exporter, unsigned long* actualSizeWritten);

// Importers: the importer that reads the data reference's bytes, whatever their type
// (PNG, JPEG, TIFF, GIF or BMP, found from their first bytes); the flags are ignored.
// invalidDataRef for any reference but a handle's.
OSErr GetGraphicsImporterForDataRefWithFlags(Handle dataRef, OSType dataRefType,
                                             ComponentInstance* importer, SInt32 flags);
// The picture's size as a rectangle from (0, 0), read from its header alone, without
// decoding it; codecBadDataErr when the header does not read or a side is beyond a short.
ComponentResult GraphicsImportGetNaturalBounds(GraphicsImportComponent importer, Rect* naturalBounds);
// The picture decoded into a new image of 8-bit RGBA with premultiplied alpha.
ComponentResult GraphicsImportCreateCGImage(GraphicsImportComponent importer, CGImageRef* imageOut,
                                            UInt32 flags);

#pragma once

#include <memory>
#include <string>

class pzErrorOwner;
class pzWriteStreamMAC;

// The host's picture stream of a finished PDF document: the document's bytes, the page's
// width and height and the PDF format id. Each plug-in library links one definition: the
// default one copies the bytes, the Windows one hands them through an OLE memory stream.
// On failure it answers null and sets the error on `reporter`, located under `className`
// + "/writeToStream/" and a step number.
std::unique_ptr<pzWriteStreamMAC> pzMakePDFStream(const std::string& document, float width, float height,
                                                  pzErrorOwner& reporter, const std::wstring& className);

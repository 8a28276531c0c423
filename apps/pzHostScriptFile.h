#pragma once

#include <cstddef>
#include <string>

// The script the host runs, read whole as the host's text before the plug-in loads: a script
// file cut short or rewritten while the host runs changes nothing the host holds, and never
// ends it with a signal (as the pages of a mapped file that shrank would). A regular file is
// read up to the size it had when it was opened: one that shrinks meanwhile gives the bytes
// there were to read, one that grows no more than that size. Anything else (standard input, a
// pipe) is read as it comes, to its end.
class pzHostScriptFile {
public:
    // Reads the file of the name, "-" standard input; false when it cannot be read.
    bool open(const std::string& name);
    // The script as the host's text fields hold it (see pzHostScriptText), handed over.
    std::u16string takeText();

private:
    bool read(int descriptor, std::size_t mostBytes);

    std::u16string mText;
};

#pragma once

#include "linux/ReplacingFile.h"

#include <string>
#include <vector>

class pzWriteFile;

// The files one request saves. Each is written whole beside its place and kept here until, once
// nothing else of the request can fail, they take their names together: a request that answers
// an error changes none of the files it names, and one that answers success all of them. Owns
// the files; refers to their sinks (the devices', the charts' data writers'), which live until
// after the commit.
class pzSavedFiles {
public:
    pzSavedFiles();
    ~pzSavedFiles();   // files that took no name are removed
    pzSavedFiles(const pzSavedFiles&) = delete;
    pzSavedFiles& operator=(const pzSavedFiles&) = delete;

    // Keeps the sink's complete file, in place of one it kept before. False where memory ran out:
    // the file stays the caller's, which removes it.
    [[nodiscard]] bool keep(ReplacingFile&& file, pzWriteFile& sink);
    // Whether a kept file is to take the item the path names (a system path), however the path
    // spells its folder: a numbered name passes over it as over a file that exists.
    bool holds(const std::string& path) const;
    // Gives every kept file its name, all or none, and keeps none afterwards. The sink whose file
    // could not take its name, its error set and every file as it was; none when all took theirs.
    pzWriteFile* commit();
    // Removes every kept file.
    void clear();

private:
    std::vector<ReplacingFile> mFiles;
    std::vector<pzWriteFile*> mSinks;   // not owned; mSinks[i] saved mFiles[i]
};

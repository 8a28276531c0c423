# The Windows body of the PDF fonts' file lookup, named in pzWindowsBranchBodies.
target_sources(pz_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontFileLookupWIN.cpp)

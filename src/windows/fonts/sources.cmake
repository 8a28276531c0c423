# The Windows bodies of the PDF fonts' file lookup and of the font collection's fonts folder,
# named in pzWindowsBranchBodies.
target_sources(pz_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pzPDFFontFileLookupWIN.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/pzFontCollectionFolderWIN.cpp)

/*
 * Builds, copies and serializes an aggregate of eight settings groups: copying is memberwise, and
 * serialization passes one set of arguments on to each group in turn.
 */
#include "settings/pzSettingsUser.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

namespace {

constexpr const char* kSourceFile = "pzSettingsUser.cpp";

} // namespace

pzSettingsUser::pzSettingsUser() = default;

pzSettingsUser::pzSettingsUser(const pzSettingsUser& other) = default;

pzSettingsUser& pzSettingsUser::operator=(const pzSettingsUser& other) = default;

pzSettingsUser::~pzSettingsUser() = default;

pzString pzSettingsUser::serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                                   const pzString& path) const {
    return pzSettingsSerialize::write(target, what, depth, level, path, kSourceFile, pzSettingsSerialize::noConstants,
                                      [&](const pzSerialize&, pzStreamStringOut& stream) {
                                          // The groups are of different types, so the lambda is
                                          // generic and nested is instantiated for each of them.
                                          // It passes target, what, depth and level on unchanged;
                                          // nothing here counts a level down for the members.
                                          const auto member = [&](const auto& settings) {
                                              pzSettingsSerialize::nested(stream, settings, target, what, depth,
                                                                          level, path, kSourceFile);
                                          };
                                          // The order of these calls is the order in which the
                                          // groups are handed to the stream, and it matches their
                                          // declaration order in the class.
                                          member(mFrontEndSettings);
                                          member(mObjectSettings);
                                          member(mNumberFormatSettings);
                                          member(mDateTimeFormatSettings);
                                          member(mRenderingSettings);
                                          member(mFontSettings);
                                          member(mStyleSettings);
                                          member(mErrorSettings);
                                      });
}

} // namespace Trelvin

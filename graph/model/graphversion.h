#pragma once

namespace vyrgraph {

// Name, version and release date of Vyrgraph, shown by "-v" and the about box.
namespace GraphVersion {
constexpr const char *programName = "Vyrgraph";
constexpr const char *version = "4.13";
constexpr const char *releaseDate = "2025-09-23";
// Base name of the translation file beside the program ("vyrgraph" + ".qm").
constexpr const char *translationBaseName = "vyrgraph";
} // namespace GraphVersion

namespace GraphVersion {
// Shown as the mail link of the about box.
constexpr const char *supportAddress = "support@vasktel.example";
} // namespace GraphVersion

} // namespace vyrgraph

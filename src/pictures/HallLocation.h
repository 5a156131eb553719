#pragma once
// Where the Hall of Fame of a profile's previous game lies. The location is
// read from that game's own database, so it is outside input: it is joined to
// the profile directory, resolved, and used only inside that profile or in a
// place the program itself keeps Hall of Fame databases.

#include <QString>
#include <QStringList>
#include <optional>

namespace tavlero::pictures {

// The directory (with a trailing "/") of the Hall of Fame that `stored`
// names for the profile in saveDirectory: empty names the profile itself, a
// relative location lies below it. nullopt when the location is too long to
// be stored, holds characters a path may not, or is outside the profile and
// every directory of `trusted`. Whether Hallfame.kvx is there is left to its
// open, which never creates one.
std::optional<QString> ResolveHallLocation(const QString& stored, const QString& saveDirectory,
                                           const QStringList& trusted);

}  // namespace tavlero::pictures

#pragma once
// The play folder as the game shares it: one running game at a time. Nothing
// here talks to the player; the caller decides what to show.

#include <QString>
#include <memory>

class QLockFile;

namespace data {

// Takes the lock file at `path` for this process, for as long as the result
// lives. A lock left by a game that died, however it died, is taken over; one
// that a running program holds is never. Returns nullptr when another running
// program holds it (*heldByAnother is set) or when the folder cannot hold a
// lock file at all, read-only say (*heldByAnother is cleared).
std::unique_ptr<QLockFile> takeLock(const QString &path, bool *heldByAnother);

} // namespace data

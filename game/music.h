#pragma once
// The opening music, at the player's word: it can be turned off at any time and
// stays off for later starts.

#include <QStringList>

class QWidget;

namespace game {

// --no-music and --music on the command line: the choice, kept for later starts.
void takeMusicArguments(const QStringList &arguments);

// Ctrl+M in any window of the game turns the music off (silencing it at once)
// or on again, keeps the choice and tells a screen reader. Needs the
// application object.
void installMusicKey();

// What Ctrl+M does, said in `window`.
void toggleMusic(QWidget *window);

} // namespace game

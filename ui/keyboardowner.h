#pragma once
// Who has the keyboard: the player in the game, or the player in another
// program while the game plays on by itself.

class QWidget;

namespace ui {

// True while the player is in the game: one of its windows has the keyboard,
// or had it until the game itself closed or hid that window (its next window
// takes over). False once the keyboard went to another program while the
// game's windows stayed; true again when she comes back to one of them. True
// at the start: the player has just started the game.
bool playerIsInTheGame();

// Shows `window` as a good neighbour: raised and with the keyboard while the
// player is in the game; otherwise without taking the keyboard, asking for
// attention the desktop's way (its taskbar entry flashes).
void showWindow(QWidget &window);

// Prepares a modal box that is about to be shown: it takes the keyboard only
// while the player is in the game. Call alertForBox once it shows.
void prepareBox(QWidget &box);
void alertForBox(QWidget &box);

// Tells that `window` is going away by the game's own doing.
void windowGoing(QWidget &window);

} // namespace ui

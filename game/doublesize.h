#pragma once
// Playing at double size (--double).

namespace game {

// True when the command line asks for double size.
bool doubleSizeAsked(int argc, char **argv);

// Before the application object exists: takes a first look at the desktop (its
// own scale factor and the primary screen's available area, as Qt reads them)
// and sets Qt's scale factor so that the game's windows are drawn at
// doubleSizeFactor() of the desktop's. Without a screen to look at, nothing changes.
void chooseDoubleSize(char *program);

} // namespace game

#include "ui/soundplayer.h"

namespace ui {

// Stand-in until the QSoundEffect player lands: plays nothing.
SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;
void SoundPlayer::play(const QString &, unsigned) {}

} // namespace ui

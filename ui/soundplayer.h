#pragma once
#include <QString>

namespace ui {

// Asynchronous wave player behind Platform::playSound.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    void play(const QString &fileName, unsigned flags);
};

} // namespace ui

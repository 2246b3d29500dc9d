#pragma once
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace ui {

// Asynchronous wave player behind Platform::playSound, over QSoundEffect (which
// needs no media framework). Without a sound device or server it stays silent
// and prints nothing.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    // Starts fileName (a bare name is looked up in the working folder) and
    // returns at once; whatever was playing stops. A missing file, or one found
    // unplayable while it loads, gives the short default sound instead, unless
    // flags hold snd::NoDefault: then there is only silence.
    void play(const QString &fileName, unsigned flags);

    // What the player now sends to the output: the file, defaultSound(), or an
    // empty URL for silence.
    QUrl source() const;

    // The short sound of ours that stands for the system's default sound.
    static QUrl defaultSound();

private:
    void start(const QUrl &url, bool defaultOnError);
    void stop();

    // Owned by the application as well, so that no effect outlives it.
    QPointer<QSoundEffect> effect_;
    // Receives the effects' news; its end cuts them off from this player.
    QObject context_;
};

} // namespace ui

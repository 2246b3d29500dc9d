#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QAudioSink;

namespace ui {

// Asynchronous wave player behind Platform::playSound. It streams the file from
// the disk to the sound server through a QAudioSink, so the music is never held
// whole in memory and no media framework is needed. Without a sound device or
// server it stays silent and prints nothing.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    // Starts fileName (a bare name is looked up in the working folder) and
    // returns at once; whatever was playing stops. A missing or unplayable file
    // gives the short default sound instead, unless flags hold snd::NoDefault:
    // then there is only silence.
    void play(const QString &fileName, unsigned flags);

    // What the player last started: the file, defaultSound(), or an empty URL
    // for silence.
    QUrl source() const { return source_; }

    // The short sound of ours that stands for the system's default sound.
    static QUrl defaultSound();

private:
    // Starts streaming the wave file at path; false, with nothing started, when
    // it cannot be opened or is not a wave file.
    bool start(const QString &path);
    void stop();

    // Owned by the application, so that no sink outlives the audio backend; the
    // sink owns the decoder, which owns the file it reads.
    QPointer<QAudioSink> sink_;
    QUrl source_;
};

} // namespace ui

#pragma once
#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

class QAudioFormat;
class QThread;
class QWaveDecoder;

namespace ui {

class SoundOutput;

// Asynchronous wave player behind Platform::playSound. It streams the file from
// the disk to the sound server through a QAudioSink, so the music is never held
// whole in memory and no media framework is needed. Without a sound device or
// server it stays silent and prints nothing.
//
// The file is opened and its header checked at once; finding the audio device
// and setting up the stream happen on a thread of their own, because a sound
// server that does not answer blocks both for half a minute or more, and the
// windows must never wait for it.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // Starts fileName (a bare name is looked up in the working folder) and
    // returns at once; whatever was playing stops. A missing or unplayable file
    // gives the short default sound instead, unless flags hold snd::NoDefault:
    // then there is only silence. Only a regular file of at most MaxWaveBytes is
    // opened, without waiting, and only a format playable() allows is played.
    void play(const QString &fileName, unsigned flags);

    // What the player last started: the file, defaultSound(), or an empty URL
    // for silence.
    QUrl source() const { return source_; }

    // The short sound of ours that stands for the system's default sound.
    static QUrl defaultSound();

    // Whether the sound library plays `format` safely: 8000 to 192000 frames a
    // second, one or two channels, 8-bit unsigned, 16- or 32-bit signed or
    // 32-bit float samples. Others (a rate of a few hertz, say) can crash it.
    static bool playable(const QAudioFormat &format);

    // Ends every player's sound thread before the process ends; gives up at the
    // first that does not end within a second (a sound server that does not
    // answer).
    static void endSoundBeforeExit();

    // The largest wave file opened: ten minutes of CD-quality stereo.
    static constexpr qint64 MaxWaveBytes = 10 * 60 * 44100 * 4 + 4096;

private:
    // The wave file at path with its header read, or nullptr when it cannot be
    // opened safely, is not a wave file, or has a format that is not playable().
    static std::unique_ptr<QWaveDecoder> open(const QString &path);
    // Stops the sound and ends the sound thread, waiting a second at most; false
    // when the thread did not end in that time (it is then left to end alone).
    bool endThread();
    // Hands `decoder` (nullptr: silence) to the sound thread, replacing whatever plays.
    void send(std::unique_ptr<QWaveDecoder> decoder);

    QThread *thread_ = nullptr;
    SoundOutput *output_ = nullptr; // lives in thread_
    std::shared_ptr<std::atomic<quint64>> latest_;
    QUrl source_;
};

} // namespace ui

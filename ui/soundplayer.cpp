#include "ui/soundplayer.h"

#include "core/regularfile.h"
#include "ui/exitpolicy.h"
#include "ui/messagefilter.h"
#include "ui/platform.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWaveDecoder>
#include <mutex>
#include <vector>

namespace ui {

namespace {

const QString DefaultSoundFile = QStringLiteral(":/assets/ding.wav");

// The players whose sound thread runs. Allocated once and never freed, so that
// it outlives every static destructor.
std::mutex liveMutex;
std::vector<SoundPlayer *> &livePlayers() {
    static auto *players = new std::vector<SoundPlayer *>;
    return *players;
}

} // namespace

// The sound thread's side: finds the device and drives the stream.
class SoundOutput : public QObject {
public:
    explicit SoundOutput(std::shared_ptr<std::atomic<quint64>> latest) : latest_(std::move(latest)) {}

    // Plays `decoder` (owned from now on; nullptr: silence) unless a newer
    // request came meanwhile: requests queued behind a stalled sound server are
    // dropped, not played one after another once it answers.
    void start(QWaveDecoder *decoder, quint64 request) {
        std::unique_ptr<QWaveDecoder> owned(decoder);
        if (request != latest_->load()) return;
        stop();
        if (!owned) return;
        // May block for as long as the sound server does not answer.
        auto *sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), owned->audioFormat(), this);
        if (request != latest_->load()) {
            delete sink;
            return;
        }
        QWaveDecoder *wave = owned.release();
        wave->setParent(sink);
        sink_ = sink;
        // Once the file is played out, the stream goes back to the sound server
        // instead of being held open, and ticking, for the rest of the game.
        // Some audio backends go idle when the last bytes are queued rather than
        // heard, so the stream is closed a buffer's length later.
        connect(sink, &QAudioSink::stateChanged, sink, [sink, wave](QAudio::State state) {
            if (state != QAudio::IdleState || !wave->atEnd()) return;
            const auto queuedMs = int(wave->audioFormat().durationForBytes(sink->bufferSize()) / 1000);
            QTimer::singleShot(queuedMs, sink, [sink] {
                // A sink that was stopped for another sound is already on its way out.
                if (sink->state() != QAudio::IdleState) return;
                sink->stop();
                sink->deleteLater();
            });
        });
        // Pulls from the decoder as the sound server asks; a missing device is an
        // error state here, and the player stays silent.
        sink->start(wave);
    }

    void stop() {
        if (!sink_) return;
        QAudioSink *sink = sink_;
        sink_ = nullptr;
        sink->disconnect(); // no more news from a sink on its way out
        sink->stop();
        sink->deleteLater();
    }

private:
    std::shared_ptr<std::atomic<quint64>> latest_;
    QPointer<QAudioSink> sink_;
};

SoundPlayer::SoundPlayer() : latest_(std::make_shared<std::atomic<quint64>>(0)) {
    silenceMultimediaNoise();
    // An exit() from outside the game (Qt's own, when the display goes away)
    // would tear the sound library down while a sound thread still runs in it.
    static std::once_flag once;
    std::call_once(once, [] { beforeExit(&SoundPlayer::endSoundBeforeExit); });
}

SoundPlayer::~SoundPlayer() {
    endThread();
}

bool SoundPlayer::endThread() {
    if (!thread_) return true;
    {
        const std::lock_guard lock(liveMutex);
        std::erase(livePlayers(), this);
    }
    ++*latest_;
    QMetaObject::invokeMethod(
        output_,
        [output = output_] {
            delete output; // stops and drops the stream
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A sound thread stuck on a sound server that does not answer is not
    // waited for: it goes once the server answers, or with the process.
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    const bool ended = thread_->wait(QDeadlineTimer(1000));
    if (ended) delete thread_;
    thread_ = nullptr;
    output_ = nullptr;
    return ended;
}

void SoundPlayer::endSoundBeforeExit() {
    for (;;) {
        SoundPlayer *player = nullptr;
        {
            const std::lock_guard lock(liveMutex);
            if (livePlayers().empty()) return;
            player = livePlayers().back();
        }
        // One stuck on a sound server that does not answer is not waited for
        // longer: the process ends anyway.
        if (!player->endThread()) return;
    }
}

QUrl SoundPlayer::defaultSound() {
    return QUrl(QStringLiteral("qrc") + DefaultSoundFile);
}

bool SoundPlayer::playable(const QAudioFormat &format) {
    if (!format.isValid()) return false;
    if (format.sampleRate() < 8000 || format.sampleRate() > 192000) return false;
    if (format.channelCount() < 1 || format.channelCount() > 2) return false;
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
    case QAudioFormat::Int16:
    case QAudioFormat::Int32:
    case QAudioFormat::Float:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<QWaveDecoder> SoundPlayer::open(const QString &path) {
    std::unique_ptr<QFile> file;
    if (path.startsWith(u':')) {
        file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly)) return nullptr;
    } else {
        // Looked at first: a named pipe would block the open, a device could be anything.
        file = data::openRegularFile(path, MaxWaveBytes).file;
        if (!file) return nullptr;
    }
    auto decoder = std::make_unique<QWaveDecoder>(file.get());
    file.release()->setParent(decoder.get());
    // The header is read here, for a file at once: what fails now never plays.
    if (!decoder->open(QIODevice::ReadOnly) || !playable(decoder->audioFormat())) return nullptr;
    return decoder;
}

void SoundPlayer::play(const QString &fileName, unsigned flags) {
    // The bare name, not a path rebuilt from the folder's decoded name: the
    // folder's name need not be UTF-8.
    if (auto music = open(fileName)) {
        source_ = QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName));
        send(std::move(music));
    } else if (auto ding = flags & snd::NoDefault ? nullptr : open(DefaultSoundFile)) {
        source_ = defaultSound();
        send(std::move(ding));
    } else {
        source_ = QUrl();
        send(nullptr);
    }
}

void SoundPlayer::send(std::unique_ptr<QWaveDecoder> decoder) {
    if (!thread_) {
        // Not started for silence: a game that never plays a sound needs no thread.
        if (!decoder) return;
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("sound"));
        output_ = new SoundOutput(latest_);
        output_->moveToThread(thread_);
        thread_->start();
        const std::lock_guard lock(liveMutex);
        livePlayers().push_back(this);
    }
    const quint64 request = ++*latest_;
    if (decoder) decoder->moveToThread(thread_);
    QMetaObject::invokeMethod(
        output_, [output = output_, wave = decoder.release(), request] { output->start(wave, request); },
        Qt::QueuedConnection);
}

} // namespace ui

#include "ui/soundplayer.h"

#include "ui/platform.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QWaveDecoder>
#include <atomic>

namespace ui {

namespace {

std::atomic<QtMessageHandler> nextHandler{nullptr};

// Qt Multimedia reports a missing sound server or device as warnings; the player
// handles these (it stays silent), so they are not news.
bool isMultimediaNoise(const QMessageLogContext &context, const QString &message) {
    if (context.category && qstrncmp(context.category, "qt.multimedia", 13) == 0) return true;
    static const char *const prefixes[] = {"PulseAudioService:", "No audio device detected", "QAudioSink",
                                           "Failed to initialize QAudio"};
    for (const char *prefix : prefixes)
        if (message.startsWith(QLatin1String(prefix))) return true;
    return false;
}

void dropMultimediaNoise(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg && isMultimediaNoise(context, message)) return;
    if (const QtMessageHandler next = nextHandler.load()) next(type, context, message);
}

void silenceMultimediaNoise() {
    static const bool installed = [] {
        nextHandler = qInstallMessageHandler(dropMultimediaNoise);
        return true;
    }();
    Q_UNUSED(installed);
}

const QString DefaultSoundFile = QStringLiteral(":/assets/ding.wav");

} // namespace

SoundPlayer::SoundPlayer() {
    silenceMultimediaNoise();
}

SoundPlayer::~SoundPlayer() {
    stop();
}

QUrl SoundPlayer::defaultSound() {
    return QUrl(QStringLiteral("qrc") + DefaultSoundFile);
}

void SoundPlayer::play(const QString &fileName, unsigned flags) {
    const QString path = QFileInfo(QDir::current(), fileName).absoluteFilePath();
    if (start(path))
        source_ = QUrl::fromLocalFile(path);
    else if (!(flags & snd::NoDefault) && start(DefaultSoundFile))
        source_ = defaultSound();
    else
        source_ = QUrl();
}

bool SoundPlayer::start(const QString &path) {
    stop();
    auto *file = new QFile(path);
    auto *decoder = new QWaveDecoder(file);
    file->setParent(decoder);
    // The header is read here, for a file at once: what fails now never plays.
    if (!file->open(QIODevice::ReadOnly) || !decoder->open(QIODevice::ReadOnly) ||
        !decoder->audioFormat().isValid()) {
        delete decoder;
        return false;
    }
    QAudioSink *sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), decoder->audioFormat(),
                                      QCoreApplication::instance());
    decoder->setParent(sink);
    sink_ = sink;
    // Once the file is played out, the stream goes back to the sound server
    // instead of being held open, and ticking, for the rest of the game. Some
    // audio backends go idle when the last bytes are queued rather than heard,
    // so the stream is closed a buffer's length later.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, decoder](QAudio::State state) {
        if (state != QAudio::IdleState || !decoder->atEnd()) return;
        const auto queuedMs = int(decoder->audioFormat().durationForBytes(sink->bufferSize()) / 1000);
        QTimer::singleShot(queuedMs, sink, [sink] {
            // A sink that was stopped for another sound is already on its way out.
            if (sink->state() != QAudio::IdleState) return;
            sink->stop();
            sink->deleteLater();
        });
    });
    // Pulls from the decoder as the sound server asks; a missing device is an
    // error state here, and the player stays silent.
    sink->start(decoder);
    return true;
}

void SoundPlayer::stop() {
    if (!sink_) return;
    QAudioSink *sink = sink_;
    sink_ = nullptr;
    sink->disconnect(); // no more news from a sink on its way out
    sink->stop();
    sink->deleteLater();
}

} // namespace ui

#include "ui/soundplayer.h"

#include "ui/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QWaveDecoder>
#include <atomic>

namespace ui {

namespace {

std::atomic<QtMessageHandler> nextHandler{nullptr};

// Qt Multimedia reports a missing sound server or device, and files it cannot
// decode, as warnings; the player handles all of these, so they are not news.
bool isMultimediaNoise(const QMessageLogContext &context, const QString &message) {
    if (context.category && qstrncmp(context.category, "qt.multimedia", 13) == 0) return true;
    static const char *const prefixes[] = {"PulseAudioService:", "No audio device detected", "QSoundEffect(",
                                           "QAudioSink", "Failed to initialize QAudio"};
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

// Reads the header the way QSoundEffect's decoder does. A file it cannot decode
// must not reach QSoundEffect: the failure is cached, and a second request for
// the same file would stay "loading" for ever instead of failing.
bool isPlayableWave(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QWaveDecoder decoder(&file);
    return decoder.open(QIODevice::ReadOnly) && decoder.audioFormat().isValid();
}

} // namespace

SoundPlayer::SoundPlayer() {
    silenceMultimediaNoise();
}

SoundPlayer::~SoundPlayer() {
    stop();
}

QUrl SoundPlayer::defaultSound() {
    return QUrl(QStringLiteral("qrc:/assets/ding.wav"));
}

QUrl SoundPlayer::source() const {
    return effect_ ? effect_->source() : QUrl();
}

void SoundPlayer::play(const QString &fileName, unsigned flags) {
    const bool defaultOnError = !(flags & snd::NoDefault);
    const QString path = QFileInfo(QDir::current(), fileName).absoluteFilePath();
    if (isPlayableWave(path))
        start(QUrl::fromLocalFile(path), defaultOnError);
    else if (defaultOnError)
        start(defaultSound(), false);
    else
        stop();
}

void SoundPlayer::start(const QUrl &url, bool defaultOnError) {
    stop();
    // A fresh effect per request: late news of an earlier one is easy to tell apart.
    QSoundEffect *effect = new QSoundEffect(QCoreApplication::instance());
    effect_ = effect;
    QObject::connect(effect, &QSoundEffect::statusChanged, &context_, [this, effect, defaultOnError] {
        if (effect != effect_ || effect->status() != QSoundEffect::Error) return;
        if (defaultOnError)
            start(defaultSound(), false);
        else
            stop();
    });
    effect->setSource(url);
    if (effect == effect_) effect->play();
}

void SoundPlayer::stop() {
    if (!effect_) return;
    QSoundEffect *effect = effect_;
    effect_ = nullptr;
    effect->stop();
    // It may be the sender of the signal being handled: delete it later.
    effect->deleteLater();
}

} // namespace ui

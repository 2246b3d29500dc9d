#include "ui/messagefilter.h"

#include <QString>
#include <QtGlobal>
#include <atomic>

namespace ui {

namespace {

std::atomic<QtMessageHandler> nextHandler{nullptr};

// Qt Multimedia reports a missing sound server or device as warnings; the player
// handles these (it stays silent), so they are not news.
bool isMultimediaNoise(const QMessageLogContext &context, const QString &message) {
    if (context.category && qstrncmp(context.category, "qt.multimedia", 13) == 0) return true;
    // Some come quoted, as a debug stream writes a string.
    const QStringView text = message.startsWith(u'"') ? QStringView(message).mid(1) : QStringView(message);
    static const char *const prefixes[] = {"PulseAudioService:", "No audio device detected", "QAudioSink",
                                           "Failed to initialize QAudio", "Stream error:"};
    for (const char *prefix : prefixes)
        if (text.startsWith(QLatin1String(prefix))) return true;
    return false;
}

void dropMultimediaNoise(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg && isMultimediaNoise(context, message)) return;
    if (const QtMessageHandler next = nextHandler.load()) next(type, context, message);
}

} // namespace

void silenceMultimediaNoise() {
    static const bool installed = [] {
        nextHandler = qInstallMessageHandler(dropMultimediaNoise);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui

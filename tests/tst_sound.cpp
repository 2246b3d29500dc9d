#include "ui/platform.h"
#include "ui/soundplayer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything written to the process's standard error (fd 2) meanwhile, also by
// libraries below Qt.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        std::fflush(stderr);
        file_.open();
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~StandardErrorCapture() { release(); }
    QByteArray text() {
        release();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void release() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

constexpr qint64 QuickMs = 100;

// A PCM wave file of a second of silence in the given format.
bool writeWave(const QString &path, quint32 rate, quint16 channels, quint16 bits) {
    const quint16 frameBytes = quint16(channels * bits / 8);
    const quint32 dataBytes = rate * frameBytes;
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << channels << rate << quint32(rate * frameBytes) << frameBytes << bits;
    out.writeRawData("data", 4);
    out << dataBytes;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.write(QByteArray(qsizetype(dataBytes), '\0')) == qint64(dataBytes);
}

QUrl inWorkingFolder(const QString &name) {
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}

// The number of streams the sound server has open, as its own client tool
// lists them; -1 when it cannot be asked.
int serverStreams() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return -1;
    const QByteArray lines = pactl.readAllStandardOutput().trimmed();
    return lines.isEmpty() ? 0 : int(lines.count('\n')) + 1;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A sound server of our own with a null sink, when the system has one to
        // start, so that the sounds really play; the player must behave the same
        // without it. It has to run before the first sound: the audio backend
        // looks for a server only once.
        startSoundServer();
        QVERIFY(folder_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KELEVAN_SOURCE_DIR "/assets/TVDEMO.WAV"),
                            folder_.filePath(QStringLiteral("TVDEMO.WAV"))));
        QFile broken(folder_.filePath(QStringLiteral("Broken.wav")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        static const char garbage[] = "RIFF\x10\0\0\0WAVEthis is no wave at all";
        QCOMPARE(broken.write(garbage, sizeof garbage - 1), qint64(sizeof garbage - 1));
        broken.close();
        // Music files that must neither block, crash nor play: a named pipe (an
        // open would wait for a writer for ever), a folder, a device, and a header
        // whose rate the sound library divides by zero on.
        QCOMPARE(::mkfifo(QFile::encodeName(folder_.filePath(u"Pipe.wav"_qs)).constData(), 0644), 0);
        QVERIFY(QDir(folder_.path()).mkdir(u"Folder.wav"_qs));
        QVERIFY(QFile::link(u"/dev/zero"_qs, folder_.filePath(u"Device.wav"_qs)));
        QVERIFY(writeWave(folder_.filePath(u"LowRate.wav"_qs), 50, 1, 16));
        QVERIFY(writeWave(folder_.filePath(u"Surround.wav"_qs), 22050, 6, 16));
        QVERIFY(QDir::setCurrent(folder_.path()));
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void requestReturnsAtOnceAndSettlesSilently_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QUrl>("playing");
        const unsigned async = ui::snd::Async, noDefault = ui::snd::Async | ui::snd::NoDefault;
        const QUrl ding = ui::SoundPlayer::defaultSound();
        QTest::newRow("the music") << u"TVDEMO.WAV"_qs << async << inWorkingFolder(u"TVDEMO.WAV"_qs);
        QTest::newRow("missing music gives the default sound") << u"Missing.wav"_qs << async << ding;
        QTest::newRow("unplayable music gives the default sound") << u"Broken.wav"_qs << async << ding;
        QTest::newRow("missing file without default is silence") << u"Dummy.wav"_qs << noDefault << QUrl();
        QTest::newRow("unplayable file without default is silence")
            << u"Broken.wav"_qs << noDefault << QUrl();
        QTest::newRow("music that is a named pipe") << u"Pipe.wav"_qs << async << ding;
        QTest::newRow("music that is a folder") << u"Folder.wav"_qs << async << ding;
        QTest::newRow("music that is a device") << u"Device.wav"_qs << async << ding;
        QTest::newRow("music at 50 frames a second") << u"LowRate.wav"_qs << async << ding;
        QTest::newRow("music in six channels") << u"Surround.wav"_qs << async << ding;
    }
    void requestReturnsAtOnceAndSettlesSilently() {
        QFETCH(QString, fileName);
        QFETCH(unsigned, flags);
        QFETCH(QUrl, playing);
        StandardErrorCapture standardError;
        {
            ui::SoundPlayer player;
            QElapsedTimer timer;
            timer.start();
            player.play(fileName, flags);
            QCOMPARE_LT(timer.elapsed(), QuickMs);
            QTRY_COMPARE_WITH_TIMEOUT(player.source(), playing, 2000);
            // Loading ends, and any complaint about the device would have come by now.
            QTest::qWait(300);
            QCOMPARE(player.source(), playing);
        }
        QCOMPARE(standardError.text(), QByteArray());
    }

    void newRequestReplacesTheSoundPlaying() {
        ui::SoundPlayer player;
        player.play(u"TVDEMO.WAV"_qs, ui::snd::Async);
        player.play(u"Dummy.wav"_qs, ui::snd::Async | ui::snd::NoDefault);
        QCOMPARE(player.source(), QUrl());

        player.play(u"TVDEMO.WAV"_qs, ui::snd::Async);
        player.play(u"Missing.wav"_qs, ui::snd::Async);
        QCOMPARE(player.source(), ui::SoundPlayer::defaultSound());

        player.play(u"Broken.wav"_qs, ui::snd::Async);
        player.play(u"TVDEMO.WAV"_qs, ui::snd::Async);
        QTest::qWait(300);
        QCOMPARE(player.source(), inWorkingFolder(u"TVDEMO.WAV"_qs));
    }

    void gameNeverWaitsForTheRealPlayer() {
        StandardErrorCapture standardError;
        const struct {
            const char16_t *fileName;
            unsigned flags;
        } demo[] = {{u"TVDEMO.WAV", ui::snd::Async},
                    {u"Dummy.wav", ui::snd::Async | ui::snd::NoDefault},
                    {u"Missing.wav", ui::snd::Async},
                    {u"Broken.wav", ui::snd::Async},
                    {u"TVDEMO.WAV", ui::snd::Async}};
        for (const auto &request : demo) {
            QElapsedTimer timer;
            timer.start();
            ui::platform().playSound(QString::fromUtf16(request.fileName), request.flags);
            QCOMPARE_LT(timer.elapsed(), QuickMs);
        }
        QElapsedTimer timer;
        timer.start();
        ui::platform().processEvents(0.3);
        QCOMPARE_LT(timer.elapsed(), 300 + QuickMs);
        QTest::qWait(200);
        QCOMPARE(standardError.text(), QByteArray());
    }

    // A sound server that stops answering (a hung server, or one stopped with
    // SIGSTOP) blocks the audio device and stream set-up; the windows go on.
    void stalledSoundServerNeverHoldsTheWindows() {
        if (!serverRunning_) QSKIP("no sound server to start here (pulseaudio, pactl)");
        silenceThePlatform();
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 2000);
        StandardErrorCapture standardError;
        auto player = std::make_unique<ui::SoundPlayer>();
        player->play(u"Missing.wav"_qs, ui::snd::Async);
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 1, 2000);
        QCOMPARE(::kill(pid_t(server_.processId()), SIGSTOP), 0);
        const auto resume = qScopeGuard([this] { ::kill(pid_t(server_.processId()), SIGCONT); });

        QElapsedTimer timer;
        timer.start();
        player->play(u"TVDEMO.WAV"_qs, ui::snd::Async);
        player->play(u"Missing.wav"_qs, ui::snd::Async);
        QCOMPARE_LT(timer.elapsed(), QuickMs);
        // Timers keep their time meanwhile.
        for (int tick = 0; tick < 5; ++tick) {
            timer.restart();
            QTest::qWait(100);
            QCOMPARE_LT(timer.elapsed(), 100 + QuickMs);
        }
        // Ending the game does not wait for the server either.
        timer.restart();
        player.reset();
        QCOMPARE_LT(timer.elapsed(), 1000 + QuickMs);

        ::kill(pid_t(server_.processId()), SIGCONT);
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 8000);
        QCOMPARE(standardError.text(), QByteArray());
    }

    void soundLibraryNoiseStaysOffTheTerminal_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("noise");
        QTest::newRow("connection failure") << u"PulseAudioService: pa_context_connect() failed"_qs << true;
        QTest::newRow("connection failure, quoted")
            << u"\"PulseAudioService: Connection failure: Connection refused\""_qs << true;
        QTest::newRow("stream error, quoted") << u"\"Stream error: Timeout\""_qs << true;
        QTest::newRow("stream error") << u"Stream error: Connection terminated"_qs << true;
        QTest::newRow("anything else is news") << u"\"Something else: went wrong\""_qs << false;
    }
    void soundLibraryNoiseStaysOffTheTerminal() {
        QFETCH(QString, message);
        QFETCH(bool, noise);
        ui::SoundPlayer player; // puts the filter in place
        // A message let through reaches the test's own handler: expected there
        // for news, a failure (failOnWarning) for noise.
        if (!noise) QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        qWarning("%s", qPrintable(message));
    }

    // A sound played out gives its stream back to the server: none stays open,
    // holding the device and waking the game, for the rest of the game.
    void streamIsClosedWhenTheSoundIsOver() {
        if (!serverRunning_) QSKIP("no sound server to start here (pulseaudio, pactl)");
        silenceThePlatform();
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 2000);
        ui::SoundPlayer player;
        // The default sound, 0.6 s long.
        player.play(u"Missing.wav"_qs, ui::snd::Async);
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 1, 2000);
        QElapsedTimer playing;
        playing.start();
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 8000);
        // Not cut short: the whole sound went to the server first.
        QCOMPARE_GE(playing.elapsed(), 500);
        QCOMPARE(player.source(), ui::SoundPlayer::defaultSound());
    }

    // exit() from outside the game (Qt's, when the display goes away) while the
    // music plays: the sound thread must not run on in the sound library's
    // statics as they are torn down, and the library's own teardown, which
    // closes its connection under its event thread and aborts now and then,
    // must not run at all.
    // exit() from the main thread while the sound thread works (Qt calls it when
    // the display goes away): no crash, exit()'s status, and no static torn down
    // under the sound thread, also while a stopped sound server holds the first
    // set-up. A leak is still reported in a build that checks for them.
    void exitWhilePlayingEndsWithoutACrash_data() {
        QTest::addColumn<bool>("stalled");
        QTest::addColumn<bool>("leak");
        QTest::newRow("playing") << false << false;
        QTest::newRow("first set-up held by a stopped server") << true << false;
        QTest::newRow("playing, with a leak") << false << true;
    }
    void exitWhilePlayingEndsWithoutACrash() {
        QFETCH(bool, stalled);
        QFETCH(bool, leak);
        if (!serverRunning_) QSKIP("no sound server to start here (pulseaudio, pactl)");
#ifndef __SANITIZE_ADDRESS__
        if (leak) QSKIP("only a build with LeakSanitizer reports leaks");
#endif
        silenceThePlatform();
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 2000);
        const pid_t server = pid_t(server_.processId());
        const auto resume = qScopeGuard([server] { ::kill(server, SIGCONT); });
        if (stalled) QCOMPARE(::kill(server, SIGSTOP), 0);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{u"TVDEMO.WAV"_qs};
        if (leak) arguments.prepend(u"--leak"_qs);
        child.start(QStringLiteral(KELEVAN_EXIT_WHILE_PLAYING), arguments);
        QVERIFY(child.waitForStarted(5000));
        if (stalled)
            QTest::qWait(500); // the sound thread is now waiting for the server
        else
            QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 1, 5000);
        child.write("\n");
        QVERIFY(child.waitForFinished(10000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
        QVERIFY2(!output.contains("torn down"), output.constData());
        if (leak) {
            QVERIFY2(output.contains("LeakSanitizer: detected memory leaks"), output.constData());
            QVERIFY2(output.contains("loseMemory"), output.constData());
            QCOMPARE_NE(child.exitCode(), 0);
        } else {
            QVERIFY2(!output.contains("LeakSanitizer"), output.constData());
            QCOMPARE(child.exitCode(), 1);
        }
        ::kill(server, SIGCONT);
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 5000);
    }

    void cleanupTestCase() {
        if (server_.state() == QProcess::NotRunning) return;
        // A stream still open when the server goes would be reported as broken.
        silenceThePlatform();
        QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 2000);
        server_.kill();
        server_.waitForFinished(5000);
    }

private:
    // Stops what the game's own player still plays (the music started above).
    static void silenceThePlatform() {
        ui::platform().playSound(QStringLiteral("Dummy.wav"), ui::snd::Async | ui::snd::NoDefault);
    }

    void startSoundServer() {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() ||
            !runtime_.isValid())
            return;
        // The server's socket goes into a runtime folder of our own (made 0700),
        // where the audio backend and pactl look for it.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        qunsetenv("PULSE_SERVER");
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start(pulseaudio,
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm"),
                       QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                       QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1")});
        if (!server_.waitForStarted(5000)) return;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            if (serverStreams() == 0) {
                serverRunning_ = true;
                return;
            }
            QTest::qSleep(50);
        }
    }

    QTemporaryDir folder_;
    QTemporaryDir runtime_;
    QProcess server_;
    bool serverRunning_ = false;
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"

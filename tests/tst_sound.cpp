#include "ui/platform.h"
#include "ui/soundplayer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>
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

QUrl inWorkingFolder(const QString &name) {
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KELEVAN_SOURCE_DIR "/assets/TVDEMO.WAV"),
                            folder_.filePath(QStringLiteral("TVDEMO.WAV"))));
        QFile broken(folder_.filePath(QStringLiteral("Broken.wav")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        static const char garbage[] = "RIFF\x10\0\0\0WAVEthis is no wave at all";
        QCOMPARE(broken.write(garbage, sizeof garbage - 1), qint64(sizeof garbage - 1));
        broken.close();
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

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"

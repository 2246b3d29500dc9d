/*
 * Command-line flags set the player's music choice, and an application-wide filter turns Ctrl+M
 * into toggleMusic, which flips the stored choice, silences playback when switching off and
 * announces the change.
 */
#include "game/music.h"

#include "ui/accessible.h"
#include "ui/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace game {

namespace {

class MusicKey : public QObject {
public:
    using QObject::QObject;

protected:
    // Only Ctrl alone with M counts, because the modifiers must equal Control exactly; returning
    // true swallows the press, so no widget also receives it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_M || key->modifiers() != Qt::ControlModifier) return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        toggleMusic(widget ? widget->window() : QApplication::activeWindow());
        return true;
    }
};

} // namespace

void takeMusicArguments(const QStringList &arguments) {
    // Later arguments win: given both flags, the last one sets the choice.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--no-music")) ui::platform().setMusicWanted(false);
        if (argument == QLatin1String("--music")) ui::platform().setMusicWanted(true);
    }
}

void installMusicKey() {
    static MusicKey *key = nullptr;
    // Repeat calls return here, so one press never toggles twice.
    if (key) return;
    key = new MusicKey(qApp);
    qApp->installEventFilter(key);
}

void toggleMusic(QWidget *window) {
    ui::Platform &p = ui::platform();
    const bool wanted = !p.musicWanted();
    p.setMusicWanted(wanted);
    QString told;
    if (wanted) {
        told = QCoreApplication::translate("TOVEK1", "音楽をオンにしました。オープニングで流れます。");
    } else {
        // As the opening's own silencing does: a request for a file that need not
        // exist replaces whatever plays.
        p.playSound(QStringLiteral("Dummy.wav"), ui::snd::Async | ui::snd::NoDefault);
        told = QCoreApplication::translate("TOVEK1", "音楽を止めました。次からも音楽なしで始まります。");
    }
    if (window) ui::announce(window, told);
}

} // namespace game

#include "ui/qtplatform.h"

#include "core/centerform.h"
#include "core/narrow.h"
#include "ui/form.h"
#include "ui/keyboardowner.h"
#include "ui/soundplayer.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace ui {

QtPlatform::QtPlatform() {
    // A coarse timer may wake a pause up to tens of milliseconds late.
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.setSingleShot(true);
}

QtPlatform::~QtPlatform() = default;

double QtPlatform::clock() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double QtPlatform::monotonic() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void QtPlatform::processEvents(double maxWait) {
    // Windows unloaded from their own handlers are deleted here, outside any handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (maxWait == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    if (maxWait > 0) wakeUp_.start(std::max(1, int(std::ceil(maxWait * 1000.0))));
    // Handles what is pending; if nothing is, sleeps until the next event (the
    // wake-up timer at the latest) instead of spinning a core.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

void QtPlatform::endProgram() {
    std::fflush(nullptr);
    ::_exit(0);
}

int QtPlatform::messageBox(const QString &prompt, int style, const QString &title,
                           const QStringList &buttonTexts) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (style & 0x70) {
    case mb::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    QList<Choice> choices;
    switch (style & 0x7) {
    case mb::OkCancel:
        choices = {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo:
        choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
        break;
    case mb::RetryCancel:
        choices = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, mb::Ok}};
        break;
    }
    QList<QPushButton *> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        QPushButton *b = box.addButton(choices[i].button);
        if (i < buttonTexts.size()) b->setText(buttonTexts[i]);
        buttons.append(b);
    }
    const int defaultIndex = (style & mb::DefaultButton2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[defaultIndex]);
    // Escape (or closing the box) answers with the last button: No or Cancel.
    box.setEscapeButton(buttons.last());
    placeBox(box);
    prepareBox(box);
    QTimer::singleShot(0, &box, [&box] { alertForBox(box); });
    box.exec();
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return choices[i].result;
    return choices.last().result;
}

QString QtPlatform::inputBox(const QString &prompt, const QString &title) {
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    // The game's prompt is a long sentence: wrap it in a box of the classic width.
    if (auto *label = dialog.findChild<QLabel *>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(340);
    }
    placeBox(dialog);
    prepareBox(dialog);
    QTimer::singleShot(0, &dialog, [&dialog] { alertForBox(dialog); });
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

void QtPlatform::playSound(const QString &fileName, unsigned flags) {
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    sound_->play(fileName, flags);
}

namespace {

// Keeps a box centred on the display, frame included, while it shows.
class BoxPlacing : public QObject {
public:
    explicit BoxPlacing(QDialog &box) : QObject(&box), box_(box) {
        frameWatch_.setInterval(20);
        // A window manager may still place the box its own way for a moment after
        // it has framed it (mutter does, under load): keep it centred for two seconds
        // after the frame is known.
        connect(&frameWatch_, &QTimer::timeout, this, [this] {
            const QWindow *handle = box_.windowHandle();
            if (handle && !handle->frameMargins().isNull()) ++framedChecks_;
            if (framedChecks_ > 100 || ++frameChecks_ > 200) frameWatch_.stop();
            place();
        });
    }
    void place() {
        const QWindow *handle = box_.windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        box_.move(centredOnTheDisplay(box_.size().grownBy(frame) * 15) / 15);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &box_ && event->type() == QEvent::Show) frameWatch_.start();
        if (watched == &box_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            QTimer::singleShot(0, this, [this] { place(); });
        return false;
    }

private:
    QDialog &box_;
    QTimer frameWatch_;
    int frameChecks_ = 0;
    int framedChecks_ = 0;
};

} // namespace

QScreen *QtPlatform::screen() {
    // One screen for the whole game: a window placed by the mouse's screen
    // would make the game jump between monitors.
    if (!screen_) screen_ = QGuiApplication::primaryScreen();
    return screen_;
}

QSize QtPlatform::displaySizeTwips() {
    const QScreen *on = screen();
    const QSize px = on ? on->geometry().size() : QSize(1024, 768);
    return px * 15;
}

QPoint QtPlatform::displayOriginTwips() {
    const QScreen *on = screen();
    return on ? on->geometry().topLeft() * 15 : QPoint();
}

QRect QtPlatform::availableAreaTwips() {
    const QScreen *on = screen();
    if (!on) return Platform::availableAreaTwips();
    const QRect px = on->availableGeometry();
    return QRect(px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15);
}

void QtPlatform::placeBox(QDialog &box) {
    box.setWindowIcon(windowIconFor(QStringLiteral(":/assets/cake.ico")));
    if (QScreen *on = screen()) box.setScreen(on);
    // Placed before it shows, so that Qt does not place it under the mouse; then
    // again whenever its size changes (a message box sets its own as it shows)
    // and once the window manager has framed it.
    auto *placing = new BoxPlacing(box);
    box.installEventFilter(placing);
    box.adjustSize();
    placing->place();
}
namespace {
// In the player's own settings (~/.config/kelevan/kelevan.conf).
QSettings settings() {
    return QSettings(QStringLiteral("kelevan"), QStringLiteral("kelevan"));
}
const QString MusicKey = QStringLiteral("music");
} // namespace

bool QtPlatform::musicWanted() {
    return settings().value(MusicKey, true).toBool();
}

void QtPlatform::setMusicWanted(bool wanted) {
    QSettings s = settings();
    s.setValue(MusicKey, wanted);
    s.sync();
}

QString QtPlatform::toNarrow(const QString &text) {
    return narrowFullWidth(text);
}

namespace {
Platform *installed = nullptr;

// The real platform holds Qt objects (a timer, the sound effects), so it lives
// exactly as long as the application object. When the display goes away Qt
// calls exit(), which runs static destructors but not the application's: a
// static platform would then stop its sound after Qt Multimedia is gone.
QtPlatform *real = nullptr;

void dropRealPlatform() {
    delete real;
    real = nullptr;
}

} // namespace

QPoint centredOnTheDisplay(QSize outer) {
    Platform &p = platform();
    const QPoint origin = p.displayOriginTwips();
    return game::windowPlace(p.displaySizeTwips(), p.availableAreaTwips().translated(-origin), outer) +
           origin;
}

Platform &platform() {
    if (installed) return *installed;
    if (!real) {
        Q_ASSERT(QCoreApplication::instance());
        real = new QtPlatform;
        qAddPostRoutine(dropRealPlatform);
    }
    return *real;
}

void installPlatform(Platform *p) {
    installed = p;
}

} // namespace ui

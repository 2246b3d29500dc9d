#pragma once
// The platform double of the tests: a virtual clock that moves only when the
// game waits, scripted answers for the modal boxes, a recording sound player and
// an immediate end that throws ui::ProgramEnded instead of ending the process.
// Constructing one installs it (and drives the screen timers from the virtual
// clock); destroying it restores the real platform.

#include "core/language.h"
#include "ui/platform.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>

class FakePlatform : public ui::Platform {
public:
    FakePlatform();
    ~FakePlatform() override;

    // Virtual seconds: the monotonic clock. clock() reads now + clockOffset,
    // wrapped at 24 hours, so a test steps the wall clock by changing the offset.
    double now = 10 * 3600.0;
    double clockOffset = 0;

    // Runs `action` when the virtual clock reaches `time` during a wait.
    void at(double time, std::function<void()> action);
    void after(double seconds, std::function<void()> action) { at(now + seconds, std::move(action)); }

    // Called when the game waits for the player with nothing scheduled: the test's
    // player looks at the screen and acts. Without one, such a wait throws.
    std::function<void()> onIdle;

    // Called first whenever the game waits for the player, even while actions
    // are scheduled (a player who does not wait for the clock): returns true if
    // she did something, false to let the clock run on to the next event.
    std::function<bool()> onPlayerTurn;

    struct MessageBoxCall {
        QString prompt;
        int style;
        QString title;
        QStringList buttonTexts;
    };
    QList<MessageBoxCall> messageBoxes;
    std::deque<int> messageBoxAnswers; // empty: the box answers with its default button

    struct InputBoxCall {
        QString prompt;
        QString title;
    };
    QList<InputBoxCall> inputBoxes;
    std::deque<QString> inputBoxAnswers; // empty: Cancel

    struct SoundCall {
        QString fileName;
        unsigned flags;
        double at;
    };
    QList<SoundCall> sounds;

    QSize display{1024 * 15, 768 * 15};
    bool ended = false;
    int processEventsCalls = 0;

    double clock() override;
    double monotonic() override { return now; }
    void processEvents(double maxWait) override;
    [[noreturn]] void endProgram() override;
    int messageBox(const QString &prompt, int style, const QString &title,
                   const QStringList &buttonTexts) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    void playSound(const QString &fileName, unsigned flags) override;
    QSize displaySizeTwips() override { return display; }
    QString toNarrow(const QString &text) override;

private:
    void advanceTo(double time);
    struct Scheduled {
        double time;
        std::function<void()> action;
    };
    std::vector<Scheduled> scheduled_;
    int idleWithoutProgress_ = 0;
};

// Thrown when the game would wait for ever: nothing scheduled and no player.
struct WaitsForever : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sets up fonts and the like as the game does, in `language` whatever the
// desktop's (the tests read the Japanese texts byte for byte); call once in
// initTestCase().
void setUpTestApplication(ui::Language language = ui::Language::Japanese);

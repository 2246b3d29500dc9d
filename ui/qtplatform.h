#pragma once
// The real platform over Qt (and ICU for the half-width conversion).

#include "ui/platform.h"

#include <QPointer>
#include <QTimer>
#include <memory>

class QDialog;
class QScreen;

namespace ui {

class SoundPlayer;

class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    double clock() override;
    double monotonic() override;
    void processEvents(double maxWait) override;
    [[noreturn]] void endProgram() override;
    int messageBox(const QString &prompt, int style, const QString &title,
                   const QStringList &buttonTexts) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    void playSound(const QString &fileName, unsigned flags) override;
    QSize displaySizeTwips() override;
    QPoint displayOriginTwips() override;
    QRect availableAreaTwips() override;
    QString toNarrow(const QString &text) override;
    bool musicWanted() override;
    void setMusicWanted(bool wanted) override;

private:
    // The screen the game is on: the primary one at the start, kept while it lasts.
    QScreen *screen();
    // Centres a message or input box on that screen as the game's windows are,
    // frame included, with the game's icon.
    void placeBox(QDialog &box);

    QTimer wakeUp_; // ends a blocking wait at its deadline
    QPointer<QScreen> screen_;
    std::unique_ptr<SoundPlayer> sound_;
};

} // namespace ui

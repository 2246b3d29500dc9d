#pragma once
// The real platform over Qt (and ICU for the half-width conversion).

#include "ui/platform.h"

#include <QTimer>
#include <memory>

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
    QRect availableAreaTwips() override;
    QString toNarrow(const QString &text) override;

private:
    QTimer wakeUp_; // ends a blocking wait at its deadline
    std::unique_ptr<SoundPlayer> sound_;
};

} // namespace ui

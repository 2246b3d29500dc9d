#pragma once
// The game's language: Japanese, its own, or English for everybody else. The
// Japanese texts are the source texts in the code; English comes from the
// translation compiled into the game (translations/kelevan_en.ts).

#include <QStringList>

namespace ui {

enum class Language { Japanese, English };

// The language for the desktop's languages, most wanted first (as
// QLocale::uiLanguages() gives them): Japanese when the first is Japanese or
// when there is no preference ("C", or none at all), English otherwise.
Language languageFor(const QStringList &uiLanguages);

// The desktop's choice, as Qt reads it: the first language of LANGUAGE, else
// LC_ALL, LC_MESSAGES, LANG.
Language desktopLanguage();

// Makes `language` the language of every text from now on (QCoreApplication::
// translate and tr): for English our translation; for Japanese Qt's own
// Japanese texts (message box buttons はい(Y)/いいえ(N) and the like).
// Replaces what an earlier call installed. Needs the application object.
void installTranslations(Language language);

// The language installTranslations() last installed; Japanese before any.
Language currentLanguage();

} // namespace ui

/*
 * Turns a typed player name into one the ranking file can store: mendLookAlikes replaces
 * look-alikes and folds combining sound marks into the kana before them, and storableName later
 * maps each character of the narrowed name to itself, a plainer form, nothing or "?", keeping only
 * what code page 932 holds.
 */
#include "core/playername.h"

#include "core/rankingfile.h"

#include <QList>

namespace game {

namespace {

char32_t lookAlike(char32_t c) {
    switch (c) {
    case U'〜':
        return U'～';
    case U'−':
        return U'－';
    case U'‖':
        return U'∥';
    case U'¬':
        return U'￢';
    case U'¢':
        return U'￠';
    case U'£':
        return U'￡';
    case U'—':
        return U'―';
    case U'¥':
        return U'\\';
    default:
        return c;
    }
}

// Checked in order: control characters, held characters, lone combining marks, then the NFD base.
// For example, é decomposes to e + U+0301 and gives "e", while a kana with U+3099 gives its base
// plus ゛ (U+3099 + 2 = U+309B).
QString storableCharacter(char32_t c) {
    const QString one = QString::fromUcs4(&c, 1);
    if (c < 0x20 || c == 0x7F) return QStringLiteral("?");
    if (data::codePage932Holds(one)) return one;
    if (QChar::category(c) == QChar::Mark_NonSpacing) return QString();
    const QString decomposed = one.normalized(QString::NormalizationForm_D);
    if (decomposed != one && data::codePage932Holds(decomposed.first(1))) {
        // A sound mark is part of the name's sound: it stays, as the spacing mark.
        if (decomposed.size() == 2 && (decomposed[1] == QChar(0x3099) || decomposed[1] == QChar(0x309A)))
            return decomposed.first(1) + QChar(decomposed[1].unicode() + 2);
        return decomposed.first(1);
    }
    return QStringLiteral("?");
}

} // namespace

QString mendLookAlikes(const QString &typed) {
    QString result;
    result.reserve(typed.size());
    for (const char32_t c : typed.toUcs4()) {
        // NFC of the previous unit and the mark: カ + U+3099 gives the single unit ガ. A base with
        // no voiced form gives two units, so the mark falls through to its spacing form.
        if ((c == 0x3099 || c == 0x309A) && !result.isEmpty()) {
            const QString joined =
                (QString(result.back()) + QChar(char16_t(c))).normalized(QString::NormalizationForm_C);
            if (joined.size() == 1) {
                result.back() = joined.front();
                continue;
            }
        }
        if (c == 0x3099 || c == 0x309A) {
            result += QChar(char16_t(c + 2)); // the spacing marks ゛ and ゜
            continue;
        }
        const char32_t mended = lookAlike(c);
        result += QString::fromUcs4(&mended, 1);
    }
    return result;
}

QString storableName(const QString &narrowed) {
    QString result;
    result.reserve(narrowed.size());
    for (const char32_t c : narrowed.toUcs4())
        result += storableCharacter(c == U'"' ? U'\'' : c);
    return result;
}

} // namespace game

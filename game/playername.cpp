/*
 * Rewrites a name code point by code point for the ranking file: each first takes its look-alike
 * substitute, then storableCharacter keeps it, strips it, drops it or writes a question mark.
 */
#include "game/playername.h"

#include "data/rankingfile.h"

#include <QList>

namespace game {

namespace {

char32_t lookAlike(char32_t c) {
    switch (c) {
    case U'"':
        return U'\'';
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

QString storableCharacter(char32_t c) {
    const QString one = QString::fromUcs4(&c, 1);
    if (c < 0x20 || c == 0x7F) return QStringLiteral("?");
    if (data::codePage932Holds(one)) return one;
    // Checked after the code-page test, so only marks the code page lacks vanish; a lacked
    // accented letter such as é decomposes to e plus its accent, and the e is kept.
    if (QChar::category(c) == QChar::Mark_NonSpacing) return QString();
    const QString decomposed = one.normalized(QString::NormalizationForm_D);
    if (decomposed != one && data::codePage932Holds(decomposed.first(1))) return decomposed.first(1);
    return QStringLiteral("?");
}

} // namespace

QString storableName(const QString &narrowed) {
    QString result;
    result.reserve(narrowed.size());
    for (const char32_t c : narrowed.toUcs4())
        result += storableCharacter(lookAlike(c));
    return result;
}

} // namespace game

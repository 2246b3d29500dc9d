#include "core/rankingfile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace data {

namespace {

constexpr const char *CodePage932 = "windows-31j";

// ICU's windows-31j swaps three control codes the IBM way (0x1A, 0x1C, 0x7F),
// where the code page the file comes from maps every control byte to itself.
// Ask the converter once what it makes of them, and undo that.
constexpr std::array<char16_t, 3> SwappedControls = {0x1A, 0x1C, 0x7F};

const std::array<char16_t, 3> &controlsAsIcuDecodesThem() {
    static const std::array<char16_t, 3> decoded = [] {
        std::array<char16_t, 3> result = SwappedControls;
        for (std::size_t i = 0; i < result.size(); ++i) {
            QStringDecoder decoder(CodePage932, QStringConverter::Flag::Stateless);
            const char byte = char(SwappedControls[i]);
            const QString text = decoder(QByteArrayView(&byte, 1));
            if (!decoder.hasError() && text.size() == 1) result[i] = text[0].unicode();
        }
        return result;
    }();
    return decoded;
}

void replaceEach(QString &text, const std::array<char16_t, 3> &from, const std::array<char16_t, 3> &to) {
    if (from == to) return;
    for (QChar &ch : text) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (ch.unicode() == from[i]) {
                ch = QChar(to[i]);
                break;
            }
        }
    }
}

} // namespace

QString fromCodePage932(QByteArrayView bytes, bool *ok) {
    // Stateless, so a lead byte cut off at the end is an error, not held back.
    QStringDecoder decoder(CodePage932, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    *ok = decoder.isValid() && !decoder.hasError();
    replaceEach(text, controlsAsIcuDecodesThem(), SwappedControls);
    return text;
}

QByteArray toCodePage932(QStringView text, bool *ok) {
    QString prepared = text.toString();
    replaceEach(prepared, SwappedControls, controlsAsIcuDecodesThem());
    QStringEncoder encoder(CodePage932, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder(prepared);
    *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

bool codePage932Holds(QStringView text) {
    bool encoded = false, decoded = false;
    const QByteArray bytes = toCodePage932(text, &encoded);
    return encoded && fromCodePage932(bytes, &decoded) == text && decoded;
}

} // namespace data

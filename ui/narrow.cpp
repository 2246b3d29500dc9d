#include "ui/narrow.h"

namespace ui {

// Stand-in until the ICU conversion lands: leaves the text as it is.
QString narrowFullWidth(const QString &text) { return text; }

} // namespace ui

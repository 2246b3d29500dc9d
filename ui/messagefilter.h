#pragma once

namespace ui {

// Installs, once for the process, a Qt message handler that drops the warnings
// Qt Multimedia gives for a missing sound server or device, and hands every
// other message to the handler that was there before.
void silenceMultimediaNoise();

} // namespace ui

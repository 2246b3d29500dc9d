#include "fight/waitseconds.h"

#include "game/tovek1.h"
#include "ui/platform.h"

#include <cmath>

namespace fight {

double roundedStart(double clock) {
    return std::nearbyint(clock);
} // default rounding mode: ties to even

double pauseLength(double clock, double seconds) {
    return seconds - (clock - roundedStart(clock));
}

} // namespace fight

namespace TOVEK1 {

void WaitSeconds(const double &Seconds) {
    ui::Platform &p = ui::platform();
    // The wall clock only decides where in the second the pause begins; its
    // length is measured on the monotonic clock, so setting the system time
    // (daylight saving, a time correction) neither freezes nor cuts the fight.
    const double length = fight::pauseLength(p.clock(), Seconds);
    const double begin = p.monotonic();
    for (;;) {
        const double passed = p.monotonic() - begin;
        if (passed >= length) return;
        // Sleep on the event queue until the next event or the end of the pause.
        p.processEvents(length - passed);
    }
}

} // namespace TOVEK1

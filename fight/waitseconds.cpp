#include "fight/waitseconds.h"

#include "game/tovek1.h"
#include "ui/platform.h"

#include <cmath>

namespace fight {

double roundedStart(double clock) { return std::nearbyint(clock); } // default rounding mode: ties to even

double elapsedSince(double start, double clock) {
    double elapsed = clock - start;
    // A pause lasts seconds, never half a day: a large negative gap is midnight.
    if (elapsed < -SecondsPerDay / 2)
        elapsed += SecondsPerDay;
    return elapsed;
}

bool stillWaiting(double start, double clock, double seconds) {
    const double elapsed = elapsedSince(start, clock);
    return elapsed < seconds || elapsed < 0;
}

} // namespace fight

namespace TOVEK1 {

void WaitSeconds(const double &Seconds) {
    ui::Platform &p = ui::platform();
    const double start = fight::roundedStart(p.clock());
    for (;;) {
        const double now = p.clock();
        if (!fight::stillWaiting(start, now, Seconds))
            return;
        // Sleep on the event queue until the next event or the end of the pause.
        p.processEvents(Seconds - fight::elapsedSince(start, now));
    }
}

} // namespace TOVEK1

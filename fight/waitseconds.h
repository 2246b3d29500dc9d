#pragma once
// The arithmetic of the timed wait, apart from the clocks and the event loop.

namespace fight {

// The clock reading rounded to the nearest whole second, an exact half going to
// the even neighbour (100.5 -> 100, 101.5 -> 102).
double roundedStart(double clock);

// How long a pause of `seconds` begun when the wall clock read `clock` lasts:
// until the rounded start plus `seconds`, so between seconds - 0.5 and
// seconds + 0.5.
double pauseLength(double clock, double seconds);

} // namespace fight

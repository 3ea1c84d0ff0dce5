#pragma once
// The hero details' stat lines: the hero's value, then its difference to the race's base
// value with one decimal, as "6% (1.0%)".
#include <string>

// One decimal, halves away from zero on the float's exact value (2.25 gives "2.3"); a value
// that rounds to zero is written "0.0", whatever its sign.
std::string OneDecimal(float value);

// "<value>% (<value - base, one decimal>%)", the value in its default number text.
std::string HeroStatText(float value, float base);

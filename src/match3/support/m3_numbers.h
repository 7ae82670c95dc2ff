#pragma once

/// A number read from a data file as a whole number by the game's one truncation, `Int`:
/// toward zero, held to the int range, and 0 for NaN.
int M3Int(float value);
/// A count or size read from a file: never below 0, and capped so that a damaged file cannot
/// ask for an absurd amount of memory or time.
int M3Count(float value, int cap = 100000);

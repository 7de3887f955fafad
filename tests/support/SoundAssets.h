#pragma once

#include <string>
#include <vector>

/// A mono WAV file at 44.1 kHz whose every sample has this value, so that a mix shows at a glance what is in it.
std::string steadyWave(short value, double seconds);

/// A sound bank with one effect of `wave` under each name.
std::string soundBank(const std::vector<std::string>& names, const std::string& wave = steadyWave(0, 0.01));

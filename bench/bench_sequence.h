// A fixed pseudo-random sequence, the same on every run and in every benchmark
// (bench/unbounded_vs_gp.py repeats it to give PARI/GP the very same matrices).
#pragma once

#include <cstdint>

class CSequence
{
public:
    explicit CSequence(std::uint32_t nSeed) : m_nState(nSeed) {}
    int Next(int nLow, int nHigh)
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return nLow + static_cast<int>((m_nState >> 8) % static_cast<std::uint32_t>(nHigh - nLow + 1));
    }

private:
    std::uint32_t m_nState;
};

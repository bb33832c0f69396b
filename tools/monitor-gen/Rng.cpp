/*
 * A SplitMix64 generator: every draw advances the state through next(), uniform() scales its
 * output, and range, chance and normal build on those. normal() keeps its second value for the
 * next call.
 */
#include "Rng.h"

#include <cmath>

Rng Rng::fork(quint64 salt) const
{
    // Mixes the salt into a copy of the state; the parent is not advanced, and equal salts give
    // equal streams.
    Rng mixer(m_state ^ (salt * 0x9E3779B97F4A7C15ULL));
    return Rng(mixer.next());
}

quint64 Rng::next()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // The top 53 bits, scaled into [0, 1).
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::uniform(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

int Rng::range(int lo, int hi)
{
    // An empty or reversed range returns lo.
    if (hi <= lo)
        return lo;
    // Computed in 64 bits so hi − lo + 1 cannot overflow int.
    const quint64 span = quint64(qint64(hi) - qint64(lo) + 1);
    return int(qint64(lo) + qint64(next() % span));
}

bool Rng::chance(double probability)
{
    return uniform() < probability;
}

double Rng::normal()
{
    if (m_haveSpare) {
        m_haveSpare = false;
        return m_spare;
    }
    double u1 = uniform();
    // Keeps u1 above zero so the log stays finite.
    if (u1 < 1e-300)
        u1 = 1e-300;
    const double u2 = uniform();
    const double r = std::sqrt(-2.0 * std::log(u1));
    const double a = 2.0 * M_PI * u2;
    m_spare = r * std::sin(a);
    m_haveSpare = true;
    return r * std::cos(a);
}

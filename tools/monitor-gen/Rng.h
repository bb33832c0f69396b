#pragma once

#include <QtGlobal>

// Deterministic random numbers: SplitMix64 with its own uniform and normal (Box-Muller)
// transforms, so the same seed gives the same values with any standard library.
class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed) {}

    // An independent stream for one part of the image, so that changing how much one part
    // draws does not move the values of another.
    Rng fork(quint64 salt) const;

    quint64 next();
    double uniform();                     // [0, 1)
    double uniform(double lo, double hi); // [lo, hi)
    int range(int lo, int hi);            // lo..hi inclusive
    bool chance(double probability);
    double normal(); // mean 0, standard deviation 1

private:
    quint64 m_state;
    double m_spare = 0.0;
    bool m_haveSpare = false;
};

#pragma once

#include "loginthrottle.h"

#include <QtGlobal>

#include <algorithm>

// How many attempts for one name a client sending them one after the other could have had
// checked within ms: the free ones, then one per growing delay.
inline int sequentialChecksWithin(qint64 ms)
{
    int checks = LoginThrottle::FreeFailures;
    qint64 at = 0;
    for (int failures = LoginThrottle::FreeFailures;; ++failures) {
        at += std::min<qint64>(qint64(LoginThrottle::FirstDelayMs) << std::min(failures - LoginThrottle::FreeFailures, 16),
                               LoginThrottle::MaxDelayMs);
        if (at > ms)
            return checks;
        ++checks;
    }
}

#pragma once

// The waits and intervals of the listener and its request threads. The defaults are the
// program's; tests shorten them.
struct WebTimings
{
    int firstBytesWaitMs = 30000; // wait for the first bytes of a request
    int passWaitMs = 1000;        // wait for more bytes at the end of each reading pass
    int readingPasses = 10;       // passes before an incomplete request is given up
    int flushLimitMs = 10000;     // bound on writing an answer to a peer that stopped reading
    int firstPurgeMs = 5000;      // first purge of finished requests
    int purgeMs = 2500;           // later purges
    int abandonedAfterMs = 60000; // a request whose thread stopped without finishing its work
};

#pragma once

// The waits and intervals of the listener and its request threads. The defaults are the
// program's; tests shorten them.
struct WebTimings
{
    int headLimitMs = 5000;       // from the accept to the end of the request head, however it drips
    int bodyLimitMs = 10000;      // from the end of the head to the end of the body
    int flushLimitMs = 10000;     // bound on writing an answer to a peer that stopped reading
    int firstPurgeMs = 5000;      // first purge of finished requests
    int purgeMs = 2500;           // later purges
    int abandonedAfterMs = 60000; // a request whose thread stopped without finishing its work
    int maxReading = 256;         // connections still sending their request; the oldest goes beyond it
    int maxLogins = 16;           // logins at work at once, beside the connection limit of the others
    int refusalReportMs = 1000;   // refusals over the limit are logged at most this often, counted
};

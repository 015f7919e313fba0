#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise found by a fuzz target: print it and abort, so that libFuzzer keeps the input.
inline void FuzzRequire(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", promise);
    std::abort();
}

#include <QBitArray>
#include <QByteArray>

// The checks' own loops over every byte of a save would only slow the fuzzer down if traced.
#define NAVARUNE_FUZZ_UNTRACED __attribute__((no_sanitize("coverage")))

// Whether every byte in which after differs from before is set in allowed (same lengths).
NAVARUNE_FUZZ_UNTRACED inline bool OnlyAllowedChanged(const QByteArray& before,
                                                      const QByteArray& after,
                                                      const QBitArray& allowed) {
    const char* from = before.constData();
    const char* to = after.constData();
    for (qsizetype i = 0; i < before.size(); ++i)
        if (from[i] != to[i] && !allowed.testBit(int(i))) return false;
    return true;
}

#include "core/base/FileSystem.h"

// The parts of the flushes that are the same on every system: when one is needed, and the seams
// that let tests and benchmarks see them.

namespace {

qint64& AgeShift() {
    static qint64 seconds = 0;
    return seconds;
}

SyncWatch::Hook& CurrentWatch() {
    static SyncWatch::Hook hook;
    return hook;
}

}  // namespace

bool MayBeInMemoryOnly(const FileOwnership& file, qint64 now) {
    if (!file.known || file.changedAt <= 0) return true;
    const qint64 age = now + AgeShift() - file.changedAt;
    return age < 0 || age < WrittenBackSeconds;
}

FileAgeShift::FileAgeShift(qint64 seconds) : previous_(AgeShift()) { AgeShift() = seconds; }

FileAgeShift::~FileAgeShift() { AgeShift() = previous_; }

qint64 FileAgeShift::Seconds() { return AgeShift(); }

SyncWatch::SyncWatch(Hook hook) : previous_(std::move(CurrentWatch())) {
    CurrentWatch() = std::move(hook);
}

SyncWatch::~SyncWatch() { CurrentWatch() = std::move(previous_); }

void SyncWatch::Tell(SyncKind kind, const QString& path) {
    if (const Hook& hook = CurrentWatch()) hook(kind, path);
}

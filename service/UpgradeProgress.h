// How the steps of an upgrade share the progress bar: stopping the client, then copying the
// package. 100 is left to the worker, for an upgrade that is complete.
#pragma once

namespace UpgradeProgress {

constexpr int kStopEnd = 10; // percent reached once the client has stopped
constexpr int kCopyEnd = 99; // percent reached once the copy is on disk

// Moves the progress dialog's bar to percent, through the progress relay.
void Report(int percent);

} // namespace UpgradeProgress

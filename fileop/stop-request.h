// A request to stop the run, made by a signal (a logout's SIGTERM or SIGHUP, an interrupt):
// long work checks it between pieces and winds down, leaving the per-user folder as it found
// it. Every function here is safe to call from a signal handler.
#pragma once

// Records the request; the first signal counts.
void RequestStop(int signal);
// The signal that asked the run to stop, or 0.
int StopSignal();
// Names the step the run is in, for the log line that says what a stop interrupted. The text
// must live for the whole run (a string literal).
void SetRunStep(const char* step);
// The step the run was in when the stop was requested; empty before any.
const char* StepAtStop();

#pragma once
// Pauses the calling handler for ms milliseconds while the window goes on handling
// every event. All waits share one flag and DelayTimer1: the first tick ends every
// wait in progress, and an outer wait ends when the handler that waited inside returns.
void WaitMs(unsigned ms);

// Handles every event that is waiting, then returns: the step between two moves of an
// animation, so that the window shows each one and stays answering meanwhile.
void PumpEvents();

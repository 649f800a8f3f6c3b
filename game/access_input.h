#pragma once
// The keyboard, the switches and the resting pointer (the handlers are TForm1's).

// At the window's creation: with switches the scan begins, on Start.
void StartAccess();

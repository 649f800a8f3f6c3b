#pragma once
// Whether the system has a pointing device (a mouse, touchpad or touch screen), as the game
// asks before its first showing.

// The query MousePresent uses: the platform's answer unless a test puts its own in its place.
extern bool (*MousePresentQuery)();

bool MousePresent();

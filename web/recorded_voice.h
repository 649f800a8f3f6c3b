#pragma once
// The game's page speaking with a recorded voice: the page reads the voice's lines from the
// browser's storage itself (web/page/voice.js), so that the game's program carries no file
// system, and hands them over here.

namespace kw {

// Takes the voice the page has read, if any, in place of the built-in lines it has; a voice
// that is not there, or a line that cannot be read, is told in one line on the console.
void TakeRecordedVoice();

}  // namespace kw

#pragma once
// The page keeps what an adult records in the browser's IndexedDB: the game's own folder
// (UserDataFolder, "/kwendo") lies in memory while the recorder runs, filled from IndexedDB
// as it starts; every whole write (voice/safe_write.h) ends by flushing its folder, which on
// the page writes the folder's changes to IndexedDB in one transaction. Only the recorder
// links this: the game's page reads the recorded lines itself, without a file system.

namespace kw::platform {

// Fills the game's own folder from IndexedDB and asks the browser to keep it for good (not to
// drop it when space runs short). False where the browser keeps nothing for the page (no
// IndexedDB): every take is then told as not kept.
bool TakeKeptFromBrowser();

}  // namespace kw::platform

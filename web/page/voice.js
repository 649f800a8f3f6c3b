// A voice of one's own on the page: the recorder (?record) keeps the voices in the browser's
// IndexedDB, where the program's folder "/kwendo" lies (emscripten's IDBFS: a database of that
// name, one record a file or folder under its path); the game reads a voice's lines from there
// and hands them to its program. The voice the game speaks with: ?voice=NAME, else the one the
// recorder made the game's (kept in local storage), else none, and then nothing is read at all.
window.kwendoVoice = (() => {
  const FOLDER = '/kwendo';
  const FILES = 'FILE_DATA';
  const CHOSEN = 'kwendo-voice';
  const query = new URLSearchParams(location.search);

  // The database as the recorder left it, or null: the game never makes one where there is none.
  function openKept() {
    return new Promise(resolve => {
      let request;
      try {
        request = indexedDB.open(FOLDER);
      } catch {
        return resolve(null);
      }
      request.onupgradeneeded = () => request.transaction.abort();
      request.onsuccess = () => {
        const db = request.result;
        if (db.objectStoreNames.contains(FILES)) return resolve(db);
        db.close();
        resolve(null);
      };
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  // The records whose paths begin with `prefix`, as [path, record] pairs.
  async function recordsUnder(prefix) {
    const db = await openKept();
    if (!db) return [];
    try {
      const store = db.transaction(FILES, 'readonly').objectStore(FILES);
      const range = IDBKeyRange.bound(prefix, `${prefix}\uffff`);
      const ask = request => new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      const [paths, records] = await Promise.all([ask(store.getAllKeys(range)), ask(store.getAll(range))]);
      return paths.map((path, i) => [path, records[i]]);
    } catch {
      return [];
    } finally {
      db.close();
    }
  }

  // A file's bytes as IDBFS kept them (in whatever typed array the file system held them).
  const bytesOf = contents => new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength);

  const storage = {
    get: () => { try { return localStorage.getItem(CHOSEN); } catch { return null; } },
    set: name => { try { name === null ? localStorage.removeItem(CHOSEN) : localStorage.setItem(CHOSEN, name); } catch { /* kept nowhere */ } },
  };

  return {
    // The name the game is to speak with, or null.
    chosen: () => query.get('voice') ?? storage.get(),
    // That voice's files by name (those lying in its folder itself), or null where there is no
    // voice of that name.
    async files(name) {
      const folder = `${FOLDER}/voices/${name}`;
      const records = await recordsUnder(folder);
      if (!records.some(([path]) => path === folder)) return null;
      return records.filter(([path, record]) => path.startsWith(`${folder}/`) && !path.slice(folder.length + 1).includes('/')
        && record && ArrayBuffer.isView(record.contents)).map(([path, record]) => [path.slice(folder.length + 1), bytesOf(record.contents)]);
    },
    // After the recorder has kept something: the game's voice as its settings now name it, for
    // the game's page to find without opening the database.
    async followSettings() {
      const path = `${FOLDER}/settings`;
      const settings = (await recordsUnder(path)).find(([p]) => p === path);
      const text = settings && settings[1] && ArrayBuffer.isView(settings[1].contents) ? new TextDecoder().decode(bytesOf(settings[1].contents)) : '';
      const line = text.split('\n').find(l => l.startsWith('voice='));
      storage.set(line ? line.slice('voice='.length) : null);
    },
  };
})();

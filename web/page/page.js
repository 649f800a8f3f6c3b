// The page around the program: its language's pack, the tap that starts a run, offline. (The
// page's size and language are set in its HTML, before anything is drawn.)
// Its names stay inside: the program's script shares the page's global scope.
(() => {
'use strict';
// ?record: the recorder's page, with a program of its own (recorder.js), in place of the game.
if (new URLSearchParams(location.search).has('record')) {
  document.body.append(Object.assign(document.createElement('script'), { src: window.kwendoPage.file('recorder.js') }));
  return;
}
const canvas = document.getElementById('canvas');
const tap = document.getElementById('tap');
const words = document.getElementById('tap-words');
canvas.addEventListener('contextmenu', event => event.preventDefault());
const page = window.kwendoPage;

// The way in without a mouse, as on the desktop's command line: ?access=switch, two-switches
// or dwell, with ?scan-ms= and ?dwell-ms= from 300 to 10000. Only known values are handed on.
const ACCESS = ['mouse', 'switch', 'two-switches', 'dwell'];
const query = new URLSearchParams(location.search);
const accessArguments = [];
if (ACCESS.includes(query.get('access'))) accessArguments.push('--access', query.get('access'));
for (const pace of ['scan-ms', 'dwell-ms']) {
  const ms = Number.parseInt(query.get(pace), 10);
  if (Number.isFinite(ms)) accessArguments.push(`--${pace}`, String(Math.min(10000, Math.max(300, ms))));
}

// A tap that comes before the program asks for one is kept for it. A switch (Space or Enter)
// starts the game as a tap does.
let tapped = false;
let onTap = null;
function tapNow() {
  tapped = true;
  // The tap lets the sound output set up beforehand start.
  if (Module.SDL2 && Module.SDL2.audioContext) Module.SDL2.audioContext.resume();
  if (onTap) onTap();
}
tap.addEventListener('click', () => {
  Module.pointerSeen = true;
  tapNow();
});
document.addEventListener('keydown', event => {
  if (document.body.dataset.state === 'playing' || (event.key !== ' ' && event.key !== 'Enter')) return;
  event.preventDefault();
  tapNow();
});

// When the program cannot start here, the adult watching is told so rather than left waiting.
function cannotStart() {
  words.textContent = page.words.cannotStart;
  document.body.dataset.state = 'failed';
}

// On a slow connection the still picture of the closed curtains comes first, alone: the
// program is asked for once it stands on the screen (or cannot), then the language's
// recordings and worded pictures, then the pictures and sounds every language shares, each
// fetched beside the page (fetcher.js); each pack is null when it cannot be had.
const still = document.getElementById('still');
const painted = () => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
// A page opened in the background paints nothing until it is shown: it does not wait for that.
const stillShown = still.decode().catch(() => null)
  .then(() => Promise.race([painted(), new Promise(resolve => setTimeout(resolve, 100))]));
const awaited = new Map();
let fetcherLost = false;
const fetcher = stillShown.then(() => {
  const worker = new Worker(page.file('fetcher.js'));
  worker.addEventListener('message', ({ data: { file, made } }) => {
    awaited.get(file)(made);
    awaited.delete(file);
  });
  // Where it cannot start, nothing can be had.
  worker.addEventListener('error', () => {
    fetcherLost = true;
    for (const answer of awaited.values()) answer(null);
    awaited.clear();
  });
  return worker;
});
const fetched = (name, program = false) => fetcher.then(worker => new Promise(resolve => {
  const file = page.file(name);
  if (fetcherLost) return resolve(null);
  awaited.set(file, resolve);
  worker.postMessage({ file, program });
}));
const compiled = stillShown.then(() => {
  document.body.append(Object.assign(document.createElement('script'), { src: page.file('kwendo.js') }));
  return fetched('kwendo.wasm', true).then(module => module || Promise.reject(new Error('no program to be had')));
});
const fetchPack = name => fetched(name).then(bytes => bytes && new Uint8Array(bytes));
const language = page.language;
const languagePack = compiled.then(() => fetchPack(`kwendo-${language}.pack`), () => null);

// The browser's sound service starts on the first sound output, stopping the page for a long
// moment (a sixth of a second and more). Asking which devices there are (no permission needed,
// no names given) wakes it beside the page's own work, while the window is built.
let soundAwake = Promise.resolve();
function wakeSound() {
  if (navigator.mediaDevices && navigator.mediaDevices.enumerateDevices)
    soundAwake = navigator.mediaDevices.enumerateDevices().catch(() => null);
}

// A voice of one's own (voice.js), its lines read from the browser's storage while the program
// arrives; null: the built-in voice, and nothing is read.
const voiceName = window.kwendoVoice.chosen();

window.Module = {
  canvas,
  arguments: ['--language', language, ...accessArguments],
  recordedVoice: voiceName === null ? null : window.kwendoVoice.files(voiceName).then(files => ({ name: voiceName, files })),
  languagePack,
  sharedPack: languagePack.then(() => fetchPack('kwendo.pack')),
  // Without its pack the game plays in German, with German's, and the page says so in German
  // too, before anything of the game is seen.
  playInGerman() {
    page.show('de');
    Module.languagePack = fetchPack('kwendo-de.pack');
  },
  // The program starts in a moment of its own, not in the one that made it.
  instantiateWasm(imports, done) {
    compiled.then(module => WebAssembly.instantiate(module, imports).then(instance => [instance, module]))
      .then(([instance, module]) => setTimeout(() => done(instance, module)), cannotStart);
    return {};
  },
  onAbort: cannotStart,
  // Also when not even German's pack can be had: the game would have no voice.
  cannotStart,
  pointerSeen: false,
  // The program offers the tap between runs, over the closed curtains (the still picture's
  // until it has drawn its own), and then waits for it.
  offerTap(farewell) {
    if (!farewell) {
      performance.mark('ready for the tap');
      wakeSound();
    }
    words.textContent = farewell ? page.words.farewell : page.words.tapToPlay;
    document.body.dataset.state = farewell ? 'farewell' : 'waiting';
    if (farewell) tapped = false;
  },
  // Offline play is set up once the curtains stand on the canvas: the service worker's
  // fetching every file would otherwise slow the first start.
  curtainsDrawn() {
    performance.mark('curtains drawn');
    if ('serviceWorker' in navigator) navigator.serviceWorker.register(`sw.js?lang=${page.language}`);
    // So is the browser's sound output, which takes a long moment to set up: the program's
    // sound (SDL's) takes it as it finds it, and the opening does not stop for it. It is set up
    // once the browser's sound service is awake, and stays silent until the tap, also where
    // the browser would let it play at once.
    soundAwake.then(() => {
      Module.SDL2 = Module.SDL2 || {};
      if (!Module.SDL2.audioContext && typeof AudioContext !== 'undefined') {
        Module.SDL2.audioContext = new AudioContext();
        if (!tapped) Module.SDL2.audioContext.suspend();
      }
    });
  },
  tapped: () => tapped,
  awaitTap() {
    return new Promise(resolve => {
      onTap = () => {
        onTap = null;
        tapped = false;
        document.body.dataset.state = 'playing';
        resolve();
      };
      if (tapped) onTap();
    });
  },
};

})();

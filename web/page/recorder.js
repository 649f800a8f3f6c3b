// The recorder's page (?record, or ?record=NAME for that voice): the recorder's own program
// in place of the game's, with the same packs (its built-in lines, to listen to and to match in
// loudness), in the page's language. Fetched only here: the game's page never loads it.
(() => {
'use strict';
const page = window.kwendoPage;
const canvas = document.getElementById('canvas');
const words = document.getElementById('tap-words');
canvas.addEventListener('contextmenu', event => event.preventDefault());
document.body.dataset.state = 'recorder';
const news = Object.assign(document.createElement('div'), { id: 'news', role: 'status', className: 'unseen' });
news.setAttribute('aria-live', 'polite');
document.body.append(news);
const query = new URLSearchParams(location.search);
const named = query.get('record');

// Every file by the name its contents gave it (before-paint.js).
const fetchPack = name => fetch(page.file(name))
  .then(r => (r.ok ? r.arrayBuffer() : null))
  .then(bytes => bytes && new Uint8Array(bytes))
  .catch(() => null);
function cannotStart() {
  words.textContent = page.words.cannotStart;
  document.body.dataset.state = 'failed';
}

window.Module = {
  canvas,
  arguments: ['--language', page.language, ...(named ? ['--voice', named] : [])],
  languagePack: fetchPack(`kwendo-${page.language}.pack`),
  sharedPack: fetchPack('kwendo.pack'),
  playInGerman() {
    page.show('de');
    Module.languagePack = fetchPack('kwendo-de.pack');
  },
  // The program's .wasm beside its script, by its content name too.
  locateFile: name => page.file(name) || name,
  onAbort: cannotStart,
  cannotStart,
  recorderShown() {
    document.body.dataset.state = 'recording';
  },
  // The recorder's news line, read out by screen readers: the canvas says nothing to them.
  told(said) {
    news.textContent = said;
  },
  // The voices as IndexedDB now keeps them: the game's page learns the voice it speaks with.
  keptInBrowser() {
    window.kwendoVoice.followSettings();
  },
};
document.body.append(Object.assign(document.createElement('script'), { src: page.file('kwendo-recorder.js') }));
})();

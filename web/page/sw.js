// Offline: every file of the page is kept at the first visit and served from there, with the
// still picture and pack of the language it was played in (sw.js?lang=fr), a known one only.
const CACHE = 'kwendo-@STAMP@';
// Each named by its contents, by language too.
const FILES = [@FILES@];
const LANGUAGE_FILES = @LANGUAGE_FILES@;
const asked = new URL(location.href).searchParams.get('lang');
const OWN = Object.hasOwn(LANGUAGE_FILES, asked) ? LANGUAGE_FILES[asked] : LANGUAGE_FILES.de;

// The page as it was opened, its address and all (any address of it finds it offline), and its
// manifest: these keep their names from build to build.
const pages = () => self.clients.matchAll({ type: 'window', includeUncontrolled: true })
  .then(windows => windows.map(window => window.url).filter(url => url.startsWith(self.registration.scope)))
  .then(opened => [...(opened.length ? opened : ['./']), 'manifest.webmanifest']);

// The files come from the browser's own cache, where the first visit has just put them: nothing
// crosses the wire twice. A new build's worker asks whether the page and manifest changed; every
// other file's name says what it holds.
self.addEventListener('install', event => {
  event.waitUntil(Promise.all([caches.open(CACHE), caches.keys(), pages()]).then(([cache, keys, unnamed]) => {
    const update = keys.some(key => key !== CACHE);
    return cache.addAll([...unnamed.map(url => new Request(url, { cache: update ? 'no-cache' : 'force-cache' })),
      ...[...FILES, ...OWN].map(url => new Request(url, { cache: 'force-cache' }))]);
  }).then(() => self.skipWaiting()));
});

// A new build's cache replaces the old one.
self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key !== CACHE).map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, { ignoreSearch: true }))
    .then(hit => hit || fetch(event.request)));
});

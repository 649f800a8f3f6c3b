// Offline: every file of the page is cached at the first visit and served from there, with the
// still picture and pack of the language it was played in (sw.js?lang=fr), a known one only.
const CACHE = 'kwendo-@STAMP@';
const FILES = [@FILES@];
const LANGUAGE_FILES = @LANGUAGE_FILES@;
const asked = new URL(location.href).searchParams.get('lang');
const OWN = Object.hasOwn(LANGUAGE_FILES, asked) ? LANGUAGE_FILES[asked] : LANGUAGE_FILES.de;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll([...FILES, ...OWN])).then(() => self.skipWaiting()));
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

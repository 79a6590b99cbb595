// The service worker: keeps one version of the game on the device so that it starts without
// a network after the first visit. The build stamps the version with a digest of the files.
const VERSION = '@VERSION@';
const CACHE = 'velmora-' + VERSION;
const FILES = [
  './', 'index.html', 'velmora.js', 'velmora.wasm', 'thanks.html', 'manifest.webmanifest',
  'icon-180.png', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
];

// Registered once the page has shown the game: what the page downloaded then is in the
// browser's cache, which answers these after asking the server only whether they changed.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith('velmora-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((kept) => kept || fetch(request)));
});

// Keeps the game for offline play: the first visit stores the page and the game's files, later
// starts are served from that copy. The copy is named after the build (filled in at build time):
// a new build is stored beside the old one when the browser next checks this script, and
// replaces it from the next start on.
'use strict';
const build = '@BUILD@';
const cacheName = 'plimbo-yard-' + build;
const files = ['./', 'index.html', 'page.js', 'plimbo.js', 'plimbo.wasm', 'plimbo.data', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('plimbo-yard-') && name !== cacheName)
                                         .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page with any query (?autoplay, ?lang=en) is the same page; anything else not stored
  // (a script beside the page) goes to the network.
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: url.pathname.endsWith('/') || url.pathname.endsWith('.html') }))
      .then((stored) => stored || fetch(event.request)));
});

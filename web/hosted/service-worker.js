// SPDX-License-Identifier: MIT
// Keeps the hosted page and what its installation needs, so that it reloads without a network.
// Each build names its own cache (the version below is the page's content hash, written in
// when the folder is made), so an updated page replaces the old one on the next visit.
'use strict';
const CACHE = 'kurbelschau-/*VERSION*/';
const FILES = ['./', './index.html', './manifest-de.webmanifest', './manifest-en.webmanifest',
  './icon-192.png', './icon-512.png', './icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('kurbelschau-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// A link's state is in its query: every link to the page is the one page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});

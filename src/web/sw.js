// The site's worker: on install it keeps every file of the folder in a cache of this build, and
// serves the page from there, so that the game starts and plays with no network after the
// first visit. offline.py writes the build's version and file list in place of the markers:
// any change of any file changes this script, which the browser then installs anew.
'use strict';

const version = '@SITE_VERSION@';
const files = ['@SITE_FILES@'];
// The scope is in the name, so that two copies of the site under one host keep their caches
// apart and each drops only its own old ones.
const prefix = 'rumona ' + self.registration.scope + ' ';
const cacheName = prefix + version;

// Each file checked with the host ('no-cache'), so that a new build never takes an old build's
// file from the browser's HTTP cache, while one the host confirms unchanged (the first visit's)
// is not downloaded again.
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName)
    .then(function (cache) {
      return cache.addAll(files.map(function (file) { return new Request(file, {cache: 'no-cache'}); }));
    })
    .then(function () { return self.skipWaiting(); }));
});

// The page open at the first visit is taken over at once, so that what it fetches later (the
// help) comes from the cache too. The slots are the page's localStorage, which no cache holds.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) { return name.startsWith(prefix) && name !== cacheName; })
        .map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The cache first, for the files of a build belong together; the network only for what the
// build does not hold. The folder's address is its index.html, whatever the query (?lang=).
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  event.respondWith(caches.open(cacheName)
    .then(function (cache) { return cache.match(url.href); })
    .then(function (hit) { return hit || fetch(request); }));
});

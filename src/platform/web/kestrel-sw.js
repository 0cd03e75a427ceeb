// The page's service worker: keeps the page, its code, the data set, the icons and the music
// of one build in a cache named by that build's hash, so that a second visit plays with no
// network. scripts/build-web.sh writes the build's hash and its files into the copy in dist/web;
// a new build is a new worker (its hash differs), which fetches the new files, takes over and
// drops the old build's cache. Anything else (a ?script= file) comes from the network.
const BUILD = '@KESTREL_BUILD@';
const FILES = [@KESTREL_FILES@];
const CACHE = 'kestrel-' + BUILD;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
                      .then(cache => cache.addAll(FILES.map(name => new Request(name, { cache: 'reload' }))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
                      .then(names => Promise.all(names.filter(name => name.startsWith('kestrel-') && name !== CACHE)
                                                     .map(name => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The build's own files from its cache (the page itself whatever its ?query), else the network.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  let path = url.pathname.substring(new URL(self.registration.scope).pathname.length);
  if (path === '') path = 'index.html';
  if (!FILES.includes(path)) return;
  event.respondWith(caches.open(CACHE)
                        .then(cache => cache.match(path))
                        .then(cached => cached || fetch(request)));
});

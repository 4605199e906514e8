// Twirl's offline copy. Each build has its own cache, named by its version
// (a digest of the page's files, written in by the build): installing a
// build fetches every file the page needs, so once the first visit has
// installed it, the game starts and plays with no network. A new build is
// found when the browser checks this script on a later visit; it installs
// beside the old one, takes over, and drops the old cache, and the visit
// after that runs it. A page never mixes two builds' files.
const version = '@TWIRL_BUILD_VERSION@';
const cacheName = `twirl-${version}`;
const files = [@TWIRL_PAGE_FILES@];

self.addEventListener('install', (event) => {
  // Checked with the server, so a new build never caches an old file, yet
  // what the page has just downloaded is not downloaded again (304).
  const fresh = files.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  const old = (name) => name.startsWith('twirl-') && name !== cacheName;
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // index.html?test=1 is index.html.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});

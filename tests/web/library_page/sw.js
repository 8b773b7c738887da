// Keeps the page for offline use: index.html is cached when the worker is installed, and every
// request is answered from the cache first. The worker takes the open page over at once.
self.addEventListener('install', (event) => {
    const cached = caches.open('page').then((cache) => cache.addAll(['index.html']));
    event.waitUntil(cached.then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (event) => {
    event.respondWith(caches.match(event.request).then((cached) => cached ?? fetch(event.request)));
});

// Keeps the page for offline use: index.html is cached when the worker is installed, and every
// request is answered from the cache first. The worker takes the open page over at once.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open('page').then((cache) => cache.addAll(['index.html'])).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (event) => {
    event.respondWith(caches.match(event.request).then((cached) => cached ?? fetch(event.request)));
});

// What the browser checks and the web benchmark share: a static file server on 127.0.0.1, Debian's
// Chromium started headless with software WebGL, a page opened with its errors collected, the Qt
// canvas waited for, looked at and acted on, downloads and offline reloads.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync, constants as zlib } from 'node:zlib';
import { chromium } from 'playwright-core';

const mimeTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.css': 'text/css; charset=utf-8',
    '.txt': 'text/plain; charset=utf-8',
};

// Chromium's flags besides headless, which launch adds: WebGL drawn in software by SwiftShader,
// as there is no GPU.
export const chromiumFlags = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'];

// Serves folder on 127.0.0.1 at a free port; with { gzip: true } it gzip-encodes (zlib's level 9)
// for a browser that accepts it. Returns the address, the bytes sent per path (sent) and close().
export async function serve(folder, { gzip = false } = {}) {
    const sent = new Map();
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        let path, file, body;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
            file = join(root, path.endsWith('/') ? path + 'index.html' : path);
            if (!file.startsWith(root + sep)) throw new Error('outside the folder');
            body = await readFile(file);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        const headers = {
            'Content-Type': mimeTypes[extname(file)] ?? 'application/octet-stream',
            'Cache-Control': 'no-store',
        };
        if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = gzipSync(body, { level: zlib.Z_BEST_COMPRESSION });
            headers['Content-Encoding'] = 'gzip';
        }
        headers['Content-Length'] = body.length;
        sent.set(path, (sent.get(path) ?? 0) + body.length);
        response.writeHead(200, headers).end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        sent,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

// Starts Debian's Chromium headless.
export function launch() {
    return chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
}

// A page in a fresh context (empty cache), options { locale, viewport, serviceWorkers }: the
// browser language ('en-US', 'ru-RU'), the window's size in CSS pixels, and 'block' to keep
// service workers off; returns the context, the page and the list of errors it collects as it
// runs.
export async function newPage(browser, options = {}) {
    const { locale = 'en-US', viewport = { width: 800, height: 600 }, serviceWorkers = 'allow' } =
        options;
    const context = await browser.newContext({ locale, viewport, serviceWorkers,
                                               acceptDownloads: true });
    const page = await context.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => {
        errors.push(`request failed: ${request.url()} (${request.failure()?.errorText})`);
    });
    page.on('response', (response) => {
        if (response.status() >= 400) errors.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    return { context, page, errors };
}

// newPage, then url opened in it.
export async function openPage(browser, url, options = {}) {
    const opened = await newPage(browser, options);
    await opened.page.goto(url);
    return opened;
}

// Throws with every error collected, if there is any.
export function expectNoErrors(errors) {
    if (errors.length > 0) throw new Error(`the page reported errors:\n  ${errors.join('\n  ')}`);
}

// The canvas's box on the page, in CSS pixels.
export async function canvasBox(page, selector = 'canvas') {
    const box = await page.locator(selector).first().boundingBox();
    if (!box) throw new Error(`no visible ${selector} on the page`);
    return box;
}

// A PNG screenshot of the canvas's region.
export async function screenshotCanvas(page, selector = 'canvas') {
    return page.screenshot({ clip: await canvasBox(page, selector) });
}

// A blank page of its own per browser, where the browser's decoder reads screenshots.
const decoders = new WeakMap();
function decoderPage(browser) {
    if (!decoders.has(browser)) {
        decoders.set(browser, browser.newContext().then((context) => context.newPage()));
    }
    return decoders.get(browser);
}

// Decodes a PNG into { width, height, data } (RGBA bytes) with the browser's own decoder.
export async function decodePng(browser, png) {
    const page = await decoderPage(browser);
    const { width, height, base64 } = await page.evaluate(async (pngBase64) => {
        const bytes = Uint8Array.from(atob(pngBase64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context2d = canvas.getContext('2d');
        context2d.drawImage(bitmap, 0, 0);
        const rgba = context2d.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let binary = '';
        for (let i = 0; i < rgba.length; i += 0x8000) {
            binary += String.fromCharCode(...rgba.subarray(i, i + 0x8000));
        }
        return { width: bitmap.width, height: bitmap.height, base64: btoa(binary) };
    }, png.toString('base64'));
    return { width, height, data: Buffer.from(base64, 'base64') };
}

// The rectangle of a whole image.
export const whole = (image) => ({ x: 0, y: 0, width: image.width, height: image.height });

// How many pixels of image, inside rect { x, y, width, height } (the whole image by default),
// differ from the first of them: 0 for a uniform picture.
export function pixelsUnlikeFirst(image, rect = whole(image)) {
    const at = (x, y) => image.data.readUInt32BE((y * image.width + x) * 4);
    const first = at(rect.x, rect.y);
    let count = 0;
    for (let y = rect.y; y < rect.y + rect.height; y++) {
        for (let x = rect.x; x < rect.x + rect.width; x++) if (at(x, y) !== first) count++;
    }
    return count;
}

// How many pixels inside rect differ between two images of the same size.
export function pixelsChanged(before, after, rect) {
    let count = 0;
    for (let y = rect.y; y < rect.y + rect.height; y++) {
        for (let x = rect.x; x < rect.x + rect.width; x++) {
            const i = (y * before.width + x) * 4;
            if (before.data.readUInt32BE(i) !== after.data.readUInt32BE(i)) count++;
        }
    }
    return count;
}

// Calls probe, 100 ms apart, until it returns something other than undefined, and returns that;
// throws "waited S s for WHAT" when it has not within the seconds.
export async function waitFor(what, seconds, probe) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
        const found = await probe();
        if (found !== undefined) return found;
        if (Date.now() > deadline) throw new Error(`waited ${seconds} s for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// Whether a canvas's picture is the same as the one before (the first never is).
function sameAs(previous, image) {
    return previous !== undefined && previous.width === image.width &&
        previous.height === image.height && pixelsChanged(previous, image, whole(image)) === 0;
}

// Waits until the canvas shows a picture that is not uniform and, unless settled is false (for a
// canvas that keeps moving, as Bounzel's), is the same in two screenshots in a row; fails early on
// a page error. Returns the decoded picture.
export async function waitForPainted(browser, page, errors, { seconds = 60, settled = true } = {}) {
    let previous;
    return waitFor('the canvas to be painted', seconds, async () => {
        expectNoErrors(errors);
        const image = await decodePng(browser, await screenshotCanvas(page));
        const steady = !settled || sameAs(previous, image);
        previous = image;
        return steady && pixelsUnlikeFirst(image) > 0 ? image : undefined;
    });
}

// Waits until the canvas's region rect differs from the picture before and, unless settled is
// false, the canvas is the same in two screenshots in a row; returns the new picture.
export async function waitForChange(browser, page, errors, before, rect, what,
                                    { seconds = 10, settled = true } = {}) {
    let previous = before;
    return waitFor(what, seconds, async () => {
        expectNoErrors(errors);
        const image = await decodePng(browser, await screenshotCanvas(page));
        const steady = !settled || sameAs(previous, image);
        previous = image;
        return steady && pixelsChanged(before, image, rect) > 0 ? image : undefined;
    });
}

// Clicks at canvas coordinates (CSS pixels from its top left corner).
export async function clickAt(page, x, y, selector = 'canvas') {
    const box = await canvasBox(page, selector);
    await page.mouse.click(box.x + x, box.y + y);
}

// Types text key by key: a US keyboard's characters through Playwright's keyboard, any other
// (Cyrillic, Greek) as a key event that carries it, since Playwright's keyboard would send those
// as text input alone, which a Qt canvas does not take.
export async function typeText(page, text) {
    const session = await page.context().newCDPSession(page);
    try {
        for (const character of text) {
            if (/^[\x20-\x7e]$/.test(character)) {
                await page.keyboard.type(character);
                continue;
            }
            const key = { key: character, text: character, unmodifiedText: character };
            await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
            await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
        }
    } finally {
        await session.detach();
    }
}

// Presses keys one after the other ('Enter', 'Control+A', ...).
export async function pressKeys(page, ...keys) {
    for (const key of keys) await page.keyboard.press(key);
}

// Runs action, which starts a download, and returns the file's suggested name and bytes.
export async function captureDownload(page, action, seconds = 30) {
    const [download] = await Promise.all([
        page.waitForEvent('download', { timeout: seconds * 1000 }),
        action(),
    ]);
    return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

// Takes the context off the network and reloads the page (only a service worker can answer).
export async function reloadOffline(context, page) {
    await context.setOffline(true);
    await page.reload();
}

// Makes every page of context note in window.firstPaintedFrame the time (ms after navigation
// started) of the first animation frame at which the first canvas matching selector holds a
// picture that is not uniform. Its WebGL context keeps its drawing buffer, so that the page can
// read the picture between frames.
export async function watchFirstFrame(context, selector = 'canvas') {
    await context.addInitScript((canvasSelector) => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, attributes) {
            if (/webgl/.test(type)) attributes = { ...attributes, preserveDrawingBuffer: true };
            return getContext.call(this, type, attributes);
        };
        const copy = document.createElement('canvas');
        function look() {
            const canvas = document.querySelector(canvasSelector);
            if (canvas && canvas.width > 0 && canvas.height > 0) {
                copy.width = canvas.width;
                copy.height = canvas.height;
                const context2d = copy.getContext('2d', { willReadFrequently: true });
                context2d.drawImage(canvas, 0, 0);
                const { data } = context2d.getImageData(0, 0, copy.width, copy.height);
                const pixels = new Uint32Array(data.buffer);
                if (pixels.some((pixel) => pixel !== pixels[0])) {
                    window.firstPaintedFrame = performance.now();
                    return;
                }
            }
            requestAnimationFrame(look);
        }
        requestAnimationFrame(look);
    }, selector);
}

// Waits for the time watchFirstFrame notes, failing early on a page error; returns it in ms.
export async function firstPaintedFrame(page, errors, seconds = 60) {
    return waitFor('the first painted frame', seconds, async () => {
        expectNoErrors(errors);
        return (await page.evaluate(() => window.firstPaintedFrame)) ?? undefined;
    });
}

// Runs a check: serves folder, starts Chromium, awaits check(browser, server), and ends both;
// prints "FAIL: ..." and exits with status 1 if the check threw, else prints passed.
export async function runCheck(folder, check, passed) {
    const server = await serve(folder);
    const browser = await launch();
    let failure;
    try {
        await check(browser, server);
    } catch (error) {
        failure = error;
    } finally {
        await browser.close();
        await server.close();
    }
    if (failure) {
        console.error(`FAIL: ${failure.message}`);
        process.exit(1);
    }
    console.log(passed);
}

// node tests/web/check_library.mjs: tests/web/browser.mjs on a page of its own
// (tests/web/library_page/, a 2D canvas and a service worker, no Qt): the canvas waited for, keys
// pressed and typed seen on it, a download's name and bytes, and the page reloaded from its
// service worker with the network off and the server gone. Exits 1 with what went wrong.
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import * as browserLib from './browser.mjs';

const folder = fileURLToPath(new URL('library_page/', import.meta.url));
const rightHalf = { x: 100, y: 0, width: 100, height: 100 };
const keyActions = [
    { what: 'a pressed key to repaint the canvas', act: (page) => browserLib.pressKeys(page, 'A') },
    { what: 'typed text to repaint the canvas', act: (page) => browserLib.typeText(page, 'αЖ') },
];

await browserLib.runCheck(folder, async (browser, server) => {
    const { context, page, errors } = await browserLib.openPage(browser, server.url + 'index.html');
    let picture = await browserLib.waitForPainted(browser, page, errors);
    for (const { what, act } of keyActions) {
        await act(page);
        picture = await browserLib.waitForChange(browser, page, errors, picture, rightHalf, what);
    }
    console.log('-- painted, and repainted by keys');

    const download = await browserLib.captureDownload(page, () => browserLib.clickAt(page, 50, 50));
    const expected = await readFile(folder + 'note.txt');
    if (download.name !== 'note.txt' || !download.bytes.equals(expected)) {
        const got = `${download.name} (${download.bytes.length} bytes)`;
        throw new Error(`downloaded ${got}, not note.txt as on disk`);
    }
    console.log('-- downloaded note.txt');

    await browserLib.waitFor('the service worker to control the page', 20, async () =>
        (await page.evaluate(() => navigator.serviceWorker.controller !== null)) || undefined);
    await server.close();
    await browserLib.reloadOffline(context, page);
    // Painted at all is enough here (the wait without settling, as for a moving canvas).
    await browserLib.waitForPainted(browser, page, errors, { settled: false });
    if (await page.evaluate(() => navigator.onLine)) {
        throw new Error('the page is online after reloadOffline');
    }
    browserLib.expectNoErrors(errors);
    console.log('-- reloaded offline from the service worker');
}, '-- the browser library works');

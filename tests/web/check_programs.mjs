// node tests/web/check_programs.mjs PAGE_DIR EXPECTED_DIR: Kelvora and Bounzel from the page
// folder (web/, built into build-web/page) in headless Chromium, used as a person uses them.
// EXPECTED_DIR holds the reports the Linux kelvora-solve --rtf wrote for the same triangles
// (tests/web/check_programs.sh makes them): ru-3-4-5.rtf, ru-2,5-3-4.rtf and en-2.5-3-4.rtf.
// Exits 1 with what went wrong.
import * as browserLib from './browser.mjs';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [folder, expectedFolder] = process.argv.slice(2);
if (!folder || !expectedFolder) {
    console.error('usage: node tests/web/check_programs.mjs PAGE_DIR EXPECTED_DIR');
    process.exit(2);
}

// Kelvora's window fills the canvas from its top left corner, its client area as on the
// desktop (tests/real/kelvora_lib.sh): the triangle picture, the method list's first line, the
// AB edit box, an empty place of the source-data page, the Справка menu and its only entry.
const picture = { x: 14, y: 60, width: 175, height: 170 };
const methodLine = { x: 392, y: 70, width: 200, height: 14 };
const abEdit = { x: 266, y: 66, width: 96, height: 22 };
const emptyPlace = [700, 500];
const helpMenu = [75, 8];
const aboutEntry = [140, 31];
// Tab order from the page tabs, where the focus starts: the three sides (a check box and its
// edit box each), the angle unit, the angles, the points, the method list, then Решить.
const tabsFromAngleUnitToSolve = 6 + 9 + 1 + 1;

const dark = (r, g, b) => r + g + b < 200;
const skyBlue = (r, g, b) => r === 166 && g === 202 && b === 240;
const red = (r, g, b) => r > 200 && g < 60 && b < 60;
const rejectedInk = (r, g, b) => r > 150 && g < 100 && b < 100;

// How many pixels of image inside rect the colour test accepts.
function countPixels(image, rect, accepts) {
    let count = 0;
    for (let y = rect.y; y < rect.y + rect.height; ++y) {
        for (let x = rect.x; x < rect.x + rect.width; ++x) {
            const i = 4 * (y * image.width + x);
            if (accepts(image.data[i], image.data[i + 1], image.data[i + 2]))
                ++count;
        }
    }
    return count;
}

// The smallest rectangle { left, top, right, bottom } holding every pixel the colour test
// accepts; null where there is none.
function boundingBox(image, accepts) {
    let box = null;
    for (let y = 0; y < image.height; ++y) {
        for (let x = 0; x < image.width; ++x) {
            const i = 4 * (y * image.width + x);
            if (!accepts(image.data[i], image.data[i + 1], image.data[i + 2]))
                continue;
            box = box || { left: x, top: y, right: x, bottom: y };
            box.left = Math.min(box.left, x);
            box.right = Math.max(box.right, x);
            box.top = Math.min(box.top, y);
            box.bottom = Math.max(box.bottom, y);
        }
    }
    return box;
}

async function shot(browser, page) {
    return browserLib.decodePng(browser, await browserLib.screenshotCanvas(page));
}

// Waits until the canvas's picture passes the test; returns it.
async function waitForPicture(browser, page, errors, what, test, seconds = 30) {
    return browserLib.waitFor(what, seconds, async () => {
        browserLib.expectNoErrors(errors);
        const image = await shot(browser, page);
        return test(image) ? image : undefined;
    });
}

// Opens Kelvora in a fresh context with that browser language, waits for its triangle, and
// gives the canvas the keyboard with a click where nothing takes it.
async function openKelvora(browser, url, locale) {
    const { context, page, errors } = await browserLib.openPage(browser, url + 'kelvora.html',
                                                                { locale });
    await showsKelvora(browser, page, errors);
    return { context, page, errors };
}

async function showsKelvora(browser, page, errors) {
    await browserLib.waitForPainted(browser, page, errors);
    await waitForPicture(browser, page, errors, "Kelvora's triangle picture",
                         (image) => countPixels(image, picture, dark) >= 400);
    await browserLib.clickAt(page, ...emptyPlace);
}

// From the keyboard alone, as on the desktop: ticks the three sides and types them, waits for
// the method they allow, and solves with Решить.
async function solveSides(browser, page, errors, sides) {
    await browserLib.pressKeys(page, 'Tab');
    for (const side of sides) {
        await browserLib.pressKeys(page, 'Space', 'Tab');
        await browserLib.typeText(page, side);
        await browserLib.pressKeys(page, 'Tab');
    }
    await waitForPicture(browser, page, errors, 'the method the three sides allow',
                         (image) => countPixels(image, methodLine, dark) >= 20);
    await browserLib.pressKeys(page, ...Array(tabsFromAngleUnitToSolve).fill('Tab'), 'Space');
}

// Ctrl+S, the name typed into the save dialog, Enter: the download's name and bytes.
async function saveReport(browser, page, errors, name) {
    const before = await shot(browser, page);
    await browserLib.pressKeys(page, 'Control+S');
    await browserLib.waitForChange(browser, page, errors, before, browserLib.whole(before),
                                   'the save dialog');
    return browserLib.captureDownload(page, async () => {
        await browserLib.typeText(page, name);
        await browserLib.pressKeys(page, 'Enter');
    });
}

function expectReport(download, name, expectedFile) {
    if (download.name !== name)
        throw new Error(`the download is named "${download.name}", not "${name}"`);
    const expected = readFileSync(join(expectedFolder, expectedFile));
    if (!expected.equals(download.bytes)) {
        throw new Error(`"${name}" (${download.bytes.length} bytes) differs from ` +
                        `${expectedFile} (${expected.length} bytes) as kelvora-solve wrote it`);
    }
}

// The triangles solved and saved, each in a fresh page: the sides as typed, the browser's
// language, the report kelvora-solve wrote for them.
const solves = [
    { locale: 'ru-RU', sides: ['3', '4', '5'], expected: 'ru-3-4-5.rtf', name: 'отчёт 3-4-5.rtf' },
    { locale: 'ru-RU', sides: ['2,5', '3', '4'], expected: 'ru-2,5-3-4.rtf', name: 'ru.rtf' },
    { locale: 'en-US', sides: ['2.5', '3', '4'], expected: 'en-2.5-3-4.rtf', name: 'en.rtf' },
];

async function checkSolves(browser, url) {
    for (const { locale, sides, expected, name } of solves) {
        const { context, page, errors } = await openKelvora(browser, url, locale);
        await solveSides(browser, page, errors, sides);
        expectReport(await saveReport(browser, page, errors, name), name, expected);
        browserLib.expectNoErrors(errors);
        console.log(`-- ${locale}: ${sides.join(', ')} solved; the download equals ${expected}`);
        await context.close();
    }
}

// A point in a Russian browser is refused: the warning box shows over the window, Enter closes
// it, and the AB box keeps its rejected ink.
async function checkRefusedNumber(browser, url) {
    const { context, page, errors } = await openKelvora(browser, url, 'ru-RU');
    const before = await shot(browser, page);
    await solveSides(browser, page, errors, ['2.5', '3', '4']);
    const warning = await browserLib.waitForChange(browser, page, errors, before,
                                                   { x: 250, y: 250, width: 400, height: 150 },
                                                   'the warning box');
    await browserLib.pressKeys(page, 'Enter');
    await browserLib.waitForChange(browser, page, errors, warning,
                                   { x: 250, y: 250, width: 400, height: 150 },
                                   'the warning box to close');
    await waitForPicture(browser, page, errors, "the AB box's rejected ink",
                         (image) => countPixels(image, abEdit, rejectedInk) >= 10);
    browserLib.expectNoErrors(errors);
    console.log('-- ru-RU: 2.5 refused with a warning, the box marked');
    await context.close();
}

// The About box opens from the Справка menu and closes with Enter, the window as it was.
async function checkAbout(browser, url) {
    const { context, page, errors } = await openKelvora(browser, url, 'ru-RU');
    const before = await shot(browser, page);
    await browserLib.clickAt(page, ...helpMenu);
    await browserLib.waitForChange(browser, page, errors, before, browserLib.whole(before),
                                   'the Справка menu');
    await browserLib.clickAt(page, ...aboutEntry);
    await waitForPicture(browser, page, errors, 'the About box',
                         (image) => browserLib.pixelsChanged(before, image,
                                                             browserLib.whole(image)) > 20000);
    await browserLib.pressKeys(page, 'Enter');
    await waitForPicture(browser, page, errors, 'the window as before the About box',
                         (image) => browserLib.pixelsChanged(before, image,
                                                             browserLib.whole(image)) === 0);
    browserLib.expectNoErrors(errors);
    console.log('-- the About box opened and closed');
    await context.close();
}

// What the browser says stops it from installing the page as an app, but that the check's own
// browser context is a private one (as every context of a headless browser driven so is).
async function installabilityErrors(context, page) {
    const session = await context.newCDPSession(page);
    const { installabilityErrors: found } = await session.send('Page.getInstallabilityErrors');
    return found.map((error) => error.errorId).filter((id) => id !== 'in-incognito');
}

// Opened once, the page can be installed as an app, and solves with the network gone: the
// service worker gives every file.
async function checkOffline(browser, url) {
    const { context, page, errors } = await openKelvora(browser, url, 'ru-RU');
    await browserLib.waitFor('the service worker to take the page', 30,
                             () => page.evaluate(() => navigator.serviceWorker.controller
                                                     ? true : undefined));
    const refusals = await installabilityErrors(context, page);
    if (refusals.length > 0)
        throw new Error(`the browser would not install the page: ${refusals.join(', ')}`);
    console.log('-- the browser can install the page as an app');
    await browserLib.reloadOffline(context, page);
    await showsKelvora(browser, page, errors);
    await solveSides(browser, page, errors, ['3', '4', '5']);
    expectReport(await saveReport(browser, page, errors, 'offline.rtf'), 'offline.rtf',
                 'ru-3-4-5.rtf');
    browserLib.expectNoErrors(errors);
    console.log('-- reloaded offline, solved and saved');
    await context.close();
}

// Bounzel's ball moves between screenshots and stays inside the sky-blue client area; the
// ticks the browser delivers per second are measured from how far it goes (2 pixels a tick
// along each axis, far from the edges in the time measured).
async function checkBounzel(browser, url) {
    const { context, page, errors } = await browserLib.openPage(browser, url + 'bounzel.html',
                                                                { locale: 'ru-RU' });
    await browserLib.waitForPainted(browser, page, errors, { settled: false });
    const sky = boundingBox(await shot(browser, page), skyBlue);
    if (!sky)
        throw new Error("Bounzel's sky-blue client area is not shown");
    let previous = null;
    let moves = 0;
    let fastest = 0;
    for (let i = 0; i < 12; ++i) {
        const time = Date.now();
        const ball = boundingBox(await shot(browser, page), red);
        if (!ball)
            throw new Error(`no red ball in screenshot ${i}`);
        if (ball.left < sky.left || ball.top < sky.top || ball.right > sky.right ||
            ball.bottom > sky.bottom) {
            throw new Error(`the ball (${JSON.stringify(ball)}) is outside the client area ` +
                            `(${JSON.stringify(sky)})`);
        }
        if (previous && (ball.left !== previous.ball.left || ball.top !== previous.ball.top)) {
            ++moves;
            const ticks = Math.abs(ball.left - previous.ball.left) / 2;
            fastest = Math.max(fastest, (1000 * ticks) / (time - previous.time));
        }
        previous = { ball, time };
    }
    if (moves < 10)
        throw new Error(`the ball moved between only ${moves} of 11 pairs of screenshots`);
    browserLib.expectNoErrors(errors);
    console.log(`-- Bounzel: the ball moved ${moves} times in 12 screenshots, always inside ` +
                `its window; about ${Math.round(fastest)} ticks a second`);
    await context.close();
}

await browserLib.runCheck(folder, async (browser, server) => {
    for (const check of [checkSolves, checkRefusedNumber, checkAbout, checkOffline,
                         checkBounzel]) {
        await check(browser, server.url);
    }
}, '-- Kelvora and Bounzel work in Chromium');

// node tests/web/check_minimal.mjs PAGE_DIR: the minimal window of bench/web/minimal/ in headless
// Chromium, with a Russian browser language. The page must load without an error and its canvas
// must be painted; typing must reach the line edit and the button must change the label, each seen
// as a change of the pixels of that widget's place. Exits 1 with what went wrong.
import * as browserLib from './browser.mjs';

const folder = process.argv[2];
if (!folder) {
    console.error('usage: node tests/web/check_minimal.mjs PAGE_DIR');
    process.exit(2);
}

// Where main.cpp places its widgets, in canvas pixels (the window fills the canvas).
const label = { x: 20, y: 20, width: 300, height: 40 };
const edit = { x: 20, y: 80, width: 300, height: 32 };
const button = { x: 20, y: 140, width: 140, height: 36 };
const centre = (rect) => [rect.x + rect.width / 2, rect.y + rect.height / 2];

// What is done on the painted window and where it must show; the edit has the focus at start.
const actions = [
    { what: 'typed Latin text to show in the line edit', region: edit,
      act: (page) => browserLib.typeText(page, 'Kelvora 3-4-5') },
    { what: 'typed Cyrillic and Greek text to show in the line edit', region: edit,
      act: (page) => browserLib.typeText(page, 'αβЖ') },
    { what: 'the button to change the label', region: label,
      act: (page) => browserLib.clickAt(page, ...centre(button)) },
];

await browserLib.runCheck(folder, async (browser, server) => {
    const locale = 'ru-RU';
    const url = server.url + 'index.html';
    const { page, errors } = await browserLib.openPage(browser, url, { locale });
    const language = await page.evaluate(() => navigator.language);
    if (language !== locale) {
        throw new Error(`the browser's language is ${language}, not ${locale}`);
    }
    let picture = await browserLib.waitForPainted(browser, page, errors);
    console.log(`-- painted: ${browserLib.pixelsUnlikeFirst(picture)} pixels unlike the first`);
    for (const { what, region, act } of actions) {
        await act(page);
        picture = await browserLib.waitForChange(browser, page, errors, picture, region, what);
        console.log(`-- seen: ${what}`);
    }
    browserLib.expectNoErrors(errors);
}, '-- the minimal page works in Chromium');

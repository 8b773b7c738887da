// node bench/web/web_size.mjs DIR:NAME[:PAGE]...: what each page folder costs in the browser, in
// one run (bench/web_size.sh tells more). For each page, DIR/index.html (or DIR/PAGE) loading
// NAME.js and NAME.wasm:
// the bytes of every file it loads as served (raw), after gzip -9 and after brotli -q 11, and in
// all as sent by a server that gzip-encodes (zlib's level 9, as web servers do); and the time
// from navigation to the first painted canvas frame, the median of five loads in fresh contexts,
// the pages taking turns. Each figure is also given as a ratio to the first page's.
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import * as browserLib from '../../tests/web/browser.mjs';

const loads = 5;

const pages = process.argv.slice(2).map((argument) => {
    const colon = argument.indexOf(':');
    if (colon <= 0) throw new Error(`not DIR:NAME: ${argument}`);
    // DIR:NAME opens DIR/index.html; DIR:NAME:PAGE opens DIR/PAGE (a folder of several programs
    // has a page of each).
    const [name, html = 'index.html'] = argument.slice(colon + 1).split(':');
    return { folder: argument.slice(0, colon), name, html };
});
if (pages.length === 0) {
    console.error('usage: node bench/web/web_size.mjs REFERENCE_DIR:NAME[:PAGE] [OTHER_DIR:NAME[:PAGE]...]');
    process.exit(2);
}

// Loads the page once from a server (gzip-encoding or not) until its canvas is painted (not
// waiting for it to settle: Bounzel's never does); returns the bytes the server sent per path.
async function bytesSent(browser, page, gzip) {
    const server = await browserLib.serve(page.folder, { gzip });
    try {
        const url = server.url + page.html;
        const { context, page: tab, errors } = await browserLib.openPage(browser, url,
                                                                         pageOptions);
        await browserLib.waitForPainted(browser, tab, errors, { settled: false });
        browserLib.expectNoErrors(errors);
        await context.close();
        return server.sent;
    } finally {
        await server.close();
    }
}

// The files the page loads with their sizes as served (files), and the bytes sent in all when the
// server gzip-encodes (served).
async function loadedFiles(browser, page) {
    const raw = await bytesSent(browser, page, false);
    const encoded = await bytesSent(browser, page, true);
    for (const program of [`/${page.name}.js`, `/${page.name}.wasm`]) {
        if (!raw.has(program)) throw new Error(`${page.folder}/${page.html} did not load ${program}`);
    }
    return {
        files: [...raw.keys()].sort().map((path) => ({ path, raw: raw.get(path) })),
        served: [...encoded.values()].reduce((sum, bytes) => sum + bytes, 0),
    };
}

// The size of a file's output from a compressor (brotli -q 11 takes half a minute for a Qt
// .wasm, so they run side by side).
async function compressedSize(command, file) {
    const [program, ...options] = command;
    const { stdout } = await promisify(execFile)(program, [...options, file],
        { encoding: 'buffer', maxBuffer: 1 << 30 });
    return stdout.length;
}

// One load in a fresh context: ms from navigation to the first painted canvas frame.
async function firstFrame(browser, server, html) {
    const { context, page, errors } = await browserLib.newPage(browser, pageOptions);
    try {
        await browserLib.watchFirstFrame(context);
        await page.goto(server.url + html);
        return await browserLib.firstPaintedFrame(page, errors);
    } finally {
        await context.close();
    }
}

// Service workers are kept off: a page's worker fetches the rest of its folder (the other
// program's files) in the background on the first visit, which is not the cost of the page's
// first frame.
const pageOptions = { serviceWorkers: 'block' };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const total = (files, key) => files.reduce((sum, file) => sum + file[key], 0);
const number = (value) => value.toLocaleString('en-US');
const ratio = (value, reference) => (value / reference).toFixed(3);

// The first painted frame of every page, loads times each, the pages taking turns so that a
// change in the machine's load falls on all alike.
async function firstFrames(browser) {
    const servers = await Promise.all(pages.map((page) => browserLib.serve(page.folder)));
    try {
        const times = pages.map(() => []);
        for (let round = 0; round < loads; round++) {
            for (const [i, server] of servers.entries()) {
                times[i].push(await firstFrame(browser, server, pages[i].html));
            }
        }
        return times;
    } finally {
        await Promise.all(servers.map((server) => server.close()));
    }
}

// Prints one page's files, sums and first frame, and its ratios to the reference's.
function report(page, reference) {
    const row = (path, raw, gzip, brotli) =>
        `  ${path.padEnd(24)} ${raw.padStart(12)} ${gzip.padStart(12)} ${brotli.padStart(12)}`;
    const sum = (key) => total(page.files, key);
    console.log(`${page.folder} (${page.name})${page === reference ? ', the reference' : ''}`);
    console.log(row('file', 'raw', 'gzip -9', 'brotli -q 11'));
    for (const file of page.files) {
        console.log(row(file.path, number(file.raw), number(file.gzip), number(file.brotli)));
    }
    console.log(row('all', number(sum('raw')), number(sum('gzip')), number(sum('brotli'))));
    console.log(`  sent gzip-encoded by the server (zlib level 9): ${number(page.served)} bytes` +
        ' in all');
    const frame = median(page.times);
    console.log(`  first painted frame: ${Math.round(frame)} ms (median of ${loads}: ` +
        `${page.times.map(Math.round).join(', ')})`);
    if (page === reference) return;
    const against = (key) => ratio(sum(key), total(reference.files, key));
    console.log(`  against the reference: raw ${against('raw')}, gzip ${against('gzip')}, ` +
        `brotli ${against('brotli')}, first frame ${ratio(frame, median(reference.times))}`);
}

const browser = await browserLib.launch();
try {
    for (const page of pages) Object.assign(page, await loadedFiles(browser, page));
    await Promise.all(pages.flatMap((page) => page.files.map(async (file) => {
        const path = join(page.folder, file.path);
        [file.gzip, file.brotli] = await Promise.all([
            compressedSize(['gzip', '-9', '-n', '-c'], path),
            compressedSize(['brotli', '-q', '11', '-c'], path),
        ]);
    })));
    const times = await firstFrames(browser);
    pages.forEach((page, i) => { page.times = times[i]; });
} finally {
    await browser.close();
}
for (const page of pages) report(page, pages[0]);

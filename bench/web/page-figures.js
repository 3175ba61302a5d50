// The web build's figures in Debian's headless Chromium (SwiftShader): what the first visit
// downloads (gzip), the time from opening the page to the first InGame frame on a first and on a
// second (cached) visit, and the frame times of a race at 540 x 960, measured with
// requestAnimationFrame in the page. Prints one JSON line.
// Usage: node bench/web/page-figures.js BUILD-WEB-FOLDER   (scripts/web/bench runs it)
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, openBrowser, openPhonePage } = require('../../tests/web/support');

const site = path.resolve(process.argv[2] || 'build-web');
const firstLoad = ['index.html', 'page.js', 'plimbo.js', 'plimbo.wasm', 'plimbo.data'];

function downloadBytes() {
  const sizes = {};
  let gzip = 0;
  for (const file of firstLoad) {
    const bytes = fs.readFileSync(path.join(site, file));
    sizes[file] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
    gzip += sizes[file].gzip;
  }
  return { files: sizes, totalGzipBytes: gzip };
}

async function secondsToInGame(browser, url) {
  const page = await openPhonePage(browser);
  const started = Date.now();
  await page.goto(url);
  await page.nextEvent((event) => event.event === 'scene_loaded' && event.scene === 'InGame', 60, 'InGame');
  const seconds = (Date.now() - started) / 1000;
  return { page, seconds };
}

async function raceFrames(page, seconds) {
  await page.nextEvent((event) => event.event === 'game_state' && event.state === 'Play', 60, 'the race');
  return page.evaluate((ms) => new Promise((resolve) => {
    const deltas = [];
    let previous = 0;
    const started = performance.now();
    function frame(now) {
      if (previous > 0) deltas.push(now - previous);
      previous = now;
      if (now - started < ms) requestAnimationFrame(frame);
      else resolve(deltas);
    }
    requestAnimationFrame(frame);
  }), seconds * 1000);
}

(async () => {
  const server = await serve(site, path.join(__dirname, '../../tests/web'));
  const url = `http://127.0.0.1:${server.address().port}/index.html?autoplay&stages=1&seed=5`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plimbo-web-bench-'));
  const figures = { download: downloadBytes() };
  try {
    let browser = await openBrowser(profile);
    const first = await secondsToInGame(browser, url);
    figures.firstVisitToInGameSeconds = first.seconds;
    const deltas = await raceFrames(first.page, 10);
    const total = deltas.reduce((a, b) => a + b, 0);
    figures.race = {
      size: await first.page.evaluate(() => [innerWidth, innerHeight]),
      framesPerSecond: deltas.length / (total / 1000),
      longestFrameMs: Math.max(...deltas),
      framesOver33Ms: deltas.filter((d) => d > 33.4).length,
      frames: deltas.length,
    };
    await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await browser.close();
    browser = await openBrowser(profile);
    const second = await secondsToInGame(browser, url);
    figures.secondVisitToInGameSeconds = second.seconds;
    await browser.close();
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(JSON.stringify(figures));
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});

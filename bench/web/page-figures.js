// The web build's figures in Debian's headless Chromium (SwiftShader): what the first visit
// downloads (gzip), the time from opening the page to the first InGame frame on a first and on a
// second (cached) visit, and the frame times of a race at 540 x 960, measured with
// requestAnimationFrame in the page, with the processor time each process type used per frame.
// Prints one JSON line.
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

// Processor seconds the browser's processes have used so far, by process type (browser, renderer,
// gpu-process, ...): what a frame costs, whatever else the machine runs meanwhile.
function processorSeconds(browser) {
  const ticks = 100;  // USER_HZ
  const processes = [];
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const type = (/--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8')) || [null, 'browser'])[1];
      processes.push({ pid: Number(pid), parent: Number(fields[1]), type, seconds: (Number(fields[11]) + Number(fields[12])) / ticks });
    } catch (error) {
      // A process that ended meanwhile.
    }
  }
  const ours = new Set([browser.process().pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const process of processes) {
      if (!ours.has(process.pid) && ours.has(process.parent)) {
        ours.add(process.pid);
        grew = true;
      }
    }
  }
  const used = {};
  for (const process of processes.filter((entry) => ours.has(entry.pid))) {
    used[process.type] = (used[process.type] || 0) + process.seconds;
  }
  return used;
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
    const before = processorSeconds(browser);
    const deltas = await raceFrames(first.page, 10);
    const after = processorSeconds(browser);
    const total = deltas.reduce((a, b) => a + b, 0);
    const perFrameMs = (type) => Number((((after[type] || 0) - (before[type] || 0)) * 1000 / deltas.length).toFixed(1));
    figures.race = {
      size: await first.page.evaluate(() => [innerWidth, innerHeight]),
      framesPerSecond: deltas.length / (total / 1000),
      longestFrameMs: Math.max(...deltas),
      framesOver33Ms: deltas.filter((d) => d > 33.4).length,
      frames: deltas.length,
      processorMsPerFrame: Object.fromEntries(Object.keys(after).map((type) => [type, perFrameMs(type)])),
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

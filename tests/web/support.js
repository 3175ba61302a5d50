// What the web test needs around the browser: a server for the built page on 127.0.0.1, Debian's
// Chromium started through puppeteer-core with a phone-sized touch screen, the game's JSON lines
// from the console, and a PNG reader for screenshots.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.txt': 'text/plain',
};

// Serves `site` and, for *.txt, the play scripts of `scripts`; nothing outside those folders.
function serve(site, scripts) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const base = path.basename(name);
    const file = name.endsWith('.txt') ? path.join(scripts, base) : path.join(site, path.normalize(name));
    if (!file.startsWith(site) && !file.startsWith(scripts)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Headless Chromium drawing WebGL2 with SwiftShader; no update checks, sync, reports or other
// traffic of its own. The sandbox cannot start as root, so only then is it left out.
function chromiumArguments() {
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps',
    '--disable-domain-reliability', '--disable-client-side-phishing-detection', '--disable-breakpad',
    '--no-first-run', '--no-default-browser-check', '--no-pings', '--metrics-recording-only',
    '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication,CertificateTransparencyComponentUpdater',
    '--autoplay-policy=no-user-gesture-required', '--mute-audio',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

async function openBrowser(profile) {
  return puppeteer.launch({
    executablePath: process.env.PLIMBO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: chromiumArguments(),
  });
}

// A page on a 540 x 960 phone screen with touch; every console line is kept, the game's JSON
// lines parsed.
async function openPhonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36',
  });
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    let event = null;
    if (text.startsWith('{')) {
      try {
        event = JSON.parse(text);
      } catch (error) {
        event = null;
      }
    }
    lines.push({ text, event });
    if (process.env.PLIMBO_WEB_TEST_VERBOSE) console.log(text);
    for (const waiter of [...waiters]) {
      if (event && waiter.match(event)) {
        waiters.splice(waiters.indexOf(waiter), 1);
        waiter.resolve(event);
      }
    }
  });
  page.on('pageerror', (error) => lines.push({ text: 'page error: ' + error.message, event: null }));
  // The next JSON line that `match` accepts (or one already seen), within `seconds`.
  page.nextEvent = (match, seconds, what) => {
    const seen = lines.find((line) => line.event && match(line.event) && !line.taken);
    if (seen) {
      seen.taken = true;
      return Promise.resolve(seen.event);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        const tail = lines.slice(-15).map((line) => line.text).join('\n');
        reject(new Error(`no ${what} within ${seconds} s; the page's last lines:\n${tail}`));
      }, seconds * 1000);
      waiters.push({ match: (event) => { const ok = match(event); if (ok) { clearTimeout(timer); lines[lines.length - 1].taken = true; } return ok; }, resolve });
    });
  };
  page.lines = lines;
  return page;
}

// Width, height and RGBA pixels of an 8-bit RGB or RGBA PNG (what the browser's screenshots are).
function readPng(bytes) {
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const colorType = bytes[25];
  const channels = colorType === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    if (type === 'IDAT') chunks.push(bytes.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? line[x - channels] : 0;
      const up = previous[x];
      const upLeft = x >= channels ? previous[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[x] = (line[x] + add) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) pixels[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
    }
    previous = line;
  }
  return { width, height, pixels };
}

module.exports = { serve, openBrowser, openPhonePage, readPng };

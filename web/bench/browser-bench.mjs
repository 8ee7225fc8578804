// Browser figures of the web build (a benchmark, not a test): the compressed download, the first frame
// and the main menu after navigation, and a match's frame work at 4x CPU throttling (about a phone).
//   node web/bench/browser-bench.mjs [SECONDS [THROTTLE]]
import { existsSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { SITE, start, state, until } from "../test/browser.mjs";

const seconds = Number(process.argv[2] || 60);
const throttle = Number(process.argv[3] || 4); // CPU slow-down of the match run
const kb = (n) => (n / 1024).toFixed(0) + " KiB";
let total = 0;
// What a first visit downloads, as the server sends it to Chromium (brotli where the build wrote it).
for (const name of ["index.html", "page.js", "finblade.js", "finblade.wasm", "finblade.data", "manifest.webmanifest", "icon.svg"]) {
  const raw = readFileSync(join(SITE, name));
  const gz = gzipSync(raw, { level: 9 }).length;
  const sent = existsSync(join(SITE, name + ".br")) ? statSync(join(SITE, name + ".br")).size : gz;
  total += sent;
  console.log(`${name.padEnd(22)} ${kb(raw.length).padStart(10)} ${kb(gz).padStart(10)} gzip ${kb(sent).padStart(10)} sent`);
}
console.log(`first visit, compressed: ${(total / 1048576).toFixed(2)} MiB (${total} bytes)`);

const session = await start();
const landscape = { width: 1170, height: 540, isMobile: true, hasTouch: true, isLandscape: true };
// Marks, from the page itself, the first game frame and the first frame with the main menu up.
const mark = () => {
  const look = () => {
    const s = window.finbladeState ? window.finbladeState() : {};
    if (s.frames > 0 && !window.firstFrameMs) window.firstFrameMs = performance.now();
    if (s.mainMenu && !window.menuMs) window.menuMs = performance.now();
    if (!window.menuMs) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};
const times = [];
for (let visit = 0; visit < 4; visit++) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(landscape);
  await page.evaluateOnNewDocument(mark);
  // A second visit shows the menu (a first one goes straight into the first match).
  await page.goto(session.url + "?args=--skip-intro");
  await until(page, "the first match", (s) => s.playing);
  await page.reload();
  await until(page, "the menu", (s) => s.mainMenu);
  const t = await page.evaluate(() => ({ first: window.firstFrameMs, menu: window.menuMs }));
  times.push(t);
  console.log(`visit ${visit + 1}: first frame ${t.first.toFixed(0)} ms after navigation, menu ${(t.menu - t.first).toFixed(0)} ms after it`);
  await context.close();
}

const context = await session.browser.createBrowserContext();
const page = await context.newPage();
await page.setViewport(landscape);
const cdp = await page.createCDPSession();
await page.goto(session.url + "?args=--skip-intro");
await until(page, "the first match", (s) => s.playing);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
// Each frame's work, read once per animation frame in the page (a frame not seen is not counted).
const work = await page.evaluate((ms) => new Promise((done) => {
  const seen = [];
  let last = -1;
  const end = performance.now() + ms;
  const look = () => {
    const s = window.finbladeState();
    if (s.frames !== last && s.frameMs.last > 0) seen.push(s.frameMs.last);
    last = s.frames;
    if (performance.now() < end) requestAnimationFrame(look);
    else done(seen);
  };
  requestAnimationFrame(look);
}), seconds * 1000);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
work.sort((a, b) => a - b);
const mean = work.reduce((a, b) => a + b, 0) / work.length;
const p99 = work[Math.min(work.length - 1, Math.floor(work.length * 0.99))];
console.log(`match at ${throttle}x CPU throttling, ${seconds} s: ${work.length} frames (${(work.length / seconds).toFixed(1)} fps); ` +
  `frame work mean ${mean.toFixed(2)} ms, p99 ${p99.toFixed(2)} ms, max ${work[work.length - 1].toFixed(2)} ms`);
await session.close();

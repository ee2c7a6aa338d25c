// SPDX-License-Identifier: MIT
// Plays the browser build in headless Chromium as a player would: the main screen is
// drawn and letterboxed, SHARE copies the link, MORE GAMES and RATE open new tabs, the
// shop is opened, CAMPAIGN and level 1 start a battle, a finger places a worker, a hidden
// page pauses the battle at once; then
// the page is reloaded and what was saved before is still there; a second tab does not
// start a second game on the same saves; the back key ends the game.
//   node browser-test.js BUNDLE OUT   BUNDLE: the page's folder (build/web);
//                                     OUT: where the screenshots go
// Chromium is found on PATH or named by SG_CHROMIUM; NODE_PATH names the folder where
// npm installed puppeteer-core (tests/web/package.json).
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launchChromium } = require("./chromium");

// The build's own settings (SG_STORE_URL and SG_MORE_GAMES_URL), as ./web leaves them.
const kStoreUrl = "https://shroomguard.example/store";
const kMoreGamesUrl = "https://shroomguard.example/games";
const kScreen = { width: 1280, height: 720 };  // the game's logical screen
const kViewport = { width: 1280, height: 800, hasTouch: true };  // taller than 16:9: bars above and below
const kStartSeconds = 90;  // a loaded machine compiles the WebAssembly slowly
const kStepSeconds = 20;

let checks = 0;
function check(condition, what) {
  if (!condition) throw new Error("FAILED: " + what);
  checks += 1;
  console.log("ok " + checks + ": " + what);
}

async function readState(page) {
  return page.evaluate(() => (window.shroomguardState ? window.shroomguardState() : null));
}

// Polls the game's state until `test` holds; fails with `what` after `seconds`.
async function waitForState(page, test, what, seconds = kStepSeconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const state = await readState(page);
    if (state && test(state)) return state;
    if (Date.now() > deadline) throw new Error("FAILED: " + what + " (state: " + JSON.stringify(state) + ")");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A point of the logical screen on the page: the canvas fills the page and the game
// letterboxes its screen inside, as the desktop window does.
async function toPage(page, [x, y]) {
  const box = await page.evaluate(() => {
    const rect = document.getElementById("canvas").getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
  });
  const scale = Math.min(box.width / kScreen.width, box.height / kScreen.height);
  return { x: box.left + (box.width - kScreen.width * scale) / 2 + x * scale,
           y: box.top + (box.height - kScreen.height * scale) / 2 + y * scale };
}

async function tap(page, point) {
  const at = await toPage(page, point);
  await page.mouse.click(at.x, at.y, { delay: 40 });
}

async function clickButton(page, name) {
  const state = await waitForState(page, (s) => s.buttons[name], "button " + name + " is shown");
  await tap(page, state.buttons[name]);
}

// What a screenshot shows: how many colours, and how much of it is lit, in all and in
// the bands where the letterbox bars should be.
async function describeScreenshot(page, png, barHeight) {
  return page.evaluate(async (base64, bar) => {
    const image = new Image();
    image.src = "data:image/png;base64," + base64;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    let lit = 0, litInBars = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      colours.add(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
      const row = Math.floor(i / 4 / image.width);
      if (r + g + b > 48) {
        lit += 1;
        if (row < bar || row >= image.height - bar) litInBars += 1;
      }
    }
    return { colours: colours.size, lit: lit / (pixels.length / 4), litInBars };
  }, png.toString("base64"), barHeight);
}

async function expectDrawn(page, file, what) {
  const png = await page.screenshot({ type: "png" });
  fs.writeFileSync(file, png);
  const barHeight = Math.floor((kViewport.height - kScreen.height * (kViewport.width / kScreen.width)) / 2);
  const shot = await describeScreenshot(page, png, barHeight);
  check(shot.colours >= 32 && shot.lit > 0.3, what + " is drawn (" + shot.colours + " colours, " +
        Math.round(shot.lit * 100) + " % lit; " + path.basename(file) + ")");
  check(shot.litInBars === 0, what + " is letterboxed: black bars of " + barHeight + " px above and below");
}

async function expectNewTab(browser, page, url, action, what) {
  const opened = browser.waitForTarget((target) => target.url().startsWith(url), { timeout: kStepSeconds * 1000 });
  await action();
  const target = await opened;
  check(true, what + " opens " + url + " in a new tab");
  const tab = await target.page();
  if (tab) await tab.close();
  await page.bringToFront();
}

async function run(bundle, out) {
  const server = await serve(bundle);
  const origin = "http://127.0.0.1:" + server.address().port;
  const chromium = await launchChromium(kViewport);
  const browser = chromium.browser;
  const problems = [];
  try {
    await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write",
                                                                        "clipboard-sanitized-write"]);
    const page = await browser.newPage();
    page.on("pageerror", (error) => problems.push(String(error)));
    page.on("console", (message) => {
      console.log("page " + message.type() + ": " + message.text());
      if (message.type() === "error") problems.push(message.text());
    });

    await page.goto(origin + "/", { waitUntil: "load" });
    const main = await waitForState(page, (s) => s.active.pnlMain && s.warType === "Pause",
                                    "the main screen comes up", kStartSeconds);
    const firstFrame = await page.evaluate(() => Module.firstFrameMs);
    check(typeof firstFrame === "number", "the first frame was shown " + Math.round(firstFrame) + " ms after the page was asked for");
    check(main.gameData.highestFinishedLevel === -1 && main.adsData.dicAds.length === 1,
          "a new profile starts with no progress and one launch counted");
    await new Promise((resolve) => setTimeout(resolve, 500));  // a few frames drawn
    await expectDrawn(page, path.join(out, "main.png"), "the main screen");

    await clickButton(page, "btShare");
    await waitForState(page, (s) => s.notice === "Link copied", "SHARE shows \"Link copied\"");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    check(copied === kStoreUrl, "SHARE puts the store's address on the clipboard (" + copied + ")");

    await expectNewTab(browser, page, kMoreGamesUrl, () => clickButton(page, "btMoreGames"), "MORE GAMES");
    await clickButton(page, "btStar");
    await expectNewTab(browser, page, kStoreUrl, () => clickButton(page, "btYesMessage"), "RATE");

    await clickButton(page, "btShops");
    const shop = await waitForState(page, (s) => s.active.pnlShops, "the shop opens");
    const shopCount = new Map(shop.adsData.dicAds).get("shop");
    check(shopCount === 1, "opening the shop is counted (\"shop\": " + shopCount + ")");
    await clickButton(page, "btHomeShops");
    await waitForState(page, (s) => s.active.pnlMain, "the main screen is back");

    await clickButton(page, "btCampaing");
    await waitForState(page, (s) => s.active.pnlLevels, "CAMPAIGN shows the levels");
    await clickButton(page, "level1");
    const battle = await waitForState(page, (s) => s.warType === "Campaing", "level 1 starts a battle");
    check(battle.activeLevel === 0 && battle.active.pnlGame, "level 1 is the battle on the battle screen");
    // A finger on the touch screen, as on a phone: the browser's touch events reach SDL.
    const cell = await toPage(page, battle.cells[1][8]);
    await page.touchscreen.tap(cell.x, cell.y);
    await waitForState(page, (s) => s.warriors.some((w) => w.kind === "Worker"), "a finger places a worker");
    await new Promise((resolve) => setTimeout(resolve, 300));  // time for a second placement, if the tap counted twice
    const settled = await readState(page);
    check(settled.warriors.length === 1 && settled.countMushroom < battle.countMushroom,
          "one tap places one worker and pays for it (" + battle.countMushroom + " -> " + settled.countMushroom +
          " mushrooms)");
    await expectDrawn(page, path.join(out, "battle.png"), "the battle");

    // The page hidden (another tab, a minimised browser) gets no more animation frames:
    // the battle must pause at that moment, not when the page comes back.
    const setHidden = (hidden) => page.evaluate((hidden) => {
      for (const name of ["hidden", "visibilityState"]) delete document[name];
      if (hidden) {
        Object.defineProperty(document, "hidden", { value: true, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      }
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    check(!settled.playClockHeld, "the battle's play clock runs");
    await setHidden(true);
    check((await readState(page)).playClockHeld, "a hidden page pauses the battle at once (the play clock is held)");
    await setHidden(false);
    await clickButton(page, "btResume");
    await waitForState(page, (s) => !s.playClockHeld, "RESUME goes on with the battle");

    await waitForState(page, (s) => !s.saving, "the saves reach the browser's storage");
    await page.reload({ waitUntil: "load" });
    const again = await waitForState(page, (s) => s.active.pnlMain, "the main screen comes up after the reload",
                                     kStartSeconds);
    const counters = new Map(again.adsData.dicAds);
    check(counters.get("shop") === shopCount, "the shop counted before the reload is still counted after it (\"shop\": " +
          counters.get("shop") + ")");
    check(again.warriors.length === 0 && again.warType === "Pause", "the battle left with the page");

    // A second tab shares the saves: its game does not start while this one runs.
    const second = await browser.newPage();
    await second.goto(origin + "/", { waitUntil: "load" });
    await second.waitForFunction(() => document.getElementById("status").textContent.includes("already open in another tab"),
                                 { timeout: kStartSeconds * 1000 });
    check(await second.evaluate(() => window.shroomguardState() === null),
          "a second tab does not start a second game on the same saves, and says why");
    await second.close();
    await page.bringToFront();

    // The back key on the main screen quits; a page cannot close itself, so it says so.
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !window.shroomguardState() &&
                               document.getElementById("status").textContent.startsWith("Shroomguard has ended"),
                               { timeout: kStepSeconds * 1000 });
    check(true, "the back key on the main screen ends the game, and the page offers to play again");
    check(problems.length === 0, "the page reported no error" + (problems.length ? ": " + problems.join("; ") : ""));
  } finally {
    await chromium.close();
    server.close();
  }
}

const [bundle, out] = process.argv.slice(2);
if (!bundle || !out) {
  console.error("usage: node browser-test.js BUNDLE OUT");
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
run(bundle, out).then(
  () => console.log(checks + " passed, 0 failed"),
  (error) => {
    console.error(error.stack || error);
    console.log(checks + " passed, 1 failed");
    process.exit(1);
  });

// SPDX-License-Identifier: MIT
// The browser build's time to its first frame in headless Chromium: each run loads the
// page in a new profile (nothing cached, no saves) and reads when the saves were in and
// when the first frame was shown, counted from the page's request.
//   NODE_PATH=build/web-test/node_modules node bench/web-first-frame.js build/web [RUNS]
"use strict";

const path = require("path");
const { serve, launchChromium } = require(path.join(__dirname, "..", "tests", "web", "chromium"));

async function measureOnce(origin) {
  const chromium = await launchChromium({ width: 1280, height: 720 });
  try {
    const page = await chromium.browser.newPage();
    await page.goto(origin + "/", { waitUntil: "load" });
    const deadline = Date.now() + 120000;
    for (;;) {
      const times = await page.evaluate(() => ({ gameStart: Module.gameStartMs, firstFrame: Module.firstFrameMs }));
      if (typeof times.firstFrame === "number") return times;
      if (Date.now() > deadline) throw new Error("no first frame in 120 s");
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  } finally {
    await chromium.close();
  }
}

async function main(bundle, runs) {
  const server = await serve(bundle);
  const origin = "http://127.0.0.1:" + server.address().port;
  const results = [];
  try {
    for (let run = 0; run < runs; ++run) results.push(await measureOnce(origin));
  } finally {
    server.close();
  }
  const summary = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
    return `mean ${mean.toFixed(0)} ms, median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)}, ` +
           `fastest ${sorted[0].toFixed(0)}, slowest ${sorted[sorted.length - 1].toFixed(0)}`;
  };
  console.log(`page request to the first frame (${runs} runs): ` + summary(results.map((r) => r.firstFrame)));
  console.log("of which, the saves in to the first frame (scene, sounds, first draw): " +
              summary(results.map((r) => r.firstFrame - r.gameStart)));
}

const [bundle, runs] = process.argv.slice(2);
if (!bundle) {
  console.error("usage: node bench/web-first-frame.js BUNDLE [RUNS]");
  process.exit(2);
}
main(bundle, Number(runs || 10)).catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});

// SPDX-License-Identifier: MIT
// Headless Chromium on a page served from this machine, for the browser test and the
// page's benchmark: a static server on the loopback address and the browser's launch.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

function findChromium() {
  if (process.env.SG_CHROMIUM) return process.env.SG_CHROMIUM;
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH (set SG_CHROMIUM to its path)");
}

// Serves `folder` on a free port of 127.0.0.1; resolves to the server (close() ends it).
function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                  ".data": "application/octet-stream" };
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = path.resolve(root, "." + (wanted.endsWith("/") ? wanted + "index.html" : wanted));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Starts Chromium headless in a new, empty profile; `close` ends it and removes the profile.
async function launchChromium(viewport) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "shroomguard-chromium-"));
  // The background services would knock at a closed network.
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--window-size=${viewport.width},${viewport.height}`,
                // Without a GPU, WebGL runs on Chromium's software renderer only when asked.
                "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  // `headless: false`: the flags above are the whole set, --headless among them.
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: false, args,
                                           userDataDir: profile, defaultViewport: viewport });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

module.exports = { serve, launchChromium };

#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs puppeteer-core from the lock file into build/web-test (again only when the lock
# changes), then plays build/web in headless Chromium; the screenshots stay in
# build/web-test/screenshots.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work="$root/build/web-test"
mkdir -p "$work"
if ! cmp -s "$here/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules/puppeteer-core" ]; then
  echo "==> installing puppeteer-core from tests/web/package-lock.json into build/web-test"
  cp "$here/package.json" "$here/package-lock.json" "$work/"
  (cd "$work" && npm ci --ignore-scripts --no-audit --no-fund)
fi
NODE_PATH="$work/node_modules" exec node "$here/browser-test.js" "$root/build/web" "$work/screenshots"

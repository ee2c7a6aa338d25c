# SPDX-License-Identifier: MIT
# The Debian packages the game needs to build, test and run; sourced by ./play, ./test
# and ./web. Each line: package, and why it is here.
SG_PACKAGES=(
  g++ cmake ninja-build pkg-config make   # compiler and build
  libsdl2-dev libsdl2-mixer-dev           # window, input, audio output and mixing
  libsdl2-ttf-dev libsdl2-image-dev       # text rendering, PNG screenshots
  fonts-dejavu-core                       # the font the game draws its text with
  libfontconfig-dev                       # finds that font at run time, wherever the system keeps it
  librsvg2-bin                            # rsvg-convert: the launcher icons' pictures drawn from the SVG at build
                                          #   time (a Debian tool, so the build draws no SVG of its own)
  desktop-file-utils appstream            # validators of the launcher entry and the metainfo (ctest)
  groff-base                              # formats the manual page, to check it (ctest)
  dpkg-dev file                           # dpkg-shlibdeps: the package's dependencies read from the binary
                                          #   (cpack finds the binaries to read with file)
  debootstrap                             # a clean Debian 12 root to install the package in (./test)
  libglm-dev                              # vectors, quaternions
  nlohmann-json3-dev                      # JSON of the command line (dumps, save tools)
  googletest libgtest-dev libgmock-dev    # unit tests
  libbenchmark-dev                        # benchmarks in bench/
  xvfb xauth                              # a virtual display, to test the window headless
  mono-mcs mono-runtime                   # a .NET runtime: checks the save files against a real reader
  libmono-system-runtime-serialization4.0-cil
  clang libclang-rt-14-dev                # libFuzzer for the save-file reader
)

# What ./web needs to build the page; SDL2 and its libraries for the browser are built
# from Debian's source packages (libsdl2, libsdl2-ttf, freetype, libsdl2-mixer,
# libsdl2-image), fetched by apt-get source.
SG_WEB_PACKAGES=(
  emscripten                              # the C++ compiler for the browser (WebAssembly)
  dpkg-dev                                # unpacks the source packages
  cmake ninja-build                       # the build of the libraries and the game
  fonts-dejavu-core libglm-dev nlohmann-json3-dev  # as on the desktop
  python3                                 # ./web --serve: a static server on localhost
)

# What the browser test adds (tests/web): Debian's browser, driven through its DevTools
# protocol by puppeteer-core from npm (tests/web/package.json).
SG_BROWSER_TEST_PACKAGES=(
  chromium                                # a real browser, run headless
)

# Installs the named packages that are missing, through sudo when not root; prints
# what it does.
sg_install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "==> all Debian packages are installed"
    return 0
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "==> installing from Debian: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

sg_install_packages() { sg_install_missing "${SG_PACKAGES[@]}"; }

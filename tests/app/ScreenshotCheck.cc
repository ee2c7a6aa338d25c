// SPDX-License-Identifier: MIT
// Runs the game under a virtual X display with --screenshot and checks the picture it
// writes: the logical screen's size, and not one flat colour. Exits 77 (skipped) when
// xvfb-run is not installed.
//
// A .cc file: the test binary globs *.cpp and links no SDL; this program reads the
// picture through the SDL backend.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/PngFile.h"

namespace {

// Starts the game as a child process under xvfb-run, waits for it to end, then reads the PNG it
// wrote and counts how often each pixel value occurs. Earlier output is deleted first, so a
// picture left by a previous run cannot pass for a new one. The exit code, the file, its size and
// its colours are checked in that order, and the first failure ends the program with 1.
constexpr int kSkipped = 77;
constexpr int kExpectedWidth = 1280;
constexpr int kExpectedHeight = 720;
// Of 1280 x 720 = 921600 pixels, at least 9216 must differ from the most common colour.
constexpr double kMinOffBackgroundShare = 0.01;  // of the pixels, away from the most common colour
constexpr std::size_t kMinColours = 16;

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string folders(path);
    std::size_t begin = 0;
    while (begin <= folders.size()) {
        // Without a further colon find returns npos, and the minimum turns that into the end of
        // the string, so the last folder is tried too.
        const std::size_t end = std::min(folders.find(':', begin), folders.size());
        const std::string candidate = folders.substr(begin, end - begin) + "/" + program;
        // Empty entries, as left by a doubled or trailing colon, are passed over.
        if (end > begin && access(candidate.c_str(), X_OK) == 0) return candidate;
        begin = end + 1;
    }
    return {};
}

// Returns the child's exit code, or -1 when it could not be started or waited for, or was ended by
// a signal. The first argument must be a path, since execv does not search PATH.
int RunAndWait(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit keeps the child from flushing output buffers it
        // inherited from the parent.
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "FAIL: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ScreenshotCheck GAME OUTPUT.png DATA_DIR\n");
        return 2;
    }
    const std::string game = argv[1], output = argv[2], dataDir = argv[3];
    const std::string xvfbRun = FindOnPath("xvfb-run");
    if (xvfbRun.empty()) {
        std::printf("SKIPPED: xvfb-run is not installed (apt-get install xvfb), so there is no display to open the window on\n");
        return kSkipped;
    }
    std::filesystem::remove(output);
    // Deletes the whole folder, so the caller must pass one that holds nothing to keep.
    std::filesystem::remove_all(dataDir);

    // The virtual screen is larger than the expected picture, so its size cannot pass for the
    // game's.
    const int code = RunAndWait({xvfbRun, "-a", "-s", "-screen 0 1600x900x24", game, "--screenshot", output,
                                 "--data-dir", dataDir});
    if (code != 0) return Fail("the game exited with " + std::to_string(code));

    sg::RgbaPicture image;
    std::string error;
    if (!sg::ReadPng(output, image, error)) return Fail(error);

    if (image.width != kExpectedWidth || image.height != kExpectedHeight)
        return Fail("the picture is " + std::to_string(image.width) + " x " + std::to_string(image.height) + ", not " +
                    std::to_string(kExpectedWidth) + " x " + std::to_string(kExpectedHeight));
    std::map<std::uint32_t, std::size_t> colours;
    for (const std::uint32_t pixel : image.pixels) ++colours[pixel];
    std::size_t mostCommon = 0;
    for (const auto& [colour, count] : colours) mostCommon = std::max(mostCommon, count);
    // The size check above has ruled out an empty picture, so the division below has a total above
    // zero.
    const double total = static_cast<double>(image.width) * image.height;
    const double offBackground = 1.0 - static_cast<double>(mostCommon) / total;
    std::printf("%d x %d, %zu colours, %.1f%% away from the most common colour\n", image.width, image.height,
                colours.size(), offBackground * 100.0);
    if (colours.size() < kMinColours || offBackground < kMinOffBackgroundShare) return Fail("the picture is blank");
    return 0;
}

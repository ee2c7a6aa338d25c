// SPDX-License-Identifier: MIT
// Entry point: reads the command line and runs the command it names.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/ReplayTool.h"
#include "app/ScriptRunner.h"
#include "platform/FileSystem.h"
#include "app/SaveTools.h"
#include "app/Sim.h"
#ifdef SG_HAVE_SDL
#include "app/PlayMode.h"
#endif

namespace {

// Turns the arguments into one parsed command and hands it to the function that carries it out,
// whose return value becomes the exit code. The script, save and report helpers first settle the
// data folder and print an error when they cannot. Code 2 marks a command line or data folder that
// cannot be used; 1 is returned here for a folder already in use or a build without a window.
int UsageError(const std::string& message) {
    std::cerr << "shroomguard: " << message << "\n" << sg::Usage();
    return 2;
}

// Save and report find their folder through PlayDataFolder; a script stops with a usage error when
// neither the option nor the environment names one.
int RunScript(const sg::CommandLine& command) {
    const std::optional<std::string> folder = sg::DataFolderFromOptions(command.dataDir);
    if (!folder) return UsageError("script needs --data-dir DIR (or SHROOMGUARD_DATA_DIR), so a player's saves are never touched");
    sg::FileSystem& files = sg::SystemFileSystem();
    std::string problem;
    // Kept in a local until the return, so the folder stays locked while the script runs.
    const sg::FolderLock lock = sg::OpenDataFolder(files, *folder, std::cerr, problem);
    if (!lock.IsHeld()) {
        std::cerr << "error: " << problem << "\n";
        return lock.GetOutcome() == sg::FolderLock::Outcome::InUse ? 1 : 2;
    }
    sg::ScriptOptions options;
    options.dataFolder = *folder;
    options.seed = command.seed;
    options.files = &files;
    return sg::RunScriptFile(command.file, options, std::cout, std::cerr);
}

int RunSave(const sg::CommandLine& command) {
    std::string problem;
    const std::optional<std::string> folder = sg::PlayDataFolder(command.dataDir, problem);
    if (!folder) {
        std::cerr << "error: no data folder: pass --data-dir DIR\n";
        return 2;
    }
    // main sends only SaveShow and SaveImport here, so whatever is not a show is an import; a
    // third kind would need its own test.
    if (command.kind == sg::CommandKind::SaveShow) return sg::RunSaveShow(*folder, std::cout, std::cerr);
    return sg::RunSaveImport(*folder, command.file, std::cout, std::cerr);
}

int RunReport(const sg::CommandLine& command) {
    std::string problem;
    const std::optional<std::string> folder = sg::PlayDataFolder(command.dataDir, problem);
    if (!folder) {
        std::cerr << "error: no data folder: pass --data-dir DIR\n";
        return 2;
    }
    return sg::RunReport(*folder, std::cout, std::cerr);
}

int RunPlayCommand(const sg::CommandLine& command) {
#ifdef SG_HAVE_SDL
    sg::PlayOptions options;
    // May stay empty: having no folder named is not an error here, as it is for a script.
    options.dataDir = sg::DataFolderFromOptions(command.dataDir);
    options.seed = command.seed;
    options.seedGiven = command.seedGiven;
    options.verbose = command.verbose;
    options.screenshot = command.screenshot;
    options.frames = command.frames;
    options.script = command.script;
    options.replay = command.replay;
    options.renderer = command.renderer.value_or(sg::RendererChoice::Automatic);
    return sg::RunPlay(options);
#else
    (void)command;
    std::cerr << "shroomguard: this build has no window (SDL2 was not found when it was built); "
                 "`shroomguard script FILE --data-dir DIR` runs the game headless\n";
    // Not the 2 of a usage error: the command was well formed, but this build cannot carry it out.
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const sg::ParseResult parsed = sg::ParseCommandLine(arguments);
    if (!parsed.command) return UsageError(parsed.error);
    // Refers into parsed, which therefore has to live until the command returns.
    const sg::CommandLine& command = *parsed.command;

    switch (command.kind) {
        case sg::CommandKind::Help:
            std::cout << "Shroomguard: a five-lane tower-defence game.\n" << sg::Usage();
            return 0;
        case sg::CommandKind::Version:
            std::cout << "shroomguard " << SG_VERSION << "\n";
            return 0;
        case sg::CommandKind::Script:
            return RunScript(command);
        case sg::CommandKind::SaveShow:
        case sg::CommandKind::SaveImport:
            return RunSave(command);
        case sg::CommandKind::Sim:
            return sg::RunSim(sg::SimOptionsFrom(command), std::cout, std::cerr);
        case sg::CommandKind::Replay:
            return sg::RunReplay(command.file, {.report = command.report, .printScript = command.printScript}, std::cout,
                                 std::cerr);
        case sg::CommandKind::Report:
            return RunReport(command);
        case sg::CommandKind::Play:
            return RunPlayCommand(command);
    }
    // Reached only by a kind with no case above; without it, main would fall off its end and
    // report success with 0.
    return 2;
}

/*
 * Plays a recording back and reports whether the run gave the same digests. Preparation reads the
 * files and lays out the recorded start, the player drives the game and collects an outcome, and
 * the finishing step prints it and chooses the exit code. Preparing and finishing know nothing of
 * the front end, so another one can share them. Preparation must succeed before the game is built,
 * because the asset roots, data directory and seed come from it.
 */
#include "app/ReplayCommand.h"

#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "app/ReplaySetup.h"
#include "app/SimulationProfile.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/replay/HeadlessReplayTarget.h"
#include "platform/replay/ReplayDigest.h"
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplayPlayer.h"

bool PrepareReplay(const CommonOptions& options, const ReplayOptions& replay, Platform::ReplayFile& file,
                   Platform::ReplayFile& expected, ReplaySetup& setup, SimulationProfile& profile) {
    std::string problem;
    // The expected file is read only when one is named, and both reads come before any folder is
    // made, so a bad file stops the replay early.
    if (!file.Read(replay.file, problem) ||
        (!replay.expect.empty() && !expected.Read(replay.expect, problem))) {
        Engine::Log::Error("replay: {}", problem);
        return false;
    }
    // The recording names its own overlay; the shipped assets come from the options.
    CommonOptions shipped = options;
    // Without this, an --assets option given now would mix with the overlay stored in the
    // recording.
    shipped.assets.clear();
    const std::vector<std::filesystem::path> roots = shipped.AssetRoots(problem);
    if (roots.empty()) {
        Engine::Log::Error("{}", problem);
        return false;
    }
    if (!setup.Prepare(file, options.dataDir, roots, profile, problem)) {
        Engine::Log::Error("replay: {}", problem);
        return false;
    }
    return true;
}

int FinishReplay(const ReplayOptions& replay, Platform::ReplayFile& file,
                 const Platform::ReplayOutcome& outcome) {
    std::cout << fmt::format("replay: {} frames, {:.2f} s of play\n", outcome.frames, outcome.seconds);
    std::cout << "digest: " << outcome.endDigest << "\n";
    // Only the divergence by second counts here; the end digest is printed above but not compared.
    if (replay.until >= 0 && !replay.update) {
        // A part of the play: its seconds are compared, its end is not the recording's end.
        if (!outcome.divergedAtFrame) return ReplayMatches;
        std::cout << fmt::format("replay: differs from second {:.0f} of play (frame {})\n",
                                 outcome.divergedAtSecond, *outcome.divergedAtFrame);
        return ReplayDiffers;
    }
    if (replay.update) {
        // The old digests are left out and all other events keep their order, so the input played
        // stays the same.
        std::vector<Platform::ReplayEvent> events;
        for (Platform::ReplayEvent& e : file.events)
            if (e.kind != Platform::ReplayEvent::Kind::Digest) events.push_back(e);
        // Each digest goes in front of the first event of its own frame or a later one. With
        // events at frames 10 and 30, a digest for frame 30 lands between them, and one for frame
        // 40 goes to the end. This relies on the events being in frame order.
        for (const auto& [frame, digest] : outcome.digests) {
            Platform::ReplayEvent e;
            e.frame = frame;
            e.kind = Platform::ReplayEvent::Kind::Digest;
            e.label = digest;
            // Before the frame's other events, where the recorder keeps it.
            auto at = std::find_if(events.begin(), events.end(),
                                   [&](const Platform::ReplayEvent& x) { return x.frame >= frame; });
            events.insert(at, std::move(e));
        }
        file.events = std::move(events);
        file.endDigest = outcome.endDigest;
        std::string problem;
        if (!file.Write(replay.file, problem)) {
            Engine::Log::Error("replay: {}", problem);
            return ReplayBadFile;
        }
        std::cout << "replay: the digests of " << replay.file << " are this run's now\n";
        return ReplayMatches;
    }
    if (outcome.Matches()) {
        std::cout << "replay: the outcome matches the recording\n";
        return ReplayMatches;
    }
    // Both messages may appear: a second that differed on the way, and what differs at the end.
    if (outcome.divergedAtFrame)
        std::cout << fmt::format("replay: differs from second {:.0f} of play (frame {})\n",
                                 outcome.divergedAtSecond, *outcome.divergedAtFrame);
    if (!outcome.endDifference.empty()) std::cout << "replay: at the end, " << outcome.endDifference << "\n";
    return ReplayDiffers;
}

int RunReplay(const CommonOptions& options, const ReplayOptions& replay) {
    if (!options.ApplyLogFile()) return ReplayBadFile;
    Platform::ReplayFile file, expected;
    // Declared outside the block below, so it outlives the game: its destructor deletes the
    // temporary folder that the game's assets and settings may lie in.
    ReplaySetup setup;
    SimulationProfile profile;
    if (!PrepareReplay(options, replay, file, expected, setup, profile)) return ReplayBadFile;
    Platform::HeadlessOptions ho;
    ho.assetRoots = setup.AssetRoots();
    ho.dataDirectory = setup.DataDirectory();
    ho.seed = file.seed;
    int result = ReplayMatches;
    {
        Platform::HeadlessFrontEnd game(ho);
        profile.ApplyTo(game.Device());
        // Another build is no reason to refuse; the warning only explains a possible difference.
        if (file.build != Engine::Application::Version())
            Engine::Log::Warning("replay: recorded by build {} (this is {}); it plays, and may differ",
                                 file.build, Engine::Application::Version());
        if (!game.Start(file.scene)) return ReplayBadFile;
        Platform::HeadlessReplayTarget target(game);
        Platform::ReplayPlayer player(file, target);
        // The digests of the other file are handed over before Play, which does the comparing as
        // it runs.
        if (!replay.expect.empty()) player.Expect(expected.Digests(), expected.endDigest);
        const Platform::ReplayOutcome outcome = player.Play(replay.until);
        result = FinishReplay(replay, file, outcome);
        game.GetRuntime().Quit();
    }
    return result;
}

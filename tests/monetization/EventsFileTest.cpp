// The events file the stand-ins append to: whole lines only, even when the disk runs out of room in
// the middle of a record; a bounded size; and readers that ignore a line a crash cut off.

#include <csignal>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/sdk/core/EventsFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace Testing {
namespace {

using Platform::Sdk::EventsFile;
namespace fs = std::filesystem;

nlohmann::ordered_json Record(int n) {
    return {{"sdk", "Firebase"},
            {"call", "logEvent"},
            {"name", "GameData"},
            {"n", n},
            {"pad", std::string(40, 'x')}};
}

// Every line of the file parses as a record; the file ends with a line end.
void ExpectWholeLines(const fs::path& file, const std::string& what) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(bytes.empty() || bytes.back() == '\n') << what << ": ends in the middle of a line";
    for (const std::string& line : EventsFile::ReadLines(file))
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << what << ": " << line;
}

TEST(EventsFile, ADiskThatRunsOutOfRoomMidRecordLeavesOnlyWholeLines) {
    TempDirectory dir;
    const fs::path file = dir.Path() / EventsFile::FileName;
    // A child process whose files may grow to 500 bytes: the record that crosses it is written in part.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{500, 500};
        setrlimit(RLIMIT_FSIZE, &limit);
        EventsFile events;
        for (int n = 0; n < 20; ++n)
            events.AppendTo(file, Record(n));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no crash";
    ExpectWholeLines(file, "cut at 500 bytes");
    const auto lines = EventsFile::ReadLines(file);
    EXPECT_GT(lines.size(), 2u) << "the records that fitted are there";
    EXPECT_LT(lines.size(), 20u);
    EXPECT_LE(fs::file_size(file), 500u);
}

TEST(EventsFile, ARefusedWriteIsDroppedAndSaidOnceUntilWritingWorksAgain) {
    TempDirectory dir;
    fs::create_symlink("/dev/full", dir.Path() / "full.jsonl");
    LogCapture log;
    EventsFile events;
    for (int n = 0; n < 5; ++n)
        events.AppendTo(dir.Path() / "full.jsonl", Record(n));
    EXPECT_EQ(log.Errors().size(), 1u) << "said once";
    events.AppendTo(dir.Path() / "ok.jsonl", Record(5));
    events.AppendTo(dir.Path() / "full.jsonl", Record(6));
    EXPECT_EQ(log.Errors().size(), 2u) << "said again after writing worked in between";
}

TEST(EventsFile, TheFileIsBoundedToItsSizeAndOneOlderFile) {
    TempDirectory dir;
    const fs::path file = dir.Path() / EventsFile::FileName;
    fs::path older = file;
    older += ".1";
    EventsFile events;
    events.SetRotateBytes(1000);
    for (int n = 0; n < 100; ++n)
        events.AppendTo(file, Record(n));
    EXPECT_LE(fs::file_size(file), 1000u);
    EXPECT_LE(fs::file_size(older), 1000u);
    ExpectWholeLines(file, "the current file");
    ExpectWholeLines(older, "the older file");
    const auto lines = EventsFile::ReadLines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(nlohmann::json::parse(lines.back())["n"], 99) << "the newest record is in the current file";
}

TEST(EventsFile, AReaderIgnoresALineACrashCutOff) {
    TempDirectory dir;
    const fs::path file = dir.Path() / "cut.jsonl";
    std::ofstream(file, std::ios::binary) << "{\"n\": 1}\n{\"n\": 2}\n{\"n\": ";
    EXPECT_EQ(EventsFile::ReadLines(file), (std::vector<std::string>{"{\"n\": 1}", "{\"n\": 2}"}));
}

}  // namespace
}  // namespace Testing

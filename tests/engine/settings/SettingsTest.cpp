/*
 * Exercises the settings store against real files: typed values going out and back, unreadable
 * content, killed writers, leftover temporary files, failed writes and the choice of directory.
 * Most tests fill a store, write it, then open a second Settings on the same directory, because
 * only a new instance shows what is on disk. Save hands changes to a background writer and
 * returns, while Flush reports whether the write worked, so tests that look at the file call Flush
 * or close the store first. Snapshot turns a store into plain text so that whole states can be
 * compared at once.
 */
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <variant>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/Settings.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A fresh directory under the system temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // The process id keeps test processes running at the same time apart, and the counter does
        // so for directories within one process.
        path_ = fs::temp_directory_path() / fmt::format("settings-test-{}-{}", ::getpid(), ++counter);
        // An earlier process with the same id may have died without cleaning up, and its files
        // would spoil the test.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload does not throw on a failed removal, as an exception leaving a
        // destructor would end the program.
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Collects log lines for as long as it lives. It must exist before the store whose messages are
// wanted, since loading already logs.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so the object must stay in place until the
        // destructor has removed the sink. The line arrives as a view and is stored as a string of
        // its own.
        id_ =
            Log::AddSink([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); });
    }
    ~LogCapture() { Log::RemoveSink(id_); }
    // Whether some line of this level contains every one of the parts.
    bool Has(LogLevel level, std::initializer_list<std::string> parts) const {
        for (const auto& [lineLevel, line] : lines_) {
            if (lineLevel != level) continue;
            // All parts must occur in the same line, in any order; parts spread over two lines do
            // not count.
            bool all = true;
            for (const std::string& part : parts)
                all = all && line.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

private:
    int id_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

using Value = std::variant<int, float, std::string>;

// A variant holds one alternative, so exactly one of the three setters runs and the key gets the
// type the value was written with.
void Store(Settings& settings, const std::string& key, const Value& value) {
    if (auto* i = std::get_if<int>(&value)) settings.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) settings.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) settings.SetString(key, *s);
}

// Every key with its type and value, floats by their bits so that NaN compares equal to itself.
std::map<std::string, std::string> Snapshot(const Settings& settings) {
    std::map<std::string, std::string> snapshot;
    for (const std::string& key : settings.Keys()) {
        std::string value;
        // The type goes into the text, so the int 5 and the string "5" give different snapshots,
        // "int 5" and "string 5".
        switch (*settings.KindOf(key)) {
            case SettingKind::Int:
                value = fmt::format("int {}", settings.GetInt(key));
                break;
            case SettingKind::Float:
                // Bits also tell apart floats that compare equal: 0.0f gives 0x0 and -0.0f gives
                // 0x80000000.
                value = fmt::format("float {:#x}", std::bit_cast<std::uint32_t>(settings.GetFloat(key)));
                break;
            case SettingKind::String:
                value = "string " + settings.GetString(key);
                break;
        }
        snapshot[key] = value;
    }
    return snapshot;
}

std::map<std::string, std::string> Snapshot(const std::vector<std::pair<std::string, Value>>& values) {
    // The expected values pass through an in-memory store, so both sides of a comparison are
    // formatted by the same code and list order does not matter.
    Settings settings;
    for (const auto& [key, value] : values)
        Store(settings, key, value);
    return Snapshot(settings);
}

std::string ReadBytes(const fs::path& path) {
    // Binary mode keeps the bytes as they are, which the comparisons with damaged files rely on. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    // The stream is a temporary, so the file is closed and its content written out by the end of
    // this statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lists the temporary files that writes create next to settings.json; the directory itself must
// exist or the iterator throws.
std::vector<fs::path> TempFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("settings.json.tmp-")) found.push_back(entry.path());
    return found;
}

TEST(SettingsTest, TypedValuesSurviveASecondInstance) {
    const std::vector<std::pair<std::string, Value>> values = {
        {"coins", 42},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
        {"one", 1.0f},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        // Its shortest decimal form reads back as a neighbouring float when it goes through a double.
        {"tricky", 7.038531e-26f},
        {"largest", std::numeric_limits<float>::max()},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"infinite", -std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
        {"five", std::string("5")},
        {"text", std::string("a \"quoted\"\n\ttext \xC3\xA9 \\ end")},
        {"", std::string()},
    };
    TempDir temp;
    // Neither level exists yet, so the store has to create the whole path.
    fs::path dir = temp.Path() / "nested" / "store";
    {
        // The block closes the store before the reload. Save only hands the values over, so they
        // must be on disk once the store is gone.
        Settings settings(dir);
        for (const auto& [key, value] : values)
            Store(settings, key, value);
        ASSERT_TRUE(settings.Save());
    }
    Settings reloaded(dir);
    EXPECT_EQ(Snapshot(reloaded), Snapshot(values));
    // 1.0f has no fraction and "5" looks like a number, so the type has to come from the file and
    // not from the look of the value.
    EXPECT_EQ(reloaded.KindOf("one"), SettingKind::Float);
    EXPECT_EQ(reloaded.KindOf("five"), SettingKind::String);
    // Filling the store from the file must not count as a change.
    EXPECT_FALSE(reloaded.HasUnsavedChanges());
}

TEST(SettingsTest, GetOfAnotherTypeReturnsTheDefault) {
    const std::vector<Value> stored = {5, 2.5f, std::string("5")};
    for (const Value& value : stored) {
        // The index follows the order in Value: 0 is int, 1 is float, 2 is string. For 2.5f the
        // index is 1, so only GetFloat returns the stored value and no getter converts.
        SCOPED_TRACE(value.index());
        Settings settings;
        Store(settings, "key", value);
        EXPECT_EQ(settings.GetInt("key", -1), value.index() == 0 ? 5 : -1);
        EXPECT_EQ(settings.GetFloat("key", -1.0f), value.index() == 1 ? 2.5f : -1.0f);
        EXPECT_EQ(settings.GetString("key", "def"), value.index() == 2 ? "5" : "def");
        EXPECT_EQ(settings.GetInt("missing", -1), -1);
    }

    // Setting another type replaces the value and its type.
    Settings settings;
    settings.SetString("key", "text");
    settings.SetInt("key", 3);
    EXPECT_EQ(settings.KindOf("key"), SettingKind::Int);
    EXPECT_EQ(settings.GetString("key", "def"), "def");
    EXPECT_EQ(settings.GetInt("key"), 3);
    // The key is listed once, so the second Set replaced the entry and did not add another beside
    // it.
    EXPECT_EQ(settings.Keys(), std::vector<std::string>{"key"});

    // The in-memory store never writes.
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(settings.WriteCount(), 0);
    EXPECT_TRUE(settings.FilePath().empty());
}

TEST(SettingsTest, EntriesThatCannotBeReadAreKeptAndWrittenBackWithACopyOfTheFile) {
    // Each entry is valid JSON but no usable setting. 3000000000 is above the largest int,
    // 2147483647, and 1e39 is above the largest float, about 3.4e38.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"bare", "5"},
        {"no value", R"({"type": "int"})"},
        {"no type", R"({"value": 1})"},
        {"unknown type", R"({"type": "bool", "value": true})"},
        {"int as text", R"({"type": "int", "value": "7"})"},
        {"fractional int", R"({"type": "int", "value": 1.5})"},
        {"int too large", R"({"type": "int", "value": 3000000000})"},
        {"float too large", R"({"type": "float", "value": 1e39})"},
        {"float as words", R"({"type": "float", "value": "seven"})"},
        {"string as number", R"({"type": "string", "value": 5})"},
        {"Level", R"("7")"},
    };
    // The value 2 for "volume" is written without a fraction and must still load as the float 2.0.
    std::string file = R"({"coins": {"type": "int", "value": 12},
        "volume": {"type": "float", "value": 2},
        "name": {"type": "string", "value": "Chef"})";
    // The entries are joined into one valid object, so the file parses as a whole and the failures
    // stay with single entries.
    for (const auto& [key, entry] : bad)
        file += fmt::format(",\n\"{}\": {}", key, entry);
    file += "}";

    TempDir temp;
    WriteBytes(temp.Path() / "settings.json", file);
    LogCapture log;
    {
        Settings settings(temp.Path());
        // Snapshot goes through Keys(), so this also requires that unreadable entries are not
        // listed there, although HasKey finds them.
        EXPECT_EQ(Snapshot(settings),
                  Snapshot({{"coins", 12}, {"volume", 2.0f}, {"name", std::string("Chef")}}));
        for (const auto& [key, entry] : bad) {
            EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"" + key + "\""})) << key;
            EXPECT_TRUE(settings.HasKey(key)) << key << ": the entry is still there";
        }
        EXPECT_EQ(settings.GetInt("Level", 1), 1) << "a read gets the default";
        EXPECT_TRUE(log.Has(LogLevel::Warning, {"\"Level\"", "cannot be read", "default"}));

        // Two separate writes follow, so a store that copied the file on every write would leave a
        // second copy.
        settings.SetInt("coins", 13);
        ASSERT_TRUE(settings.Flush());
        settings.SetInt("coins", 14);
        ASSERT_TRUE(settings.Flush());
    }
    // The rewritten file holds every unreadable entry as it was; one copy of the original is kept.
    const nlohmann::json written = nlohmann::json::parse(ReadBytes(temp.Path() / "settings.json"));
    // Comparing parsed JSON allows the rewritten file to differ in spacing and key order while
    // each value stays the same.
    for (const auto& [key, entry] : bad)
        EXPECT_EQ(written.at(key), nlohmann::json::parse(entry)) << key;
    EXPECT_EQ(written.at("coins").at("value"), 14);
    EXPECT_EQ(ReadBytes(temp.Path() / "settings.json.damaged-1"), file) << "the file as it was";
    EXPECT_FALSE(fs::exists(temp.Path() / "settings.json.damaged-2")) << "one copy";
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"settings.json.damaged-1"})) << "the copy is reported";

    // Setting such a key replaces its entry.
    Settings again(temp.Path());
    again.SetInt("Level", 7);
    ASSERT_TRUE(again.Flush());
    // This reads through a new instance, so the replaced entry must have reached the file as a
    // proper int.
    EXPECT_EQ(Settings(temp.Path()).GetInt("Level"), 7);
}

TEST(SettingsTest, DamagedFileIsMovedAsideWithItsBytes) {
    // Here the file as a whole cannot be used, unlike a file with single bad entries, so the store
    // starts out with no keys.
    struct Case {
        std::string content;
        int earlierDamaged;  // settings.json.damaged-1 .. -N exist already
    };
    // The cases include JSON cut off in the middle, valid JSON whose top level is no object, and a
    // string with bytes that are not valid UTF-8.
    const std::vector<Case> cases = {
        {"{\"coins\": {\"type\": \"int\", \"value\": 1", 0},
        {"[1, 2]", 0},
        {"\"just text\"", 2},
        {"", 0},
        {"{\"name\": {\"type\": \"string\", \"value\": \"\xFF\xFE\"}}", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        TempDir temp;
        fs::path file = temp.Path() / "settings.json";
        WriteBytes(file, c.content);
        for (int n = 1; n <= c.earlierDamaged; ++n)
            WriteBytes(temp.Path() / fmt::format("settings.json.damaged-{}", n), "earlier");
        // The first free number is used: with damaged-1 and damaged-2 present the file must become
        // damaged-3.
        fs::path aside = temp.Path() / fmt::format("settings.json.damaged-{}", c.earlierDamaged + 1);

        LogCapture log;
        Settings settings(temp.Path());

        EXPECT_TRUE(settings.Keys().empty());
        // The file is moved and not copied, so nothing is left under its own name until the next
        // write.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadBytes(aside), c.content);
        // Files set aside earlier must not be overwritten.
        for (int n = 1; n <= c.earlierDamaged; ++n)
            EXPECT_EQ(ReadBytes(temp.Path() / fmt::format("settings.json.damaged-{}", n)), "earlier");
        EXPECT_TRUE(log.Has(LogLevel::Error, {file.string(), aside.string()}));

        // The store works normally afterwards.
        settings.SetInt("coins", 3);
        ASSERT_TRUE(settings.Flush());
        EXPECT_EQ(Settings(temp.Path()).GetInt("coins"), 3);
    }
}

// A child process saves with a fault point set and dies there; the file must then hold exactly one of
// the two states, and the next load must clean up.
TEST(SettingsTest, SaveKilledAtAnyStepLeavesACompleteFile) {
    struct Case {
        FaultPoint point;
        bool expectNew;
    };
    // The rename is the step that gives the new content the real file name. A process that dies
    // before it leaves the old state, and one that dies after it leaves the new state.
    const std::vector<Case> cases = {
        {FaultPoint::AfterWrite, false},
        {FaultPoint::AfterSync, false},
        {FaultPoint::AfterRename, true},
    };
    const std::vector<std::pair<std::string, Value>> oldState = {
        {"coins", 10}, {"volume", 0.5f}, {"removed", std::string("soon gone")}};
    const std::vector<std::pair<std::string, Value>> newState = {
        {"coins", 99}, {"volume", 0.5f}, {"added", std::string(5000, 'x')}};

    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.point));
        TempDir temp;
        {
            // The store is closed before the fork, so the old state is on disk and the parent has
            // no store open while the child writes.
            Settings settings(temp.Path());
            for (const auto& [key, value] : oldState)
                Store(settings, key, value);
            ASSERT_TRUE(settings.Save());
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // fork copies only the calling thread, so the child needs a store opened on its own
            // side. The three changes below must turn oldState into newState.
            Settings settings(temp.Path());
            settings.SetInt("coins", 99);
            settings.SetString("added", std::string(5000, 'x'));
            settings.DeleteKey("removed");
            // Set in the child only, so the parent's own stores go on working.
            AtomicFile::SetFaultPoint(c.point);
            settings.Flush();  // the writer's thread stops the process at the fault point
            // _exit runs no destructors; a normal return would let the child's copy of TempDir
            // delete the directory the parent is about to inspect.
            _exit(1);          // not reached when the fault point works
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // The special exit code proves that the child died at the fault point; exit code 1 would
        // mean that Flush returned.
        ASSERT_EQ(WEXITSTATUS(status), AtomicFile::FaultExitCode);
        // Checked before any store is opened, because opening removes leftovers. Before the rename
        // the temporary file is still there, and after it that file has become settings.json.
        EXPECT_EQ(TempFiles(temp.Path()).size(), c.expectNew ? 0u : 1u);

        Settings reloaded(temp.Path());
        EXPECT_EQ(Snapshot(reloaded), Snapshot(c.expectNew ? newState : oldState));
        EXPECT_TRUE(TempFiles(temp.Path()).empty());
        EXPECT_FALSE(fs::exists(temp.Path() / "settings.json.damaged-1"));
    }
}

// A child saves as a running game does (a new value every few milliseconds; Save returns at once, the
// writer coalesces) and is killed at a moment it cannot know. Every save that returned more than 200 ms
// before the kill is on disk, and the file is whole.
TEST(SettingsTest, ASaveThatReturnedWellBeforeAKillSurvivesIt) {
    using Clock = std::chrono::steady_clock;
    // Sent through the pipe as raw bytes, which works because both ends are the same program after
    // a fork.
    struct Report {
        int value;
        Clock::rep at;  // the monotonic clock is one for every process
    };
    // The long value makes every write larger, and a file cut short would show in it.
    const std::string padding(20000, 'p');
    for (int killAfterMs : {250, 330, 410}) {
        SCOPED_TRACE(killAfterMs);
        TempDir temp;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Settings settings(temp.Path());
            settings.SetString("padding", padding);
            for (int i = 1;; ++i) {
                settings.SetInt("coins", i);
                settings.Save();
                // The time is taken after Save returns, so a report never claims an earlier save
                // than really happened.
                const Report r{i, Clock::now().time_since_epoch().count()};
                if (::write(fds[1], &r, sizeof r) != sizeof r) _exit(2);
                ::usleep(3000);
            }
        }
        ::close(fds[1]);
        // Ends the child on every way out, including a failed ASSERT. It is declared after the
        // temporary directory and so runs before that is removed. After the normal kill the second
        // signal does no harm, since the process id stays taken until waitpid collects it.
        struct Reaper {
            pid_t pid;
            ~Reaper() {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        } reaper{child};
        std::vector<Report> reports;
        // Blocks until a report arrives and returns false at the end of the pipe. That end is only
        // reached because the parent has closed its own copy of the writing side.
        auto readOne = [&] {
            Report r{};
            if (::read(fds[0], &r, sizeof r) != sizeof r) return false;
            reports.push_back(r);
            return true;
        };
        ASSERT_TRUE(readOne());
        // Timing starts at the first report, so a slow start of the child does not shorten the
        // run.
        const Clock::time_point first{Clock::duration(reports[0].at)};
        while (Clock::now() - first < std::chrono::milliseconds(killAfterMs))
            ASSERT_TRUE(readOne());
        const Clock::time_point killedAt = Clock::now();
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        // Reports sent before the kill may still wait in the pipe, so they are read until the dead
        // child's end closes.
        while (readOne()) {
        }
        ::close(fds[0]);

        int mustHave = 0;
        // Values rise from report to report, so the last match is the largest. With a kill after
        // 250 ms, the saves of about the first 50 ms are the ones that must be there.
        for (const Report& r : reports)
            if (Clock::time_point{Clock::duration(r.at)} < killedAt - std::chrono::milliseconds(200))
                mustHave = r.value;
        ASSERT_GT(mustHave, 0) << "the child saved for " << killAfterMs << " ms";
        Settings reloaded(temp.Path());
        EXPECT_GE(reloaded.GetInt("coins"), mustHave) << reports.size() << " saves reported";
        // The child can die after a Save and before its report, so the file may be one value ahead
        // of the last report.
        EXPECT_LE(reloaded.GetInt("coins"), reports.back().value + 1);
        EXPECT_EQ(reloaded.GetString("padding"), padding) << "the file is whole";
        EXPECT_FALSE(fs::exists(temp.Path() / "settings.json.damaged-1"));
        // The kill can hit in the middle of a write; opening the store above must have removed
        // what that left.
        EXPECT_TRUE(TempFiles(temp.Path()).empty());
    }
}

// Opening a store removes what interrupted writes left, but never the file a live write is busy with
// (another process's store of the same directory, or the game's writer while a tool opens the store).
TEST(SettingsTest, OpeningAStoreLeavesAWriteInProgressAlone) {
    TempDir temp;
    // Both files have the same kind of name and the same cut-off content, so only the lock tells
    // them apart.
    const fs::path busy = temp.Path() / "settings.json.tmp-busy00";
    const fs::path dead = temp.Path() / "settings.json.tmp-dead00";
    WriteBytes(busy, "{\"coins\": {\"type\": \"int\", \"val");
    WriteBytes(dead, "{\"coins\": {\"type\": \"int\", \"val");
    // A lock from flock belongs to this one opening of the file, so the store's own attempt
    // conflicts with it even within one process. Read access is enough to take it.
    const int writer = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);  // as a write in progress holds it
    {
        Settings opened(temp.Path());
        EXPECT_TRUE(fs::exists(busy)) << "the write in progress keeps its file";
        EXPECT_FALSE(fs::exists(dead)) << "an interrupted write's file is removed";
    }
    ::close(writer);  // the writer is done or dead: its lock is gone
    // With the lock released, the file counts as left over and the next store to open removes it.
    Settings later(temp.Path());
    EXPECT_TRUE(TempFiles(temp.Path()).empty());
}

TEST(SettingsTest, SaveWritesOnlyAfterAChange) {
    struct Step {
        const char* name;
        std::function<void(Settings&)> change;
        bool writes;
    };
    // The steps share one store and build on each other: "same value" needs the key from the step
    // before, and "delete" needs the NaN entry. A change of type alone counts as a change, and so
    // does the first NaN but not its repetition.
    const std::vector<Step> steps = {
        {"nothing set yet", [](Settings&) {}, false},
        {"new key", [](Settings& s) { s.SetInt("coins", 1); }, true},
        {"same value", [](Settings& s) { s.SetInt("coins", 1); }, false},
        {"same value as float", [](Settings& s) { s.SetFloat("coins", 1.0f); }, true},
        {"delete of a missing key", [](Settings& s) { s.DeleteKey("missing"); }, false},
        {"NaN", [](Settings& s) { s.SetFloat("nan", std::nanf("")); }, true},
        {"NaN again", [](Settings& s) { s.SetFloat("nan", std::nanf("")); }, false},
        {"delete", [](Settings& s) { s.DeleteKey("nan"); }, true},
        {"delete all", [](Settings& s) { s.DeleteAll(); }, true},
        {"delete all when empty", [](Settings& s) { s.DeleteAll(); }, false},
    };
    TempDir temp;
    Settings settings(temp.Path());
    // Every write renames a new file over the old one, so the inode shows whether a write happened.
    auto inode = [&] {
        // Zero stands for a file that does not exist yet, so the first step compares 0 with 0 and
        // sees no write.
        struct stat st {};
        return ::stat(settings.FilePath().c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        int writesBefore = settings.WriteCount();
        ino_t inodeBefore = inode();
        step.change(settings);
        // Checked before Save, while the change is still only in memory.
        EXPECT_EQ(settings.HasUnsavedChanges(), step.writes);
        EXPECT_TRUE(settings.Save());
        EXPECT_TRUE(settings.Flush());
        EXPECT_FALSE(settings.HasUnsavedChanges());
        // Save and Flush together must cause one write, not one each, and both succeed when there
        // is nothing to do.
        EXPECT_EQ(settings.WriteCount() - writesBefore, step.writes ? 1 : 0);
        // The old file still exists while the new one is created, so the two cannot share an inode
        // number.
        EXPECT_EQ(inode() != inodeBefore, step.writes);
    }
}

TEST(SettingsTest, FailedSaveKeepsTheChangesPending) {
    TempDir temp;
    fs::path dir = temp.Path() / "store";
    Settings settings(dir);
    settings.SetInt("coins", 5);
    // The directory turns into a plain file, so nothing can be created in it.
    fs::remove_all(dir);
    // A file in the directory's place makes the write fail whatever rights the user has, where
    // removed permissions would not stop root.
    WriteBytes(dir, "in the way");
    {
        LogCapture log;
        EXPECT_FALSE(settings.Flush());
        EXPECT_TRUE(log.Has(LogLevel::Error, {settings.FilePath().string()}));
    }
    EXPECT_TRUE(settings.HasUnsavedChanges());
    EXPECT_EQ(settings.WriteCount(), 0);
    {
        // The next save learns of the failure and hands the changes over again.
        LogCapture log;
        // Save does not wait for its own write, so the false here tells of the earlier failure.
        // The Flush after it makes a new attempt, which fails as well.
        EXPECT_FALSE(settings.Save());
        EXPECT_FALSE(settings.Flush());
    }
    EXPECT_TRUE(settings.HasUnsavedChanges());

    fs::remove(dir);
    fs::create_directories(dir);
    // Nothing was set again since the failures, so the value written here is the one kept from the
    // start.
    EXPECT_TRUE(settings.Flush());
    EXPECT_FALSE(settings.HasUnsavedChanges());
    // Only writes that succeed are counted, so the failed attempts have left no trace in the
    // number.
    EXPECT_EQ(settings.WriteCount(), 1);
    EXPECT_EQ(Settings(dir).GetInt("coins"), 5);
}

TEST(SettingsTest, DefaultDirectoryFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome, home;
        fs::path expected;
    };
    fs::path base = fs::temp_directory_path();
    // An absolute XDG_DATA_HOME wins, a relative one is passed over in favour of the home
    // directory, and with neither variable set the current directory is used.
    const std::vector<Case> cases = {
        {(base / "data").string(), (base / "user").string(), base / "data" / "cooking-game"},
        {"", (base / "user").string(), base / "user" / ".local" / "share" / "cooking-game"},
        {"relative/data", (base / "user").string(), base / "user" / ".local" / "share" / "cooking-game"},
        {std::nullopt, std::nullopt, fs::current_path() / "cooking-game-data"},
    };
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // The value is copied at once, because the pointer from getenv may become invalid when
        // setenv changes the variable.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& value) {
        // An unset variable and an empty one are different states, so nullopt removes the
        // variable.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    // The environment belongs to the whole process, so other tests would see these changes. The
    // loop uses EXPECT, which does not return early, so the restoring calls below still run after
    // a mismatch.
    std::optional<std::string> savedDataHome = saved("XDG_DATA_HOME"), savedHome = saved("HOME");
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.dataHome);
        put("HOME", c.home);
        EXPECT_EQ(Settings::DefaultDirectory(), c.expected);
    }
    put("XDG_DATA_HOME", savedDataHome);
    put("HOME", savedHome);
}

}  // namespace
}  // namespace Engine

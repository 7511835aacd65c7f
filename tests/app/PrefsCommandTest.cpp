/*
 * Runs prefs commands against a small seeded settings store and compares the exit code, the
 * output, the error text and the value left behind. A table covers the commands on stores made
 * without a directory, a fresh one per row; a second test uses a real directory to show that
 * changes reach the disk and that a failed save is reported. Seed supplies the values the
 * expectations are written against, and Stored turns a key into text so that type and value are
 * compared together.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/PrefsCommand.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace {

namespace fs = std::filesystem;
using Engine::SettingKind;
using Engine::Settings;

// Two of the values are there to catch mistakes: revenue_add is a string that looks like a number,
// so a set that guessed the type from the text would show, and note holds a tab and a newline,
// which list must escape and get must print raw.
void Seed(Settings& settings) {
    settings.SetInt("coins", 12);
    settings.SetFloat("volume", 0.1f);
    settings.SetString("revenue_add", "0.5");
    settings.SetString("note", "a\tb\nc");
    // Leaves nothing pending, so the later check for unsaved changes is about the command and not
    // the seeding.
    settings.Save();
}

// The stored type and value of a key as get prints it, or nullopt when the key is missing.
std::optional<std::string> Stored(const Settings& settings, const std::string& key) {
    std::optional<SettingKind> kind = settings.KindOf(key);
    if (!kind) return std::nullopt;
    switch (*kind) {
        case SettingKind::Int:
            return fmt::format("int {}", settings.GetInt(key));
        case SettingKind::Float:
            // fmt writes the shortest text that reads back as the same float: 0.1f gives 0.1 and
            // 1.0f gives 1.
            return fmt::format("float {}", settings.GetFloat(key));
        case SettingKind::String:
            break;
    }
    return "string " + settings.GetString(key);
}

TEST(PrefsCommandTest, Commands) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
        std::vector<std::string> errParts;  // all must appear in the error output
        std::string key;                    // checked afterwards, unless empty
        // Nullopt here means the key must not exist after the command.
        std::optional<std::string> stored;
    };
    // Words after "--" are values, not flags: "set fresh -- --int" therefore gives a new key no
    // type and is refused, while a --string before the "--" stores the text "--int".
    const std::vector<Case> cases = {
        {{"list"},
         PrefsOk,
         "coins\tint\t12\nnote\tstring\ta\\tb\\nc\nrevenue_add\tstring\t0.5\nvolume\tfloat\t0.1\n",
         {},
         "",
         {}},
        {{"get", "coins"}, PrefsOk, "12\n", {}, "", {}},
        {{"get", "volume"}, PrefsOk, "0.1\n", {}, "", {}},
        {{"get", "note"}, PrefsOk, "a\tb\nc\n", {}, "", {}},
        {{"get", "missing"}, PrefsKeyNotFound, "", {"missing"}, "missing", std::nullopt},
        // An existing key keeps its type.
        {{"set", "coins", "40"}, PrefsOk, "", {}, "coins", "int 40"},
        {{"set", "coins", "-7"}, PrefsOk, "", {}, "coins", "int -7"},
        {{"set", "volume", "1"}, PrefsOk, "", {}, "volume", "float 1"},
        {{"set", "revenue_add", "0.75"}, PrefsOk, "", {}, "revenue_add", "string 0.75"},
        {{"set", "coins", "abc"}, PrefsUsageError, "", {"abc", "int"}, "coins", "int 12"},
        {{"set", "coins", "2.5"}, PrefsUsageError, "", {"2.5", "int"}, "coins", "int 12"},
        {{"set", "coins", "99999999999"}, PrefsUsageError, "", {"99999999999"}, "coins", "int 12"},
        {{"set", "volume", "loud"}, PrefsUsageError, "", {"loud", "float"}, "volume", "float 0.1"},
        // A flag changes the type of an existing key.
        {{"set", "coins", "2.5", "--float"}, PrefsOk, "", {}, "coins", "float 2.5"},
        {{"set", "--string", "coins", "many"}, PrefsOk, "", {}, "coins", "string many"},
        // A new key needs a type flag.
        {{"set", "fresh", "3"}, PrefsUsageError, "", {"--int", "--float", "--string"}, "fresh", std::nullopt},
        {{"set", "fresh", "3", "--string"}, PrefsOk, "", {}, "fresh", "string 3"},
        {{"set", "fresh", "x", "--int"}, PrefsUsageError, "", {"x"}, "fresh", std::nullopt},
        {{"set", "fresh", "--", "--int"}, PrefsUsageError, "", {"--int"}, "fresh", std::nullopt},
        {{"set", "fresh", "--string", "--", "--int"}, PrefsOk, "", {}, "fresh", "string --int"},
        {{"set", "coins", "1", "--int", "--float"}, PrefsUsageError, "", {}, "coins", "int 12"},
        {{"set", "coins", "1", "--bool"}, PrefsUsageError, "", {"--bool", "--int"}, "coins", "int 12"},
        {{"set", "coins"}, PrefsUsageError, "", {"usage"}, "coins", "int 12"},
        {{"delete", "note"}, PrefsOk, "", {}, "note", std::nullopt},
        {{"delete", "missing"}, PrefsKeyNotFound, "", {"missing"}, "", {}},
        {{}, PrefsUsageError, "", {"usage"}, "", {}},
        {{"bogus"}, PrefsUsageError, "", {"bogus", "usage"}, "", {}},
        {{"get"}, PrefsUsageError, "", {"usage"}, "", {}},
        {{"list", "extra"}, PrefsUsageError, "", {"usage"}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("prefs {}", fmt::join(c.args, " ")));
        // Rows must not see each other's changes: the refused sets expect coins to be still 12
        // although earlier rows set it to 40 and -7.
        Settings settings;
        Seed(settings);
        std::ostringstream out, err;
        EXPECT_EQ(RunPrefsCommand(settings, c.args, out, err), c.code);
        EXPECT_EQ(out.str(), c.out);
        for (const std::string& part : c.errParts)
            EXPECT_NE(err.str().find(part), std::string::npos) << err.str();
        if (c.code == PrefsOk) {
            EXPECT_EQ(err.str(), "");
        }
        if (!c.key.empty()) {
            EXPECT_EQ(Stored(settings, c.key), c.stored);
        }
        // Holds for refused commands too: they must leave nothing half done in memory.
        EXPECT_FALSE(settings.HasUnsavedChanges());
    }
}

TEST(PrefsCommandTest, SetAndDeleteSave) {
    struct TempDir {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        fs::path path = fs::temp_directory_path() / fmt::format("prefs-test-{}", ::getpid());
        ~TempDir() {
            // The overload with an error code does not throw, which matters in a destructor, where
            // an exception would end the program.
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } temp;
    const fs::path dir = temp.path;
    fs::remove_all(dir);
    std::ostringstream out, err;
    {
        Settings settings(dir);
        Seed(settings);
        EXPECT_EQ(RunPrefsCommand(settings, {"set", "coins", "40"}, out, err), PrefsOk);
        EXPECT_EQ(RunPrefsCommand(settings, {"delete", "note"}, out, err), PrefsOk);
    }
    // A second store reads the values back from the directory, so memory of the first one cannot
    // make the checks pass.
    Settings reloaded(dir);
    EXPECT_EQ(Stored(reloaded, "coins"), "int 40");
    EXPECT_FALSE(reloaded.HasKey("note"));

    // A save that fails is reported with its own exit code.
    fs::remove_all(dir);
    // A plain file now stands where the settings directory has to be, so the save has nowhere to
    // write.
    std::ofstream(dir) << "in the way";
    EXPECT_EQ(RunPrefsCommand(reloaded, {"set", "coins", "41"}, out, err), PrefsSaveFailed);
    EXPECT_NE(err.str().find("cannot save"), std::string::npos);
}

}  // namespace

#pragma once
// RunPrefsCommand: the "cooking-game prefs" tool, which shows and edits the stored settings.
//
//   prefs list                                     one line per key: KEY<TAB>TYPE<TAB>VALUE
//   prefs get KEY                                  the value
//   prefs set KEY VALUE [--int|--float|--string]   sets the key and saves
//   prefs delete KEY                               deletes the key and saves
//
// set keeps the type of an existing key and parses VALUE as that type; a new key needs a type flag, and
// a flag on an existing key changes its type. "--" ends the options, so a value may start with "--".
// In list output a backslash, tab, newline or carriage return inside a string is written as \\, \t, \n
// or \r, so that every key stays on one line; get prints the value as it is.

#include <iosfwd>
#include <string>
#include <vector>

namespace Engine {
class Settings;
}

// The exit codes of RunPrefsCommand.
enum PrefsExitCode { PrefsOk = 0, PrefsKeyNotFound = 1, PrefsUsageError = 2, PrefsSaveFailed = 3 };

// args are the words after "prefs". Results go to out, messages to err; returns the exit code.
int RunPrefsCommand(Engine::Settings& settings, const std::vector<std::string>& args, std::ostream& out,
                    std::ostream& err);

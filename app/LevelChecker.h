#pragma once
// LevelChecker: finds what a designer can get wrong in the level templates: load errors, a step whose
// partsCount differs from the parts its scripts and wired entry points report, references from one
// step's objects into another step's group, drop objects without a slot, animation events naming
// methods nobody has, playable objects that nothing makes draggable, a template root away from the
// origin, and a level table that points at templates that do not exist (a warning while the template
// is not shipped yet), and (as warnings) sprites with no picture in the templates, the scenes of the
// build and the level cards. From the types' own descriptions: data a type checks itself (arrays that go
// index for index, indexes the code uses), what no code provides (canDrag, a collider left on), a
// script that must sit on the object it hides; task handlers bound back to themselves or to an entry
// point that must run once while several reports go through them; looping clips whose events report
// or call such an entry point; an option picker's own arrays shorter than its buttons; a group of
// scripts that nothing activates as a whole, or whose member takes presses before it is activated;
// scripts that read their first slot when their PositionHandler has none.

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
class Prototype;
}  // namespace Engine

struct LevelProblem {
    bool error = true;  // false: a warning
    std::string file;
    std::string object;  // path inside the file, may be empty
    std::string field;   // may be empty
    std::string message;

    std::string ToString() const;
};

class LevelChecker {
public:
    explicit LevelChecker(Engine::AssetDatabase& assets) : assets_(assets) {}

    // Checks the play scene's level table and every template under Levels/.
    std::vector<LevelProblem> CheckAll();
    // Checks one loaded template.
    std::vector<LevelProblem> CheckTemplate(const Engine::Prototype& level, const std::string& file);

private:
    Engine::AssetDatabase& assets_;
};

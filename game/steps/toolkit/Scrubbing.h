#pragma once
// Scrubbing: a tool rubbed over a surface that tips onto its side while it scrubs (a brush, a sponge).

namespace Engine {
class Animator;
}

namespace Game {
class BaseInputHandler;
}

namespace Game::Steps {

// On press: the scrubbing clip plays and the tool turns a quarter onto its side.
void ScrubStart(BaseInputHandler& tool, Engine::Animator& clip);
// On release: the clip stops and the tool stands up again; once the surface is done, the tool is put
// away (no further press, its picture off) and one part is reported.
void ScrubEnd(BaseInputHandler& tool, Engine::Animator& clip, bool surfaceDone);

}  // namespace Game::Steps

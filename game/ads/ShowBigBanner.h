#pragma once
// ShowBigBanner: the medium-rectangle advertisement while its panel is visible.

#include "engine/core/Component.h"

namespace Game {

class ShowBigBanner : public Engine::Component {
    ENGINE_COMPONENT(ShowBigBanner, Engine::Component)
    static void Describe(Engine::TypeBuilder<ShowBigBanner>& t);

    void MrecShow();
    void HideMrec();

protected:
    void OnEnable() override { MrecShow(); }
    void OnDisable() override { HideMrec(); }
};

}  // namespace Game

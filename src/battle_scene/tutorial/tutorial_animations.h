#pragma once

#include "engine/core/component.h"

namespace corvane {

class Image;
class TextMesh;

/// A spinning ring on the button to press, with arrows that light up one by one and then a bouncing circle.
class Tuto_PointClick final : public Component {
public:
    /// One more round of arrows beside those that run.
    void OnUpdate();

    Ref<Object> Img_Circle_OutSide;
    Ref<Object> Img_Circle_InSide;
    std::vector<Ref<Object>> Img_Arrow;
    /// Degrees a second.
    float Speed = 0;
    float ArrowDelay = 0;
    float StopTime = 1.5f;
    float time = 0;
    int ScaleX = 1;
    int ScaleY = 1;

private:
    void Attached() override;
    void Created() override;
    void Enabled() override;
    void Update() override;
    Routine Arrows();
    Routine Bounce();
};

/// A picture that slides along x and starts over. It moves by its start x in `Speed` frames.
class Tuto_PosMove final : public Component {
public:
    Vec3 originalPos{0};
    /// Where it starts over.
    float value = 0;
    /// In frames.
    float Speed = 0;
    bool Increase = false;

private:
    void Attached() override;
    void Started() override;
    void Update() override;
};

/// A bar that fills in `Speed` frames and starts over.
class Tuto_Slider final : public Component {
public:
    float Speed = 0;

private:
    void Attached() override;
    void Created() override;
    void Update() override;

    Ref<Image> bar;
};

/// Shows aiming: an enemy slides under the crosshair while a bar fills, the crosshair turns red, and it starts over.
class Tuto_IngameInfo3 final : public Component {
public:
    /// One more demonstration beside the one that runs.
    void OnUpdate();

    Ref<Image> slider;
    Ref<Object> img_enemy;
    Ref<Image> aim;
    Vec3 originalPos{0};
    /// In frames.
    float Speed = 0;
    /// Where the enemy stops.
    float value = 0;

private:
    void Attached() override;
    void Created() override;
    void Started() override;
    Routine Demonstrate();
};

/// A label over a target that tells in metres how far away it is; 2 m less than it is, and never below 0.
class TargetPosition final : public Component {
public:
    /// Puts a label over each of the tutorial's targets.
    static void MarkTutorialTargets();
    /// The whole metres shown at that distance.
    static int MetresShown(float distance);

    Ref<Object> TargetDistanceText;
    Ref<TextMesh> TM;
    Vec3 LocalScaleOri{1};
    Vec3 Distance{0};
    float result = 0;
    float tmp = 0;
    int UItext = 0;

private:
    void Created() override;
    void Started() override;
    void Update() override;
};

} // namespace corvane

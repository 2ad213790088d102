#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget_owner.h"
#include "foundation/texts/text_id.h"

namespace corvane {

class Image;
class Text;
class Lobby_EventList;

/// What pressing a banner does.
enum class EventName { None = 0, wepAddress = 1, Shop = 2 };

/// One banner as the scene sets it.
struct EventCollection {
    SpritePtr eventImage;
    EventName eventName = EventName::None;
    std::string wepAddress;
    /// The words over the picture, which is drawn without any so that it serves every language.
    TextId headline;
    TextId callToAction;
};

/// One banner of the lobby's carousel.
class Lobby_EventImage final : public WidgetOwner {
public:
    void Init(const EventCollection& collection);
    void OnClick_Event();

    Ref<Image> m_image;
    Ref<Text> headline;
    Ref<Text> callToAction;
    /// The arrow after the call to action, shown only where a press opens something.
    Ref<Object> actionMark;
    int myNumber = 0;
    std::string wepAddress;
    SpritePtr applySprite;
    EventName e_Name = EventName::None;
};

/// One small button under the carousel that jumps to its banner.
class EventImageSelectButton final : public WidgetOwner {
public:
    void OnClick_EventPageGo();

    Ref<Lobby_EventList> lobby_EventList;
    int myEventNumber = 0;

private:
    void Created() override;
};

/// The lobby's strip of event banners: it slides to the next one every 3 s, and its buttons jump to any one.
class Lobby_EventList final : public WidgetOwner {
public:
    void CreateEventImage();
    void ImageMovingTimeCheck();
    void GoEventImage(int num);
    void MovingNumSetting();
    void ButtonAlphaColorChange(int num, bool isOn);
    /// Holds the strip still while true.
    void StopUpdateVariable(bool check);

    int shownBanner() const { return nowShowImageNum; }
    float bannerX(int banner) const;

    float widthSize = 0;
    float movingSpeed = 0;
    int eventAmount = 0;
    std::vector<EventCollection> eventCollection;

private:
    void Started() override;
    void Update() override;
    Routine ImageMove();
    Routine SpeedMoveImage(int selectNum);
    void SetX(int banner, float x);
    /// Puts the incoming banner one width beside the shown one and every other banner out of sight.
    void PlaceForStep(int incoming, bool fromRight);

    Ref<Object> mask_ImagePosition;
    Ref<Object> grid_ButtonPosition;
    float time = 0;
    bool isMoving = false;
    bool selectButtonCheck = false;
    bool isLeft = false;
    std::vector<Ref<Rect>> imageList;
    std::vector<Ref<Image>> buttonImageList;
    int preShowImageNum = 0;
    int nowShowImageNum = 0;
    int nextShowImageNum = 0;
    RoutineHandle routine;
    RoutineHandle selectButtonRoutine;
    bool isBuilt = false;
};

} // namespace corvane

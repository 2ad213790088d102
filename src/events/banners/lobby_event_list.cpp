/*
 * Builds a strip of banners with one button each from the component's data and slides it sideways,
 * by itself or on a button press. Update counts the time at rest and, past 3 s, starts ImageMove;
 * a press goes through GoEventImage, which stops both routines and starts SpeedMoveImage. The
 * routines share the banner numbers and the moving flags, so they must not run side by side. The
 * shown banner rests at x 0, and a slide is over when it has moved one widthSize away.
 */
#include "events/banners/lobby_event_list.h"

#include "engine/core/clock.h"
#include "engine/core/data.h"
#include "engine/core/settings.h"
#include "engine/core/template.h"
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kBannerTemplate = "UI/Lobby/EventImage";
constexpr std::string_view kButtonTemplate = "UI/Lobby/EventImageSelectButton";
constexpr std::string_view kFormAddress = "event_form_url";
constexpr float kSecondsPerBanner = 3;
constexpr float kJumpSpeedUp = 3;
/// How close to its place a banner counts as arrived.
constexpr float kArrival = 0.5f;
constexpr float kShownAlpha = 0.784f;
constexpr float kOtherAlpha = 0.47f;

} // namespace

REGISTER_COMPONENT(Lobby_EventImage);
REGISTER_COMPONENT(EventImageSelectButton);
REGISTER_COMPONENT(Lobby_EventList);

// Empty or zero fields of the collection leave the widget's present text, picture or target in
// place. The widgets are bound on the first call only, so a repeated Init doesn't add a second
// click handler.
void Lobby_EventImage::Init(const EventCollection& collection) {
    if (!m_image) {
        Bind(m_image, "m_image");
        Bind(headline, "headline");
        Bind(callToAction, "callToAction");
        Bind(actionMark, "actionMark");
        GetComponent<Button>()->clicked.Add(this, [this] { OnClick_Event(); });
    }
    if (collection.headline.value > 0)
        headline->SetTextId(collection.headline.value);
    if (collection.callToAction.value > 0)
        callToAction->SetTextId(collection.callToAction.value);
    if (collection.eventImage) {
        applySprite = collection.eventImage;
        m_image->SetSprite(applySprite);
    }
    if (collection.eventName != EventName::None)
        e_Name = collection.eventName;
    if (!collection.wepAddress.empty())
        wepAddress = collection.wepAddress;
    // The only kind for which OnClick_Event does something gets the mark.
    actionMark->SetActive(e_Name == EventName::wepAddress);
}

void Lobby_EventImage::OnClick_Event() {
    // The form is the carousel's own, whatever the banner says.
    if (e_Name == EventName::wepAddress && !UIManager::IsOpen(eUItype::WebView_Canclebutton))
        Application::OpenUrl(Settings::String(std::string{kFormAddress}));
}

void EventImageSelectButton::Created() {
    GetComponent<Button>()->clicked.Add(this, [this] { OnClick_EventPageGo(); });
}

void EventImageSelectButton::OnClick_EventPageGo() {
    if (lobby_EventList)
        lobby_EventList->GoEventImage(myEventNumber);
}

void Lobby_EventList::Started() {
    // A second start must not create the banners again.
    if (std::exchange(isBuilt, true))
        return;
    const Data& scene = fields();
    widthSize = scene["widthSize"].AsFloat();
    movingSpeed = scene["movingSpeed"].AsFloat();
    eventAmount = scene["eventAmount"].AsInt();
    // The order of the entries is the order of the strip: an entry's index becomes the number of
    // its banner and of its button.
    for (const Data& banner : scene["eventCollection"].items()) {
        const std::string sprite = banner["eventImage"].AsString();
        eventCollection.push_back({sprite.empty() ? nullptr : Sprite::Load(sprite),
                                   static_cast<EventName>(banner["eventName"].AsInt()), banner["wepAddress"].AsString(),
                                   TextId{banner["titleId"].AsInt()}, TextId{banner["captionId"].AsInt()}});
    }
    Bind(mask_ImagePosition, "mask_ImagePosition");
    Bind(grid_ButtonPosition, "grid_ButtonPosition");
    CreateEventImage();
}

void Lobby_EventList::CreateEventImage() {
    // The smaller number wins: an eventAmount of 5 with 3 entries makes 3 banners.
    const int count = std::min<int>(eventAmount, static_cast<int>(eventCollection.size()));
    for (int i = 0; i < count; ++i) {
        Object* banner = Instantiate(kBannerTemplate, mask_ImagePosition);
        Object* button = Instantiate(kButtonTemplate, grid_ButtonPosition);
        if (!banner || !button)
            return;
        auto* image = banner->GetComponent<Lobby_EventImage>();
        image->myNumber = i;
        image->Init(eventCollection[static_cast<std::size_t>(i)]);
        banner->SetLocalScale(Vec3{1});
        imageList.emplace_back(banner->GetComponent<Rect>());
        // Banner 0 starts in view and the others wait one width to the right.
        SetX(i, i == 0 ? 0 : widthSize);

        auto* select = button->GetComponent<EventImageSelectButton>();
        select->myEventNumber = i;
        select->lobby_EventList = this;
        buttonImageList.emplace_back(button->GetComponentInChildren<Image>());
        ButtonAlphaColorChange(i, i == 0);
    }
}

void Lobby_EventList::Update() {
    ImageMovingTimeCheck();
}

void Lobby_EventList::ImageMovingTimeCheck() {
    // A single banner has nothing to slide to, and during a jump the timer must not start a slide
    // of its own.
    if (imageList.size() < 2 || selectButtonCheck)
        return;
    // Only time at rest counts, so each banner stands still for the full 3 s however long the
    // slide takes.
    if (!isMoving)
        time += Time::delta();
    if (time > kSecondsPerBanner) {
        isMoving = true;
        time = 0;
        if (!routine)
            routine = StartRoutine(ImageMove());
    }
}

// Slides one banner to the left. After the last banner comes number 0, and since the incoming one
// is first put on the right, the wrap looks like any other step.
Routine Lobby_EventList::ImageMove() {
    const int last = static_cast<int>(imageList.size()) - 1;
    nextShowImageNum = nowShowImageNum == last ? 0 : nowShowImageNum + 1;
    SetX(nextShowImageNum, widthSize);
    co_await NextFrame();
    while (isMoving) {
        const float step = Time::delta() * movingSpeed;
        const float a = bannerX(nowShowImageNum) - step;
        // With a widthSize of 1000 the slide ends once the shown banner reaches -999.5 or less.
        // Both banners are then set to their exact places, so a long frame can't carry them too
        // far and errors don't add up.
        if (a <= -(widthSize - kArrival)) {
            SetX(nowShowImageNum, -widthSize);
            SetX(nextShowImageNum, 0);
            isMoving = false;
            break;
        }
        SetX(nextShowImageNum, bannerX(nextShowImageNum) - step);
        SetX(nowShowImageNum, a);
        co_await NextFrame();
    }
    // The numbers change only after the slide, so until then nowShowImageNum names the banner that
    // is leaving.
    preShowImageNum = nowShowImageNum;
    nowShowImageNum = nextShowImageNum;
    ButtonAlphaColorChange(nowShowImageNum, true);
    ButtonAlphaColorChange(preShowImageNum, false);
}

void Lobby_EventList::GoEventImage(int num) {
    if (num == nowShowImageNum || num < 0 || num >= static_cast<int>(imageList.size()))
        return;
    // A slide or an earlier jump may be under way. It is cut off where it stands, and the new jump
    // goes on from the shown banner's present position.
    routine.Stop();
    selectButtonRoutine.Stop();
    isMoving = true;
    selectButtonCheck = true;
    time = 0;
    selectButtonRoutine = StartRoutine(SpeedMoveImage(num));
}

// Goes to the chosen banner one neighbour at a time, at three times the usual speed. From 0 to 2
// it passes banner 1, and from the last to 0 it runs back through all of them, as a jump doesn't
// wrap around.
Routine Lobby_EventList::SpeedMoveImage(int selectNum) {
    isLeft = selectNum > nowShowImageNum;
    MovingNumSetting();
    while (true) {
        const float speed = Time::delta() * movingSpeed * kJumpSpeedUp;
        bool isStepDone = false;
        if (isLeft) {
            const float a = bannerX(nowShowImageNum) - speed;
            isStepDone = a <= -(widthSize - kArrival);
            // The incoming banner lands on exactly 0, the place from which the next step is
            // measured.
            SetX(nowShowImageNum, isStepDone ? -widthSize : a);
            SetX(nextShowImageNum, isStepDone ? 0 : bannerX(nextShowImageNum) - speed);
        } else {
            const float a = bannerX(nowShowImageNum) + speed;
            isStepDone = a >= widthSize - kArrival;
            SetX(nowShowImageNum, isStepDone ? widthSize : a);
            SetX(nextShowImageNum, isStepDone ? 0 : bannerX(nextShowImageNum) + speed);
        }
        if (isStepDone) {
            preShowImageNum = nowShowImageNum;
            nowShowImageNum = nextShowImageNum;
        }
        // Also waits after a finished step, so the banner that has arrived is in place for one
        // frame before the next step begins.
        co_await NextFrame();
        if (!isStepDone)
            continue;
        if (nowShowImageNum == selectNum) {
            // Buttons keep their old look during the jump. All of them are set here, since the
            // jump may have passed several banners.
            for (int i = 0; i < static_cast<int>(buttonImageList.size()); ++i)
                ButtonAlphaColorChange(i, i == selectNum);
            isMoving = false;
            selectButtonCheck = false;
            time = 0;
            co_return;
        }
        // Not there yet: the banner that has just arrived becomes the start of the next step, in
        // the same direction.
        MovingNumSetting();
    }
}

// Relies on the target lying in the direction of isLeft; the neighbour's number then stays within
// the list.
void Lobby_EventList::MovingNumSetting() {
    nextShowImageNum = nowShowImageNum + (isLeft ? 1 : -1);
    PlaceForStep(nextShowImageNum, isLeft);
}

void Lobby_EventList::PlaceForStep(int incoming, bool fromRight) {
    // Measured from where the shown banner is now, not from 0. If it was cut off at -300 with a
    // widthSize of 1000, a banner coming from the right starts at 700, and the two stay edge to
    // edge.
    const float shown = bannerX(nowShowImageNum);
    for (int i = 0; i < static_cast<int>(imageList.size()); ++i) {
        if (i == incoming)
            SetX(i, shown + (fromRight ? widthSize : -widthSize));
        else if (i != nowShowImageNum)
            SetX(i, widthSize);
    }
}

void Lobby_EventList::ButtonAlphaColorChange(int num, bool isOn) {
    // Numbers without a button are ignored.
    if (num >= 0 && num < static_cast<int>(buttonImageList.size()))
        buttonImageList[static_cast<std::size_t>(num)]->SetAlpha(isOn ? kShownAlpha : kOtherAlpha);
}

// True halts the countdown in ImageMovingTimeCheck; after false it begins again from 0 s.
void Lobby_EventList::StopUpdateVariable(bool check) {
    selectButtonCheck = check;
    isMoving = check;
    time = 0;
}

// The number must belong to a banner already made, as must the one given to SetX.
float Lobby_EventList::bannerX(int banner) const {
    return imageList[static_cast<std::size_t>(banner)]->position().x;
}

void Lobby_EventList::SetX(int banner, float x) {
    Rect& rect = *imageList[static_cast<std::size_t>(banner)];
    // Keeps the height at which the template placed the banner.
    rect.SetPosition({x, rect.position().y});
}

} // namespace corvane

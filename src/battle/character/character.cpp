/*
 * Brings a pooled body into play as one member of the room and applies what is received about that
 * member. CreateCharacter picks a body by gender, fills in the member's data and calls Init, which
 * renews what belongs to one use of the body, such as the inventory and the stance. Player points
 * to the user's own character, which BecomePlayer ties to the main camera and the HUD, while the
 * others get a floating nickname. InitializeWeapons has to wait for Init, because it fills the
 * inventory made there.
 */
#include "battle/character/character.h"

#include "battle/animation/player_animator.h"
#include "battle/camera/player_camera.h"
#include "battle/character/player_hud.h"
#include "battle/costume/equip_manager.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/movement/player_sit.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/auto_fire.h"
#include "battle/weapons/event_grenade.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/pick_up_manage.h"
#include "battle/weapons/sniper.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/enclosure.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "foundation/helpers/extensions.h"
#include "foundation/helpers/test_weapons.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/tables/csv_manager.h"

#include <ranges>

namespace corvane::inline Tavo {
namespace {

constexpr std::string_view kNicknameTemplate = "UI/InGame/NickNameUI";
constexpr float kNicknameHeight = 2;
/// The controller and the aiming volume come before the hit boxes.
constexpr int kCollidersBeforeBody = 2;
/// About the controller's centre: an arm raised or held out with a gun ends well within the figure's height.
constexpr float kEnclosureByHeight = 1;
/// The own body stands back by as much as the camera sits before its head, so that the view turns on the spot.
const Vec3 kOwnModelOffset{0, 0, -PlayerCamera::kAheadOfHead};

std::string WeaponName(std::uint16_t id) {
    // Id 0 gives an empty name without a look into the table.
    return id == 0 ? std::string{} : CSVManager::GetStringItem(CSVList::Weapon, "CID", id, "NAME");
}

} // namespace

REGISTER_COMPONENT(Character);

Character::Character() = default;
Character::~Character() = default;

Character* Character::Find(std::uint16_t id) {
    // Not the pool's shared list, which a caller may be walking; this runs for every message about a player.
    if (id == 0)
        return nullptr;
    return PoolingManager::Character.FindInUse([id](const Character& character) { return character.Id == id; });
}

Character* Character::CreateCharacter(const QV_GAMEROOM_USERINFO& member, Object& spawn, bool isMine) {
    const std::string force = CSVManager::GetStringItem(CSVList::Force, "UNIQUEID", member.country, "FORCENAME");
    const Gender gender = EquipManager::GetGender(force);
    // A second record for an id already in play gets null instead of another body. So does a force
    // without a gender, as the gender's name selects the body.
    if (Find(member.id) || gender == Gender::None)
        return nullptr;
    Character* character = PoolingManager::Character.Create(EnumName(gender));
    if (!character)
        return nullptr;

    character->Nickname = member.nickname;
    character->CountryCode = member.nCode;
    character->IsDummy = false;
    EquipManager::SetHead(*character->GetComponent<Equip3>(), force);
    // Both the player's own option and the room have to allow it.
    if (isMine)
        character->_AutoFire->Set(Game_Optione::instance().AutoFireValue.isOn() && MyRoom().autoFire);
    // The body may have served another member, so old figures are emptied before Set fills in the
    // new ones.
    character->PlayData = {};
    character->Status = {};
    character->Status.Set(member);
    character->Init(member.id, spawn, isMine);
    return character;
}

void Character::InitializeWeapons(const QV_GAMEROOM_USERINFO& member) {
    if (Test::W) {
        // A developer's hook on the map decides the weapons, whatever the room says.
        constexpr std::array kSlots{KeyEvent::Weapon1, KeyEvent::Weapon2, KeyEvent::Weapon3, KeyEvent::Weapon4};
        // An empty name leaves its slot as it is, and names past the fourth are ignored.
        for (std::size_t i = 0; i < kSlots.size() && i < Test::W->size(); ++i) {
            if (!(*Test::W)[i].empty())
                Inven->Set(kSlots[i], (*Test::W)[i]);
        }
    } else {
        for (const QV_EQUIP_WEAPON_INFO& set : member.qv_equip_weapon_info) {
            Inven->SetType({WeaponName(set.primary_unique_id), WeaponName(set.secondary_unique_id),
                            WeaponName(set.melee_unique_id), WeaponName(set.throw1_unique_id),
                            WeaponName(set.throw2_unique_id), WeaponName(set.throw3_unique_id)});
        }
        // The type is checked before the cast: with three entries in the list, 0 to 2 pass and 3
        // falls back to A.
        const bool isKnownSet = member.character_type < Inven->TypeList.size();
        Inven->ReceiveType(isKnownSet ? static_cast<Inventory::TypeValue>(member.character_type)
                                      : Inventory::TypeValue::A);
    }
    Inven->Revive();
    if (IsMine)
        StartRoutine(ISend());
}

void Character::InitialzieEquipItem(const QV_GAMEROOM_USERINFO& member) {
    // The clothes go on first, so that the steps after it deal with the figure as it is now
    // dressed.
    EquipManager::SetCloth(*GetComponent<Equip3>(), member.character_equip_itemcode);
    ApplyRendererInfo();
    if (IsMine)
        MaterialInvisible();
}

void Character::ReceiveSetSitWalk(bool sit, bool walk) {
    Move->IsWalk = walk;
    // A body that no server has named yet has no stance to take.
    if (_PlayerSit)
        _PlayerSit->IsSit = sit;
    if (IsMine)
        PlayerHud::ShowStance(sit, walk);
}

void Character::ReceivePickUp(std::uint16_t id, std::string_view weaponName) {
    // Find gives null for id 0 or an unknown one, and that null is passed on.
    PickUpManage::Set(*this, Find(id), weaponName);
}

void Character::SetPosition(Vec3 position, std::optional<Vec3> rotation) {
    object().SetPosition(position);
    // Switched on after the move, so that the controller starts from the new place.
    m_controller->SetEnabled(true);
    if (rotation)
        object().SetEulerAngles({0, rotation->y, 0});
    // Characters other than the player have no camera to move, and one in free flight isn't pulled
    // back to the body.
    if (!_PlayerCamera || _PlayerCamera->Free())
        return;
    if (rotation)
        _PlayerCamera->SetRot(rotation->y);
    // CatchUp turns the body to the camera's yaw, so SetRot has to come first, or the rotation
    // given here would be undone.
    _PlayerCamera->CatchUp();
}

// On, the animator moves the figure and the hit boxes are triggers. Off, the animator stops and
// the bones fall under physics with solid colliders, as a ragdoll.
void Character::IsKinematic(bool isOn) {
    m_animator->SetEnabled(isOn);
    m_enclosure->SetEnabled(isOn);
    for (RigidBody* bone : m_rigidbodys)
        bone->SetKinematic(isOn);
    for (Collider* hitBox : m_colliders)
        hitBox->SetTrigger(isOn);
}

void Character::SetActiveNickNameUI(bool isShown) {
    if (m_nickUI)
        m_nickUI->object().SetActive(isShown);
}

void Character::SetNicknameColorByTeam(Color color) {
    if (m_nickUI)
        m_nickUI->SetColor(color);
}

Weapon* Character::heldWeapon() const {
    // Null before the first Init, which makes the inventory, and while no weapon is in hand.
    return Inven ? Inven->CurrentWeapon.get() : nullptr;
}

Sniper* Character::heldSniper() const {
    // The cast lets null through, so an empty hand gives null just as another kind of weapon does.
    return dynamic_cast<Sniper*>(heldWeapon());
}

void Character::Attached() {
    // A missing or unknown name ends up as None.
    _Gender = Extensions::ToEnum<Gender>(fields()["_Gender"].AsString()).value_or(Gender::None);
}

void Character::Reset() {
    InGameObject::Reset();
    // The name alone isn't enough: the part must carry a collider too. Case doesn't matter, so
    // "Bone_Head" fits. The camera and the view of a fallen body take their place from this part.
    Head = object().FindInTree(
        [](const Object& part) { return part.GetComponent<Collider>() && Contains(ToLower(part.name()), "head"); });
}

void Character::OnAwake() {
    PersonModel::OnAwake();
    // What is made or looked up here stays with the body through its uses, and Init relies on it
    // each time.
    AnimatorManager = std::make_unique<PlayerAnimator>();
    _AutoFire = std::make_unique<AutoFire>();
    m_pickUp = std::make_unique<PickUpManage>();
    m_event = std::make_unique<EventGrenade>();
    m_animator = object().GetComponentInChildren<Animator>();
    m_controller = GetComponent<CharacterController>();
    Move = GetComponent<PlayerMove>();
    m_enclosure = object().AddComponent<Enclosure>();
    m_enclosure->SetCenter(m_controller->center());
    // A controller 1.8 high gets a radius of 1.8, measured from its centre.
    m_enclosure->SetRadius(m_controller->height() * kEnclosureByHeight);
    for (RigidBody* bone : object().GetComponentsInChildren<RigidBody>())
        m_rigidbodys.emplace_back(bone);
    const std::vector<Collider*> colliders = object().GetComponentsInChildren<Collider>();
    // Leaving out the first two keeps IsKinematic from switching the controller and the aiming
    // volume between trigger and solid. It depends on the order of the parts in the tree.
    for (Collider* hitBox : colliders | std::views::drop(kCollidersBeforeBody))
        m_colliders.emplace_back(hitBox);
}

void Character::OnRemove() {
    Inven->EmptyHand();
    if (m_nickUI)
        m_nickUI->object().Destroy();
    m_nickUI = nullptr;
}

void Character::Init(std::uint16_t id, Object& spawn, bool isMine) {
    Id = id;
    StartPosition = spawn;
    IsMine = isMine;
    // A new inventory for each use, so no weapon of the body's last user is carried over.
    Inven = std::make_unique<Inventory>(*this);
    AnimatorManager->Init(nullptr, *m_animator);
    AnimatorManager->Set(PlayerAnimator::Parameters::Gender, static_cast<int>(_Gender));
    // A body from the pool may have left crouched or on the move.
    _PlayerSit = std::make_unique<PlayerSit>(*this);
    Move->IsWalk = false;
    Move->Init();

    if (isMine)
        BecomePlayer();
    else
        StartRoutine(IUI());
    // BecomePlayer has to have run by now, since SetPosition moves and turns the camera only if
    // _PlayerCamera is set.
    SetPosition(spawn.position(), spawn.eulerAngles());
    object().SetLayer(Layers::Number(LayerName::CharacterController));

    m_isRevive = false;
    m_hitMine = false;
    Status.Init();
    // Hands the figure to the animator, in case its last use ended as a ragdoll.
    IsKinematic(true);
    if (isMine)
        PlayerHud::ShowAlive(*this);
    // Does nothing where there is no label, as for the player's own character.
    SetActiveNickNameUI(false);
    StartRoutine(IInit());
}

void Character::BecomePlayer() {
    Player = this;
    object().SetTag("Player");
    _PlayerCamera = Camera::main()->GetComponent<PlayerCamera>();
    // Otherwise LateUpdate would go on orbiting the character watched before.
    _PlayerCamera->Revive();
    ChangeLayer(LayerName::Mine);
    PlayerHud::Create();
    InGameSend::InputKey(KeyEvent::Weapon1, true, false);
    // These flags belong to no single character, so a block set earlier would carry over into this
    // start.
    InputBlock::Fire = InputBlock::Change = InputBlock::Reload = false;
    // Relies on the model being the first child; it moves 0.3 back, while the root and its
    // controller stay in place.
    object().child(0)->SetLocalPosition(kOwnModelOffset);
}

void Character::ShowTeamColor() {
    const eTEAMFLAG team = IsDummy ? eTEAMFLAG::INDIVIDUAL : GetTeamFlag();
    // Hidden parts are visited as well, or a badge once switched off could not come back. For
    // INDIVIDUAL both go off.
    object().ForEachInTree(
        [team](Object& part) {
            if (part.name() == "TeamRed")
                part.SetActive(team == eTEAMFLAG::REDTEAM);
            else if (part.name() == "TeamBlue")
                part.SetActive(team == eTEAMFLAG::BLUETEAM);
        },
        Hidden::Include);
}

Routine Character::IInit() {
    // By the next frame the scene has given the character its team.
    co_await NextFrame();
    ShowTeamColor();
    m_event->Init();
}

Routine Character::ISend() {
    co_await Until([] { return InGameSend::ReadyToSend; });
    // The type is read after the wait, so a change made in the meantime is what gets sent.
    InGameSend::WeaponType(static_cast<int>(Inven->currentType()));
}

Routine Character::IUI() {
    Object* label = Instantiate(kNicknameTemplate);
    if (!label)
        co_return;
    m_nickUI = label->GetComponent<TextMesh>();
    m_nickUI->SetText(Nickname);
    // Runs until OnRemove clears m_nickUI. The label isn't attached to the body, so it is placed 2
    // above it anew each frame.
    while (m_nickUI) {
        m_nickUI->object().SetPosition(object().position() + kUp * kNicknameHeight);
        co_await NextFrame();
    }
}

} // namespace corvane::inline Tavo

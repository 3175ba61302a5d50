/*
 * Turns the embedded JSON definition into a live input asset and hands out its actions, device
 * settings and control schemes. The constructor parses the text and keeps raw pointers to the map
 * and its two actions, which stay owned by the asset. Calls for actions, settings and schemes pass
 * through one check that throws once Dispose has destroyed the asset, so no accessor follows a
 * null pointer. Receivers are attached through SetCallbacks, which remembers handler ids in the
 * wrapper so that the next call can detach them.
 */
#include "game/race/input/PlayerCharacterInput.h"

#include <stdexcept>

namespace {

// The constructor looks up the map and action names exactly as spelled here, and bindings refer to
// their action by name, so a rename must be made in all these places. The four directions of the
// "WASD" composite each have two part bindings, a letter and an arrow key, and the parts follow
// their composite entry. A binding's groups link it to the bindingGroup of a control scheme. The
// "Touch" group holds a binding for the tap but none for "Move". The text is a raw string, so
// notes cannot go inside it.
constexpr std::string_view DefinitionText = R"json({
    "name": "PlayerCharacterInput",
    "maps": [
        {
            "name": "Player",
            "id": "e1eb9819-747c-4fa6-80ce-7644cf189d89",
            "actions": [
                {
                    "name": "Move",
                    "type": "Value",
                    "id": "c066ed63-b458-44e1-9271-2ab8355c567f",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": ""
                },
                {
                    "name": "Touch",
                    "type": "Button",
                    "id": "f420da07-20ea-40f8-8a67-4605e619bb8b",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": ""
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "50e4046b-ad9a-4e51-9b63-9ff8585d3a81",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Gamepad",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "WASD",
                    "id": "0bdf354d-52d9-4137-8bb0-d9cbf94b5912",
                    "path": "Dpad",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "114f5973-fc39-4c1e-830e-d496dd429cb8",
                    "path": "<Keyboard>/w",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "up",
                    "id": "2d5b46ec-a2a1-4b59-ad10-31a71ba62b97",
                    "path": "<Keyboard>/upArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "3a5e87aa-a933-42df-b1fa-fad70099f31c",
                    "path": "<Keyboard>/s",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "69cc3ba4-9080-4eb3-8a0f-edc954679608",
                    "path": "<Keyboard>/downArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "4fa31b93-782c-4d7c-a503-ba60eef4a84c",
                    "path": "<Keyboard>/a",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "17d158d3-c1aa-4871-94c9-aebc1bdafbb8",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "cf11bd89-415d-4dc7-a91b-a4e07f0cb112",
                    "path": "<Keyboard>/d",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "6906da93-54b7-4966-a22e-79c64c08dce6",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "",
                    "id": "15c24987-563f-4c1e-9e18-131503cbda7b",
                    "path": "<XRController>/{Primary2DAxis}",
                    "interactions": "",
                    "processors": "",
                    "groups": "XR",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "80f462ac-2b50-4d14-915b-c6ab529916d7",
                    "path": "<Joystick>/stick",
                    "interactions": "",
                    "processors": "",
                    "groups": "Joystick",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "29845516-3535-40fc-918c-073adaee8513",
                    "path": "<Gamepad>/rightTrigger",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Gamepad",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "624fb8a3-0391-4d94-9963-ff17d9d37d5a",
                    "path": "<Mouse>/leftButton",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Keyboard&Mouse",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "c031b9ec-173a-4c9c-833d-8191d50e8388",
                    "path": "<Touchscreen>/primaryTouch/tap",
                    "interactions": "",
                    "processors": "",
                    "groups": ";Touch",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "67d65d48-7201-48f8-bc9b-151c64a42d07",
                    "path": "<Joystick>/trigger",
                    "interactions": "",
                    "processors": "",
                    "groups": "Joystick",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "be5e9dd9-14b8-4361-9320-60b4b81e5a64",
                    "path": "<XRController>/{PrimaryAction}",
                    "interactions": "",
                    "processors": "",
                    "groups": "XR",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Keyboard&Mouse",
            "bindingGroup": "Keyboard&Mouse",
            "devices": [
                {
                    "devicePath": "<Keyboard>",
                    "isOptional": false,
                    "isOR": false
                },
                {
                    "devicePath": "<Mouse>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        },
        {
            "name": "Gamepad",
            "bindingGroup": "Gamepad",
            "devices": [
                {
                    "devicePath": "<Gamepad>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        },
        {
            "name": "Touch",
            "bindingGroup": "Touch",
            "devices": [
                {
                    "devicePath": "<Touchscreen>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        },
        {
            "name": "Joystick",
            "bindingGroup": "Joystick",
            "devices": [
                {
                    "devicePath": "<Joystick>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        },
        {
            "name": "XR",
            "bindingGroup": "XR",
            "devices": [
                {
                    "devicePath": "<XRController>",
                    "isOptional": false,
                    "isOR": false
                }
            ]
        }
    ]
})json";

}  // namespace

// ---- the "Player" action set ----

engine::InputAction& PlayerCharacterInput::PlayerActions::Move() const {
  // Called for its check alone, the result being dropped: after Dispose the action pointer is
  // null, and this throws std::logic_error before the next line would dereference it.
  m_Wrapper->Definition();
  return *m_Wrapper->m_Player_Move;
}

// Same guard as in Move. The returned reference points into the asset, so a caller must not keep
// it beyond Dispose.
engine::InputAction& PlayerCharacterInput::PlayerActions::Touch() const {
  m_Wrapper->Definition();
  return *m_Wrapper->m_Player_Touch;
}

// Enable, Disable and enabled of the action set go through here, so they too throw after disposal
// instead of reaching a null map.
engine::InputActionMap& PlayerCharacterInput::PlayerActions::Get() const {
  m_Wrapper->Definition();
  return *m_Wrapper->m_Player;
}

// Const because the action set is just a handle: the receiver and the ids live in the wrapper, so
// every PlayerActions made from one wrapper shares the same single receiver. Handlers added
// directly to the events, as PlayerInput does, are not among the stored ids and stay attached.
void PlayerCharacterInput::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
  // Fetching both actions first means a disposed wrapper throws here, before any handler or stored
  // id has changed.
  engine::InputAction& move = Move();
  engine::InputAction& touch = Touch();
  auto& ids = m_Wrapper->m_PlayerCallbackIds;
  // A non-null receiver marks the six ids as belonging to live handlers. On the first call, or
  // after a detach, there is nothing to remove and the ids are skipped.
  if (m_Wrapper->m_PlayerActionsCallbackInterface) {
    // The index of each id must match the order in which the ids are stored at the end of this
    // method: 0 to 2 for Move, 3 to 5 for Touch, each as started, performed, canceled. A change to
    // one order needs the same change to the other.
    move.started.Remove(ids[0]);
    move.performed.Remove(ids[1]);
    move.canceled.Remove(ids[2]);
    touch.started.Remove(ids[3]);
    touch.performed.Remove(ids[4]);
    touch.canceled.Remove(ids[5]);
    ids = {};
  }
  // Stored before the null test, so that a detaching call also records that no receiver is left
  // and the next call does not try to remove old ids.
  m_Wrapper->m_PlayerActionsCallbackInterface = instance;
  if (!instance) return;
  // The handlers capture the bare pointer and do not keep the receiver alive. A receiver that is
  // destroyed before this wrapper must first be detached with SetCallbacks(nullptr), or the next
  // event calls into freed memory.
  const auto onMove = [instance](const engine::InputAction::CallbackContext& c) { instance->OnMove(c); };
  const auto onTouch = [instance](const engine::InputAction::CallbackContext& c) { instance->OnTouch(c); };
  // One handler serves all three phases of an action, so the receiver has to tell them apart from
  // the context it is given. Passing the same receiver twice does not double its calls, because
  // its earlier six handlers were removed above.
  ids = {move.started.Add(onMove),   move.performed.Add(onMove),   move.canceled.Add(onMove),
         touch.started.Add(onTouch), touch.performed.Add(onTouch), touch.canceled.Add(onTouch)};
}

// ---- the definition ----

PlayerCharacterInput::PlayerCharacterInput() : asset_(engine::InputActionAsset::FromJson(DefinitionText)) {
  // The lookups run once, and the pointers found stay usable for as long as asset_ lives. The flag
  // true asks for an exception when a name is missing, so a constructed object has all three
  // pointers set. If a lookup throws, asset_ is already a complete member and is released by its
  // own destructor.
  m_Player = asset_->FindActionMap("Player", true);
  m_Player_Move = m_Player->FindAction("Move", true);
  m_Player_Touch = m_Player->FindAction("Touch", true);
}

// Frees the asset through its unique_ptr, so Dispose need not be called first. The map, action and
// receiver pointers own nothing.
PlayerCharacterInput::~PlayerCharacterInput() = default;

// The view refers to a string literal, so it stays valid for the whole run and also after Dispose.
std::string_view PlayerCharacterInput::DefinitionJson() { return DefinitionText; }

// Calling it again does no harm, since resetting an empty pointer and clearing null fields change
// nothing. There is no way back: the asset is created in the constructor alone, so a new wrapper
// is needed to read input again.
void PlayerCharacterInput::Dispose() {
  asset_.reset();
  // These pointed into the asset just destroyed. Clearing them leaves no dangling pointer behind,
  // and clearing the receiver and ids keeps the stored state consistent with having no handlers.
  m_Player = nullptr;
  m_Player_Move = nullptr;
  m_Player_Touch = nullptr;
  m_PlayerActionsCallbackInterface = nullptr;
  m_PlayerCallbackIds = {};
}

// The one gate to the asset for the forwarding methods below. It can return a mutable reference
// from a const method because constness of a unique_ptr does not extend to what it points to.
engine::InputActionAsset& PlayerCharacterInput::Definition() const {
  if (!asset_) throw std::logic_error("PlayerCharacterInput was disposed");
  return *asset_;
}

// Returns a reference to state held by the asset, valid until Dispose at the latest; copy the
// value if it must last longer.
const std::optional<engine::InputBinding>& PlayerCharacterInput::bindingMask() const {
  return Definition().bindingMask();
}
// The mask is taken by value and moved on, so a caller can hand over a temporary without a copy.
// An empty optional is passed through as it is.
void PlayerCharacterInput::SetBindingMask(std::optional<engine::InputBinding> mask) {
  Definition().SetBindingMask(std::move(mask));
}
// An empty optional and an optional holding an empty list are different values here, so test
// has_value() before looking at the list.
const std::optional<std::vector<std::string>>& PlayerCharacterInput::devices() const { return Definition().devices(); }
void PlayerCharacterInput::SetDevices(std::optional<std::vector<std::string>> devices) {
  Definition().SetDevices(std::move(devices));
}
// The order is that of "controlSchemes" in the JSON, and Scheme relies on it by storing positions
// in this list.
const std::vector<engine::InputControlScheme>& PlayerCharacterInput::controlSchemes() const {
  return Definition().controlSchemes();
}
bool PlayerCharacterInput::Contains(const engine::InputAction* action) const { return Definition().Contains(action); }
// The vector is the caller's own, but the actions in it still belong to the asset and die with it.
std::vector<engine::InputAction*> PlayerCharacterInput::actions() const { return Definition().actions(); }
// Works on the whole asset. As the definition holds the single map "Player", this covers the same
// actions as Player().Enable().
void PlayerCharacterInput::Enable() { Definition().Enable(); }
void PlayerCharacterInput::Disable() { Definition().Disable(); }

// Finds a scheme by name once and remembers its position in the caller's index field, where -1
// means not looked up yet. GamepadScheme, for example, starts at -1, finds position 1 in the JSON
// order and indexes directly from then on.
const engine::InputControlScheme& PlayerCharacterInput::Scheme(int& cachedIndex, std::string_view name) {
  // Fetched even when the index is already cached, so that a disposed wrapper throws here too.
  const engine::InputActionAsset& definition = Definition();
  if (cachedIndex == -1) cachedIndex = definition.FindControlSchemeIndex(name);
  // A failed lookup leaves a negative index, which must not reach the cast below: -1 as size_t
  // would be a huge position.
  if (cachedIndex < 0) throw std::logic_error("no control scheme \"" + std::string(name) + "\"");
  return definition.controlSchemes()[static_cast<size_t>(cachedIndex)];
}

// Each of these accessors pairs its own index field with its own name. Sharing a field between two
// of them would make the second return the scheme cached by the first. The name must equal the one
// in the JSON exactly, including the ampersand.
const engine::InputControlScheme& PlayerCharacterInput::KeyboardMouseScheme() {
  return Scheme(m_KeyboardMouseSchemeIndex, "Keyboard&Mouse");
}
const engine::InputControlScheme& PlayerCharacterInput::GamepadScheme() {
  return Scheme(m_GamepadSchemeIndex, "Gamepad");
}
const engine::InputControlScheme& PlayerCharacterInput::TouchScheme() { return Scheme(m_TouchSchemeIndex, "Touch"); }
const engine::InputControlScheme& PlayerCharacterInput::JoystickScheme() {
  return Scheme(m_JoystickSchemeIndex, "Joystick");
}
const engine::InputControlScheme& PlayerCharacterInput::XRScheme() { return Scheme(m_XRSchemeIndex, "XR"); }

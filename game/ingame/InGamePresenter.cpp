/*
 * Drives one race attempt from scene load to scene reload. Awake builds the model and then wires
 * two inputs to it: the race's event stream and the view's buttons. Race events are judged against
 * the game state, and their handlers change it through SetGameState and start a routine for the
 * dialogs. The model holds the state, play time, keys and characters that the handlers share, so
 * it has to exist before Bind and SetEvent run. A clear is booked before its dialogs open, so its
 * routines show a settled result.
 */
#include "game/ingame/InGamePresenter.h"

#include <cmath>
#include <optional>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/reactive/Observable.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/GAM.h"
#include "game/core/GameReport.h"
#include "game/core/GlobalSEName.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/RaceStatus.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGameView.h"
#include "game/ingame/RaceHud.h"
#include "game/ingame/RaceWords.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/goal/BaseChallenge.h"
#include "game/race/goal/Goal.h"
#include "game/race/goal/Judge.h"
#include "game/race/item/Item.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/PlayerService.h"
#include "game/services/StageResultBooking.h"
#include "game/services/StageService.h"
#include "game/services/TreasureChest.h"
#include "game/util/CountMath.h"
#include "game/util/EnumNames.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvVibrateManager.h"

namespace {

void Vibrate(VibrateType type) {
  if (ZorvVibrateManager* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(type);
}

NalvexManager* Sdk() { return NalvexManager::instance.get(); }

// A replay runs the order in RewardStageOrder instead of the player's own; 0 means a normal race.
// Replays send no game-state analytics and leave the stage number as it is.
bool IsRewardReplay() { return Service::Stage()->RewardStageOrder != 0; }

int32_t StageNum() { return Service::Player()->CurrentStageNum(); }

// The stage of the order, chosen afresh or kept from the last attempt. A stage the masters cannot
// give (random choice found nothing) falls back to the order's own stage row, then to the first
// stage row, so the player always gets a race.
std::optional<StageEntity> ChooseStage(const StageOrderEntity& order) {
  StageService& stages = *Service::Stage();
  // A kept choice returns before the queue is touched, so a retry meets the same stage and
  // SetStageQueue runs only for a fresh one. BookClear drops the choice through ResetNowStage.
  if (stages.NowStageEntity) return stages.NowStageEntity;
  std::optional<StageEntity> stage = stages.GetUnlockStageEntityByOrder(order);
  if (!stage) {
    engine::Log::Error("No stage can be chosen for order " + std::to_string(order.Id) + "; a fallback stage is played");
    stage = stages.GetStageEntity(order.StageId);
    if (!stage) stage = stages.FirstStageEntity();
    // Nothing is stored on this path, so the next attempt searches again.
    if (!stage) return std::nullopt;
  }
  stages.NowStageEntity = stage;
  stages.SetStageQueue(*stage);
  return stage;
}

}  // namespace

// Defined here because the header only forward-declares InGameModel, and the unique_ptr needs the
// complete type to delete it.
InGamePresenter::~InGamePresenter() = default;

bool InGamePresenter::ShouldRequestGameOverAd(int32_t gameOverCount, float interval) {
  // The fraction is cut off first: 3.7 becomes 3, so counts 3, 6 and 9 ask for an advertisement,
  // while 0.5 becomes 0. Testing n for 0 before the modulo also keeps the division by zero from
  // happening.
  const auto n = static_cast<int32_t>(interval);
  return n != 0 && gameOverCount % n == 0;
}

void InGamePresenter::Awake() {
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) {
    popups->HideWallet();
    popups->HideLoading();
    popups->ShowKey(Service::Player()->Key());
    popups->ShowWallet();
  }
  Service::Ad()->ShouldShowFullScreenAd = true;
  Init();
}

void InGamePresenter::Init() {
  StageService& stages = *Service::Stage();
  // The order alone follows the replay; the view is still given the player's own stage number and
  // checks for a replay itself when it writes the label.
  const int32_t orderNum = IsRewardReplay() ? stages.RewardStageOrder : StageNum();
  const StageOrderEntity order = stages.GetStageOrderEntityByPlayerStageNum(orderNum);
  const std::optional<StageEntity> stage = ChooseStage(order);
  if (!stage) {
    engine::Log::Error("There is no stage to play");
    // _model stays null here and neither Bind nor SetEvent runs. The event and button handlers use
    // _model without a check, so they must not be wired on this path.
    return;
  }
  _model = std::make_unique<InGameModel>(order, *stage);
  if (_view) _view->Init(StageNum(), *stage);
  _model->CreatePlayers(this);
  _model->CreateStage();
  _model->CreateWinnerCamera();
  // The HUD is bound only after the players and the stage have been created in the model.
  if (_view && _view->_raceHud) _view->_raceHud->Bind(*_model);
  Bind();
  SetEvent();
  GameReport::SetRaceState(this);
  // Told directly, without writing the model's state. SetRaceState comes first so that an onlooker
  // reacting to None can already ask this presenter about the race.
  TellGameState(GameState::None);
  if (_view && TreasureChest::IsOpen()) StartRoutine(ReopenChestAsync());
}

// A chest the last game left open comes back over the start screen before the next race.
engine::Routine InGamePresenter::ReopenChestAsync() {
  co_await _view->ShowTreasurePopup();
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowKey(Service::Player()->Key());
}

// The report was handed a raw pointer to this presenter in Init, so it has to be withdrawn before
// the object goes.
void InGamePresenter::OnDestroy() { GameReport::ClearRaceState(this); }

// ---- events of the race ----

void InGamePresenter::Bind() {
  // Onlookers hear each event before the flow acts on it, so an event's report line comes before
  // the lines of what it causes.
  const engine::IObservable<RaceEvent> events = _model->RaceEvents().Receive();
  events.Subscribe([](RaceEvent event) { GameReport::RaceEventHappened(event); }).AddTo(this);
  events.Subscribe([this](RaceEvent event) { OnRaceEvent(event); }).AddTo(this);
  engine::Observable::EveryUpdate()
      .Subscribe([this](int64_t) {
        // Time counts in Play alone: it stops at Finish, so the challenge and the judge that
        // follow don't add to the clear time.
        if (_model->GameState == GameState::Play) _model->UpdatePlayTime();
      })
      .AddTo(this);
}

// The state is read once, before a handler can change it, so an event is judged by the state it
// arrived in. The first ending wins: after a GameOver the state is no longer Play, and an NPCClear
// coming later matches no branch.
void InGamePresenter::OnRaceEvent(RaceEvent event) {
  const GameState state = _model->GameState;
  if (event == RaceEvent::Key) {
    OnKey();
  } else if (state == GameState::Play) {
    if (event == RaceEvent::GameOver) OnGameOver();
    if (event == RaceEvent::NPCClear) OnNPCClear();
    if (event == RaceEvent::Finish) OnFinish();
  } else if (state == GameState::Finish) {
    if (event == RaceEvent::ChallengeStart) OnChallengeStart();
    if (event == RaceEvent::ChallengeEnd) OnChallengeEnd();
    if (event == RaceEvent::Clear) OnClear();
  }
}

// A lost race ends the max-power offer and its timer: an offer opening over the result dialog
// would stop the game's clock under it, and the dialog's close button would never come.
void InGamePresenter::OnGameOver() {
  HideMaxPowerPopup();
  if (!IsRewardReplay()) Service::Analytics()->SendGameState(StageNum(), GameState::GameOver);
  SetGameState(GameState::GameOver);
  Vibrate(VibrateType::Heavy);
  CountGameOverAndAskForAd();
  ReportStageEnd(StageEndReport::Result::GameOver);
  StartRoutine(GameOverAsync());
}

// Here the user is still on its feet when the rival wins, so the joystick and the movement are
// switched off at once; after a fall, GameOverAsync hides the joystick.
void InGamePresenter::OnNPCClear() {
  HideMaxPowerPopup();
  if (_view) _view->HideJoyStick();
  _model->HideClearPlayerGimmick();
  _model->SetMove(false);
  SetGameState(GameState::Lose);
  if (!IsRewardReplay()) Service::Analytics()->SendGameState(StageNum(), GameState::Lose);
  Vibrate(VibrateType::Heavy);
  CountGameOverAndAskForAd();
  ReportStageEnd(StageEndReport::Result::Lose);
  StartRoutine(LoseAsync());
}

void InGamePresenter::CountGameOverAndAskForAd() {
  StageService& stages = *Service::Stage();
  // The count lives in the stage service because each attempt has a new presenter. Falls and lost
  // races share it: with an interval of 3, two falls and one lost race bring an advertisement.
  stages.GameOverCount += 1;
  if (ShouldRequestGameOverAd(stages.GameOverCount, RaceParam::Float("show_gameover_ads_interval"))) {
    // The action is empty, so nothing in the race flow waits for the advertisement; the report and
    // the result routine go on right after.
    Service::Ad()->ShowFullScreenAd(AdService::Action{});
  }
}

// The user has crossed the line but the stage isn't won yet. Moving to Finish stops the play time
// and opens the branch of OnRaceEvent that takes the challenge and Clear events.
void InGamePresenter::OnFinish() {
  _model->HideClearPlayerGimmick();
  if (_view) _view->HideJoyStick();
  _model->SetMove(false);
  SetGameState(GameState::Finish);
}

// With no challenge on the stage, or no view to show it, the goal gimmick starts at once.
// Otherwise the popup gets two callbacks, and the gimmick waits until the challenge ends.
void InGamePresenter::OnChallengeStart() {
  BaseChallenge* challenge = _model->Challenge.get();
  if (!challenge) {
    StartGoalGimmick();
    return;
  }
  HideMaxPowerPopup();
  if (!_view) {
    StartGoalGimmick();
    return;
  }
  auto startChallenge = [this] {
    // Fetched again at the time of the call, since the popup runs this later than the check above.
    BaseChallenge* current = _model->Challenge.get();
    CharacterPresenter* user = _model->Player.get();
    if (!current) return;
    // Counted before the launch, so that OnChallengeEnd finds this spin already included in
    // ChallengeCount.
    _model->AddChallengeCount();
    if (user && user->Model)
      user->Model->SetItemCount(CountMath::AddCapped(user->Model->ItemCount(), current->ItemCount()));
    current->Launch();
  };
  auto endChallenge = [this] { StartGoalGimmick(); };
  StartRoutine(_view->ShowChallengePopup(std::move(startChallenge), std::move(endChallenge)));
}

void InGamePresenter::OnChallengeEnd() {
  const BaseChallenge* challenge = _model->Challenge.get();
  const int32_t count = _model->ChallengeCount;
  const int32_t result = challenge ? challenge->ItemCount() : 0;
  // A retry needs all three: spins left, no jackpot and a negative result. With
  // retry_challenge_count at 1, the first spin gives 1 > 1, false, so a result of -5 offers a
  // retry; after the second, 2 > 1 ends it. A result of 0 or more goes straight on to the goal
  // gimmick, as does a missing challenge, which counts as 0.
  const bool outOfRetries = static_cast<float>(count) > RaceParam::Float("retry_challenge_count");
  const bool jackpot = result == RaceParam::Int("roulette_jackpot_count");
  if (!outOfRetries && !jackpot && result < 0) {
    if (_view) _view->ShowChallengeRetryReward();
    return;
  }
  if (_view) _view->HideChallengePopup();
  StartGoalGimmick();
}

void InGamePresenter::StartGoalGimmick() {
  if (::Goal* goal = _model->Goal.get()) goal->GoalGimmickStart();
}

void InGamePresenter::OnClear() {
  SetGameState(GameState::Clear);
  Vibrate(VibrateType::Heavy);
  // The clear's coins reach the coin box when the clear dialog says them.
  const int64_t coinsBefore = Service::Player()->Coin();
  BookClear();
  // Must follow BookClear: the report reads the wallet after the booking and takes the stage
  // number back by one on the assumption that it was raised.
  ReportStageEnd(StageEndReport::Result::Clear);

  Vibrate(VibrateType::Medium);
  if (auto audio = GAM::I()) audio->PlaySE(GlobalSEName::Cheer, false);
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowWalletAt(coinsBefore);
  if (CharacterPresenter* user = _model->Player.get()) {
    const auto confetti = ZorvResource::LoadGameObject(std::string(ResourcesData::EffectPath) + "/Confett",
                                                       ZorvResource::LoadType::BuildIn);
    if (confetti) Instantiate(*confetti, user->transform()->position(), glm::quat(1, 0, 0, 0));
  }
  StartRoutine(RaceParam::Int("is_clear_popup_test_a") == 1 ? ClearAsyncTestA() : ClearAsync());
}

// The stage's result, booked whole before any dialog: a replay only improves its clear record; a
// normal clear raises the gauges and the stage number and records the clear. Keys picked up and
// the order's base coins enter the wallet in both cases (the clear dialog's video later adds only
// what its multiplier gives beyond them).
void InGamePresenter::BookClear() {
  const bool replay = IsRewardReplay();
  // Sent before the booking, while StageNum() still gives the stage that was played.
  if (!replay) {
    Service::Analytics()->SendGameState(StageNum(), GameState::Clear);
    Service::Analytics()->SendShowAdsCount(StageNum(), _model->InterStitialCount);
  }
  StageResult result;
  result.outcome = replay ? StageResult::Outcome::ReplayClear : StageResult::Outcome::Clear;
  result.orderId = _model->Order.Id;
  result.stageId = _model->Stage.Id;
  result.items = UserItemCount();
  result.playTime = static_cast<int32_t>(_model->PlayTime);
  result.keys = _model->Key;
  result.pose = JudgePose();
  result.coins = _model->Order.Coin;
  result.itemParameter = _model->Order.ItemParameter;
  result.normalSkinParameter = _model->Order.NormalSkinParameter;
  StageResultBooking::Book(result);
  // Dropping the stored choice makes the next scene choose a new stage. The dialogs and the report
  // still to come read the model's own Order and Stage, so they are not affected.
  Service::Stage()->ResetNowStage();
}

std::optional<std::string> InGamePresenter::JudgePose() const {
  // The cast gives null both when there is no goal gimmick and when it is of another kind, so
  // those stages have no pose; neither has a judge that hasn't graded yet.
  const auto* judge = dynamic_cast<const Judge*>(_model->GoalGimmickComponent());
  if (!judge || judge->LastPose().empty()) return std::nullopt;
  return judge->LastPose();
}

// Keys picked up are held in the model and reach the wallet only through BookClear; the two losing
// handlers book none. The counter therefore shows the sum: 2 in the wallet and 1 picked up read as
// 3.
void InGamePresenter::OnKey() {
  _model->AddKey();
  Vibrate(VibrateType::Heavy);
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) {
    popups->ShowKey(Service::Player()->Key() + _model->Key);
  }
}

void InGamePresenter::ShowMaxPowerPopup() {
  if (_view && _model) _view->ShowMaxPowerPopup(_model->Player.get());
}

void InGamePresenter::HideMaxPowerPopup() {
  if (_view) _view->HideMaxPowerPopup();
}

// ---- the buttons ----

void InGamePresenter::SetEvent() {
  InGameView* view = _view.get();
  if (!view) return;
  if (view->StartBtn) view->StartBtn->onClick.AddListener([this] { OnStartButton(); });
  if (view->RewardItemBtn) view->RewardItemBtn->onClick.AddListener([this] { OnRewardItemButton(); });
  if (view->ResumeBtn) view->ResumeBtn->onClick.AddListener([this] { OnResumeButton(); });
  if (view->ConfigBtn)
    view->ConfigBtn->onClick.AddListener([this] {
      if (_view) _view->ShowSettingPanel();
    });
  if (view->NameBox)
    view->NameBox->onEndEdit.AddListener([this](const std::string& name) {
      if (_view) _view->UpdatePlayerName(_model->Player.get(), name);
    });
}

void InGamePresenter::StartGameSdk() {
  if (NalvexManager* sdk = Sdk()) {
    sdk->OnTjCustom("self_Start", "level", std::to_string(StageNum()));
    sdk->OnTjCustom("self_Start", "start", "1");
  }
}

// The race starts only from None: a second press (or the video answering late) does nothing.
void InGamePresenter::StartAction() {
  Vibrate(VibrateType::Medium);
  if (_view) {
    _view->HideHomeUI();
    _view->ShowJoyStick();
  }
  _model->SetMove(true);
  engine::GameObject::ForEachActive([](engine::GameObject* object) {
    if (auto* item = object->GetComponent<Item>(); item && item->FieldNum == 1) item->ShowItem();
  });
  // Play is announced last, when movement is on and the items of field 1 are shown, so listeners
  // to the change find the race ready.
  SetGameState(GameState::Play);
}

void InGamePresenter::OnStartButton() {
  if (_model->GameState != GameState::None) return;
  StartGameSdk();
  StartAction();
  if (NalvexManager* sdk = Sdk()) sdk->OnTjStartLevel(StageNum());
  if (_view) {
    _view->StartTimer(_model->Player.get());
    _view->ShowUserSkinPopup(_model->Player.get());
  }
}

void InGamePresenter::OnRewardItemButton() {
  NalvexManager* sdk = Sdk();
  if (!sdk || _model->GameState != GameState::None) return;
  sdk->OnShowAd("buff_mfzs", [this] {
    // Checked again because the player may have pressed start while the video was pending.
    if (_model->GameState != GameState::None) return;
    if (NalvexManager* answered = Sdk()) answered->OnTjCustom("ad_video_ready", "ad_pos", "buff_mfzs");
    StartGameSdk();
    Service::Analytics()->SendRewardType(RewardType::HomeItemCount);
    if (CharacterPresenter* user = _model->Player.get(); user && user->Model) {
      // Set, not added: a RewardItemCount of 10 starts the user at 10 whatever it held. It has to
      // come before StartAction so the race begins with that count.
      user->Model->SetItemCount(_model->Stage.RewardItemCount);
    }
    GameReport::Reward(RewardType::HomeItemCount, _model->Stage.RewardItemCount);
    StartAction();
  });
}

void InGamePresenter::OnResumeButton() {
  // A race paused because the player turned away is still in play: it goes on as it was
  // (InGamePauseView resumes it), with no second start.
  if (_model->GameState == GameState::Play) return;
  // Unlike StartAction, this leaves the home interface, the joystick and the items as they are.
  _model->SetMove(true);
  SetGameState(GameState::Play);
  if (!_view) return;
  if (_view->ResumeBtn) _view->ResumeBtn->gameObject()->SetActive(false);
  _view->StartTimer(_model->Player.get());
  _view->ShowUserSkinPopup(_model->Player.get());
}

// ---- the ends of the race ----

// The user's fall plays out, the camera holding where it stood, before the dialog names it.
engine::Routine InGamePresenter::GameOverAsync() {
  if (_view) _view->HideJoyStick();
  engine::LocalText outcome = RaceWords::Fell({});
  if (CharacterPresenter* user = _model->Player.get()) {
    if (user->Model) outcome = RaceWords::Fell(user->Model->DeathCause);
    PlayFall(*user);
  }
  // The same length as the tweens in PlayFall, so the fall has ended when the dialog opens.
  co_await engine::Wait::Seconds(kFallSeconds);
  if (_view) {
    co_await _view->ShowGameOverPanel(_model->InterStitialCount, _model->Stage, _model->Order,
                                      static_cast<int32_t>(_model->PlayTime), std::move(outcome));
  }
  // The same stage again: the stage choice is kept until a clear, a skip or a give-up.
  ReloadScene();
}

// The camera turns to the rival crossing the line and stays on it a moment before the dialog.
engine::Routine InGamePresenter::LoseAsync() {
  // Together with the wait below, the dialog opens about 1.6 seconds after the loss: 0.1 before
  // the camera turns and 1.5 on the rival.
  co_await engine::Wait::Seconds(0.1);
  _model->SetWinnerCamera();
  engine::LocalText outcome = RaceWords::RivalFirst(WinnerName());
  co_await engine::Wait::Seconds(kWinnerShownSeconds);
  if (_view) {
    co_await _view->ShowGameOverPanel(_model->InterStitialCount, _model->Stage, _model->Order,
                                      static_cast<int32_t>(_model->PlayTime), std::move(outcome));
  }
  ReloadScene();
}

// Each awaited dialog must end before the next opens, and the scene is loaded again only after the
// last one. The stage's result was booked in OnClear, so it doesn't depend on how far the player
// gets through these.
engine::Routine InGamePresenter::ClearAsync() {
  co_await engine::Wait::Seconds(2.0);
  if (_view) {
    _view->ShowReviewPopup();
    co_await _view->ShowClearPanel(_model->Order, _model->PlayTime, RaceWords::UserFirst());
    co_await _view->ShowNormalSkinPopup();
    co_await _view->ShowItemPopup();
    co_await _view->ShowTreasurePopup();
  }
  ReloadScene();
}

engine::Routine InGamePresenter::ClearAsyncTestA() {
  co_await engine::Wait::Seconds(2.0);
  if (_view) {
    _view->ShowReviewPopup();
    co_await _view->ShowClearPanelTestA(_model->PlayTime, UserItemCount(), _model->Order, _model->Stage,
                                        RaceWords::UserFirst());
    // This sequence shows the skin gauge with the order's parameter where ClearAsync shows the
    // normal skin popup; the item and treasure steps are the same.
    co_await _view->ShowSkinGaugePopup(static_cast<float>(_model->Order.NormalSkinParameter));
    co_await _view->ShowItemPopup();
    co_await _view->ShowTreasurePopup();
  }
  ReloadScene();
}

void InGamePresenter::ReloadScene() {
  // A dialog of the result may have asked for a scene already.
  if (engine::SceneManager::PendingSceneName().empty()) engine::SceneManager::LoadScene(GlobalSceneName::InGame);
}

// ---- helpers ----

void InGamePresenter::SetGameState(GameState state) {
  _model->SetGameState(state);
  TellGameState(state);
}

// The report's line first, then the parts of the game that act on the change: as the lines have
// always come.
void InGamePresenter::TellGameState(GameState state) {
  GameReport::GameStateChanged(state);
  RaceStatus::StateChanged(state);
}

// A missing character or character model counts as 0 items, so reports and bookings need no check
// of their own.
int32_t InGamePresenter::UserItemCount() const {
  const CharacterPresenter* user = _model->Player.get();
  return user && user->Model ? user->Model->ItemCount() : 0;
}

// A normal clear of stage 7 is reported after the booking, when StageNum() gives 8, so 1 is taken
// off. A replay or a loss raises nothing and reports the number as it stands.
void InGamePresenter::ReportStageEnd(StageEndReport::Result result) {
  StageEndReport report;
  // The stage number the stage was played at, before a clear raised it.
  report.StageNum = StageNum() - (result == StageEndReport::Result::Clear && !IsRewardReplay() ? 1 : 0);
  report.Order = _model->Order.Id;
  report.Stage = _model->Stage.Id;
  report.Outcome = result;
  report.PlayTime = _model->PlayTime;
  report.Items = UserItemCount();
  if (result == StageEndReport::Result::Clear) report.Pose = JudgePose();
  report.Coins = Service::Player()->Coin();
  report.Keys = Service::Player()->Key();
  GameReport::StageEnded(report);
  RaceStatus::StageEnded(report);
}

void InGamePresenter::PlayFall(CharacterPresenter& user) {
  if (engine::VirtualCamera* camera = _model->PlayerCamera()) camera->SetFollow(nullptr);
  engine::Transform& body = *user.transform();
  // The drop is added in world axes, whichever way the user faces: from (2, 0, 10) the body ends
  // at (2, -1.2, 10.6).
  engine::tween::DOMove(body, body.position() + kFallDrop, kFallSeconds).SetEase(engine::tween::Ease::InQuad);
  const glm::vec3 ahead = body.forward();
  // The heading is the angle around the vertical axis with +z as 0: facing (0, 0, 1) gives 0
  // degrees, facing (1, 0, 0) gives 90. Passing it on keeps the user's direction while it tips; a
  // 0 there would turn the body towards +z as it falls.
  const float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
  engine::tween::DOLocalRotate(body, {kFallPitch, heading, 0.0f}, kFallSeconds);
}

// The rival the winner camera shows, by the name it raced under.
std::string InGamePresenter::WinnerName() const {
  const engine::Transform* winner = _model->GetWinningCharacter();
  const auto& names = _model->RivalNames();
  // Counts only characters that have a model and aren't the user, since names are matched to
  // rivals by position. With a list of user, A, B and B winning, the user is skipped, A moves the
  // index to 1 and names[1] is returned. If no rival matches, or the names run out, the result is
  // empty. Rivals counts in the same way, so both must change together.
  size_t rival = 0;
  for (const auto& entry : _model->PlayerList) {
    const CharacterPresenter* character = entry.get();
    if (!character || !character->Model || character->Model->IsUser()) continue;
    if (character->transform() == winner && rival < names.size()) return names[rival];
    ++rival;
  }
  return {};
}

// ---- the race as onlookers see it ----

namespace {

// The character must have a model, which is dereferenced unchecked; User and Rivals test for it
// before calling.
RaceRunnerState RunnerStateOf(const InGameModel& race, const CharacterPresenter& character, std::string name) {
  RaceRunnerState state;
  const CharacterModel& model = *character.Model;
  state.Id = model.PlayerId;
  state.Name = std::move(name);
  state.Items = model.ItemCount();
  // The state's numeric value is the index into the name table, so the table has to follow the
  // order of GimmickType, starting from 0.
  state.State = std::string(EnumNames<GimmickType>::Values[static_cast<size_t>(model.CurrentState.Value())]);
  state.Field = model.FieldNum();
  const glm::vec3 position = character.transform()->position();
  state.X = position.x;
  state.Z = position.z;
  state.Clear = model.IsClear();
  state.Death = model.IsDeath();
  state.DistanceToGoal = race.DistanceToGoal(character);
  return state;
}

}  // namespace

// Order, User and Rivals can be asked at any time: while there is no model they answer with
// nothing instead of failing.
std::optional<int32_t> InGamePresenter::Order() const {
  if (!_model) return std::nullopt;
  return _model->Order.Id;
}

std::optional<RaceRunnerState> InGamePresenter::User() const {
  const CharacterPresenter* user = _model ? _model->Player.get() : nullptr;
  if (!user || !user->Model) return std::nullopt;
  return RunnerStateOf(*_model, *user, Service::Player()->PlayerName());
}

std::vector<RaceRunnerState> InGamePresenter::Rivals() const {
  std::vector<RaceRunnerState> rivals;
  if (!_model) return rivals;
  size_t rival = 0;
  for (const auto& entry : _model->PlayerList) {
    const CharacterPresenter* character = entry.get();
    if (!character || !character->Model || character->Model->IsUser()) continue;
    const auto& names = _model->RivalNames();
    // A rival beyond the end of the name list is still reported, with an empty name.
    rivals.push_back(RunnerStateOf(*_model, *character, rival < names.size() ? names[rival] : std::string{}));
    ++rival;
  }
  return rivals;
}

// The templates the race loads by path: every name the masters can ask for is there, and the
// fields, gimmicks, characters and skins carry what the race reads from them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/race/CharacterAnimator.h"
#include "content/race/FieldTemplates.h"
#include "content/race/GimmickTemplates.h"
#include "content/race/RaceContent.h"
#include "content/race/RaceMaterials.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/BgEntity.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/gimmicks/IGimmickTrigger.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/race/gimmicks/breakwall/BreakWallGimmick.h"
#include "game/race/gimmicks/pushwall/PushWallGimmick.h"
#include "game/race/gimmicks/swim/SwimGimmick.h"
#include "game/race/gimmicks/tricycle/TricycleGimmick.h"
#include "game/race/gimmicks/vegetable/VegetableGimmick.h"
#include "game/race/gimmicks/weight/WeightGimmick.h"
#include "game/race/goal/Field.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"
#include "game/race/view/CharacterView.h"
#include "tests/content/race/MasterNames.h"

namespace {

// Every test builds its paths through here: the folder constant, one slash, then the template's
// name, so In(folder, "Field04") ends in "/Field04". Neither part should bring a slash of its own
// at the join.
std::string In(const char* folder, const std::string& name) { return std::string(folder) + "/" + name; }

class RaceTemplatesTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so the content is registered before each test
  // body, and after the runtime member has been constructed.
  RaceTemplatesTest() { RaceContent::Register(); }

  // Takes the short path and lets ZorvResource::FullPath complete it. The lane colour test spells
  // out paths that start with "BuildIn/" and therefore calls Resources::Load directly instead of
  // going through here.
  static std::shared_ptr<engine::Prefab> Template(const std::string& path) {
    return engine::Resources::Load<engine::Prefab>(ZorvResource::FullPath(path));
  }
  // Gives null when the template does not load. The instances are not destroyed between rounds of
  // a loop, so several fields or gimmicks can stand in the runtime at once; the tests search from
  // the returned root rather than by a global name for that reason.
  static engine::GameObject* Make(const std::string& path) {
    auto prefab = Template(path);
    return prefab ? engine::Object::Instantiate(*prefab) : nullptr;
  }

  // No test in this file steps it: everything is read from the templates as they are right after
  // instantiation, before a frame has run.
  engine::Runtime runtime;
};

TEST_F(RaceTemplatesTest, EveryTemplateNameTheMastersCanAskForResolves) {
  // Pairs a table of the masters with the folder its names are loaded from. A new table of
  // templates needs its own row here to be covered.
  const std::vector<std::pair<const char*, const char*>> tables{{"field", ResourcesData::FieldPath},
                                                                {"gimmick", ResourcesData::GimmickPath},
                                                                {"skin", ResourcesData::SkinPath},
                                                                {"bg", ResourcesData::BgPath}};
  for (const auto& [table, folder] : tables) {
    // The checks in these loops are EXPECTs, so one run reports every missing name and not just
    // the first.
    for (const std::string& name : MasterNames::Names(table)) {
      EXPECT_NE(Template(In(folder, name)), nullptr) << table << " " << name;
    }
  }
  // The ground material of every area the gimmick zones take from the background record.
  for (const std::string& name : MasterNames::Names("bg")) {
    EXPECT_NE(engine::Resources::Load<engine::Material>(ZorvResource::FullPath(In(ResourcesData::MaterialPath, name))),
              nullptr)
        << name;
  }
  // These are asked for by fixed path instead of through a table, so the list is kept by hand and
  // has to grow with each new one.
  for (const char* path : {"Prefabs/Character/Player", "Prefabs/Character/NPC", "Prefabs/Item/Item",
                           "Prefabs/Item/DropItem", "Prefabs/Item/DefaultItem", "Prefabs/Effect/Smoke",
                           "Prefabs/Effect/Marker", "Prefabs/Effect/Confett", "Prefabs/Gimmick/ArrowTutorial"}) {
    EXPECT_NE(Template(path), nullptr) << path;
  }
}

TEST_F(RaceTemplatesTest, LaneColoursCoverTheLargestRaceOfTheMasters) {
  const int lanes = MasterNames::MostLanes();
  // This must stop the test on failure, because the loop below indexes the colours up to lanes -
  // 1.
  ASSERT_LE(lanes, static_cast<int>(RaceMaterials::LaneColors().size()));
  EXPECT_NE(engine::Resources::Load<engine::Material>("BuildIn/Materials/Player1"), nullptr);
  EXPECT_NE(engine::Resources::Load<engine::Material>("BuildIn/Materials/Character/Player 0"), nullptr);
  // Orders colours by red, green and blue and leaves alpha out, so two lanes that differ only in
  // alpha count as the same colour.
  std::set<engine::Color, bool (*)(const engine::Color&, const engine::Color&)> colours(
      [](const engine::Color& a, const engine::Color& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); });
  // Rivals are numbered from 2 because the user has the first lane. With four lanes the loop loads
  // NPC2, NPC3 and NPC4, found at indices 1, 2 and 3 of the lane colours.
  for (int rival = 2; rival <= lanes; ++rival) {
    auto material = engine::Resources::Load<engine::Material>("BuildIn/Materials/NPC" + std::to_string(rival));
    ASSERT_NE(material, nullptr) << rival;
    // Compares the materials themselves, not their colours: loading by path has to give the very
    // material the lane table holds.
    EXPECT_EQ(material, RaceMaterials::LaneColors()[static_cast<size_t>(rival - 1)]);
    colours.insert(material->color());
  }
  colours.insert(RaceMaterials::UserLaneColor()->color());
  // A set drops duplicates, so its size reaches the lane count only if the rivals' colours and the
  // user's are all different. With four lanes, three rivals and the user must leave four entries.
  EXPECT_EQ(static_cast<int>(colours.size()), lanes) << "two lanes share a colour";
}

// What the stage reads from a field: its length (the floor it spans), items to share out, keys
// to show and a look for every area.
TEST_F(RaceTemplatesTest, FieldsCarryTheirLengthItemsKeysAndAreaLooks) {
  for (const FieldTemplates::Layout& layout : FieldTemplates::Layouts()) {
    SCOPED_TRACE(layout.name);
    engine::GameObject* field = Make(In(ResourcesData::FieldPath, layout.name));
    ASSERT_NE(field, nullptr);
    ASSERT_GT(layout.length, 0.0f);
    const auto* floor = field->transform()->Find("Floor")->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(floor, nullptr);
    // The floor runs from z 0 to the layout's length with its top at y 0. The passage tests rely
    // on this: they set their runner down at y 0.02 and expect it to get beyond layout.length.
    EXPECT_NEAR(floor->bounds().min().z, 0.0f, 1e-4f);
    EXPECT_NEAR(floor->bounds().max().z, layout.length, 1e-4f);
    EXPECT_NEAR(floor->bounds().max().y, 0.0f, 1e-4f);
    const auto* component = field->GetComponent<Field>();
    ASSERT_NE(component, nullptr) << "stage construction reads the length from the field's Field";
    EXPECT_FLOAT_EQ(component->Length(), layout.length);

    const auto items = field->GetComponentsInChildren<Item>(true);
    EXPECT_GE(items.size(), 25u);
    for (const Item* item : items) {
      EXPECT_TRUE(item->gameObject()->CompareTag("Item"));
      const auto* ball = item->GetComponent<engine::Collider>();
      ASSERT_NE(ball, nullptr);
      EXPECT_TRUE(ball->isTrigger);
      EXPECT_NE(item->_defaultItem.get(), nullptr);
      // An item needs a colour for each lane of the largest race, so a stage with more entries in
      // npc_ids raises this minimum.
      EXPECT_GE(item->_colors.size(), static_cast<size_t>(MasterNames::MostLanes()));
      // The position is relative to the item's parent. For a layout 30 long, an item has to lie
      // strictly between z 0.5 and 29.5 and inside the field's half width on either side.
      const glm::vec3 at = item->transform()->localPosition();
      EXPECT_TRUE(at.z > 0.5f && at.z < layout.length - 0.5f && std::abs(at.x) < FieldTemplates::kHalfWidth);
    }

    engine::Transform* keys = field->transform()->Find("Keys");
    ASSERT_NE(keys, nullptr);
    EXPECT_GE(keys->childCount(), 1u);
    EXPECT_EQ(component->_keys.size(), keys->childCount()) << "every key place can be the one shown";
    for (size_t i = 0; i < keys->childCount(); ++i) {
      engine::GameObject* key = keys->GetChild(i)->gameObject();
      EXPECT_TRUE(key->CompareTag("Key"));
      // Keys are inactive in the template, so none can be seen or picked up until something
      // switches it on.
      EXPECT_FALSE(key->activeSelf());
      EXPECT_NE(key->GetComponent<engine::Collider>(), nullptr);
    }
    // A look is found by the exact name of its background record, as a direct lookup under the
    // field. Adding a row to the bg table therefore requires a child of that name in every field,
    // switched off to begin with.
    for (const std::string& area : MasterNames::Names("bg")) {
      engine::Transform* look = field->transform()->Find(area);
      ASSERT_NE(look, nullptr) << area;
      EXPECT_FALSE(look->gameObject()->activeSelf()) << area;
    }
    // The floor's box is solid but painted by a look: the plain one until an area's takes over.
    EXPECT_EQ(floor->GetComponent<engine::MeshRenderer>(), nullptr);
    engine::GameObject* plain = field->transform()->Find(Field::kPlainLook)->gameObject();
    // Has to be checked before Init, which switches the plain look off.
    EXPECT_TRUE(plain->activeSelf());
    // A hand-made record is enough here, since the look is chosen by Name; it must match one of
    // the children checked in the loop above.
    BgEntity park;
    park.Name = "Park";
    field->GetComponent<Field>()->Init(false, park);
    EXPECT_TRUE(field->transform()->Find("Park")->gameObject()->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
  }
}

// What the stage and the triggers read from a gimmick: the tagged start and end, the length
// between them, the sensor, the triggers under it and the parts its kind paints.
TEST_F(RaceTemplatesTest, GimmicksCarryTheirMarkersSensorTriggersAndKind) {
  for (const GimmickTemplates::Kind& kind : GimmickTemplates::Kinds()) {
    SCOPED_TRACE(kind.name);
    engine::GameObject* root = Make(In(ResourcesData::GimmickPath, kind.name));
    ASSERT_NE(root, nullptr);
    auto* gimmick = root->GetComponent<Gimmick>();
    ASSERT_NE(gimmick, nullptr);
    // The markers are dereferenced from here on, so the test stops if either is unset.
    ASSERT_TRUE(gimmick->Start && gimmick->End);
    EXPECT_TRUE(gimmick->Start->CompareTag("Start"));
    EXPECT_TRUE(gimmick->End->CompareTag("End"));
    EXPECT_NEAR(gimmick->Start->transform()->position().z, 0.0f, 1e-4f);
    EXPECT_GT(gimmick->Length(), 0.0f);
    // The table of kinds and the built template must agree, because CoursePassageTest takes the
    // length from the table to decide how far a runner should have come.
    EXPECT_FLOAT_EQ(gimmick->Length(), kind.length);
    for (engine::GameObject* marker : {gimmick->Start.get(), gimmick->End.get()}) {
      const auto* collider = marker->GetComponent<engine::Collider>();
      ASSERT_NE(collider, nullptr) << marker->name();
      EXPECT_TRUE(collider->isTrigger);
      // A character's controller is 2 high and starts at its feet, so a marker has to be taller
      // than that.
      EXPECT_GT(collider->bounds().size.y, 2.0f) << marker->name() << " must reach a character's whole height";
    }
    ASSERT_TRUE(gimmick->_hideStartSenser);
    EXPECT_TRUE(gimmick->_hideStartSenser->isTrigger);
    // The sensor ends before z 0, where the start marker stands, so a runner coming down the
    // course reaches it ahead of the start.
    EXPECT_LT(gimmick->_hideStartSenser->bounds().max().z, 0.0f);
    EXPECT_TRUE(gimmick->_ground);
    EXPECT_GE(gimmick->_colors.size(), static_cast<size_t>(MasterNames::MostLanes()));

    const auto triggers = root->GetComponentsInChildren<IGimmickTrigger>();
    // Exactly one trigger is allowed per gimmick, which is what lets this test take front() and
    // the next one use GetComponentInChildren without choosing between several.
    ASSERT_EQ(triggers.size(), 1u);
    const auto* volume = triggers.front()->GetComponent<engine::Collider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
    // The trigger sits on a child and never on the root: the checks for Vegetable01 and Weight01
    // climb from it to its parent.
    EXPECT_NE(triggers.front()->gameObject(), root);
  }
}

// The test before this one asks only for the base Gimmick. Here each name is tied to its concrete
// class, and the number of parts that class holds is pinned, so changing a template's parts means
// changing the count as well.
TEST_F(RaceTemplatesTest, EachGimmickIsItsKindWithItsOwnPartsToPaint) {
  const auto make = [&](const char* name) {
    engine::GameObject* root = Make(In(ResourcesData::GimmickPath, name));
    return root;
  };
  for (const char* name : {"Swim01", "Swim02"}) {
    auto* swim = make(name)->GetComponent<SwimGimmick>();
    ASSERT_NE(swim, nullptr) << name;
    EXPECT_EQ(swim->_walls.size(), 3u) << "two walls and the float";
  }
  for (const char* name : {"Tricycle01", "Tricycle02"}) {
    auto* tricycle = make(name)->GetComponent<TricycleGimmick>();
    ASSERT_NE(tricycle, nullptr) << name;
    EXPECT_TRUE(tricycle->_tricycle);
  }
  auto* push = make("PushWall01")->GetComponent<PushWallGimmick>();
  ASSERT_NE(push, nullptr);
  ASSERT_TRUE(push->_wall);
  // The wall itself must be solid, unlike the trigger volume in front of it; CoursePassageTest
  // depends on it to hold a runner without items.
  EXPECT_FALSE(push->_wall->GetComponent<engine::Collider>()->isTrigger) << "the wall stops the weak";

  engine::GameObject* breakWall = make("BreakWall01");
  auto* bricks = breakWall->GetComponent<BreakWallGimmick>();
  ASSERT_NE(bricks, nullptr);
  EXPECT_EQ(bricks->_walls.size(), 9u);
  auto* wallAnimator = breakWall->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(wallAnimator, nullptr);
  // Looks the state up by name on layer 0, so renaming it in the wall's controller breaks this.
  EXPECT_NE(wallAnimator->runtimeAnimatorController()->FindState(0, "Break"), nullptr);

  engine::GameObject* vegetable = make("Vegetable01");
  ASSERT_NE(vegetable->GetComponent<VegetableGimmick>(), nullptr);
  EXPECT_EQ(vegetable->GetComponent<VegetableGimmick>()->_walls.size(), 2u);
  // The vegetable finds its gimmick as its parent.
  EXPECT_EQ(vegetable->GetComponentInChildren<IGimmickTrigger>()->transform()->parent(), vegetable->transform());

  engine::GameObject* weight = make("Weight01");
  ASSERT_NE(weight->GetComponent<WeightGimmick>(), nullptr);
  EXPECT_EQ(weight->GetComponent<WeightGimmick>()->_weights.size(), 4u);
  // A lift takes the trigger's parent away, and with it the barbell that bars the lane.
  engine::Transform* barbell = weight->GetComponentInChildren<IGimmickTrigger>()->transform()->parent();
  // If the trigger hung directly under the root, its parent would be the whole gimmick and a lift
  // would carry off everything, markers included.
  ASSERT_NE(barbell, weight->transform());
  EXPECT_NE(barbell->Find("Barrier"), nullptr);
}

TEST_F(RaceTemplatesTest, CharactersCarryControllerPresenterViewAndAnimator) {
  struct Case {
    const char* path;
    bool user;
  };
  // Both prefabs go through the same checks; the user flag only turns the expected presenter class
  // and layer around.
  for (const Case& c : {Case{"Prefabs/Character/Player", true}, Case{"Prefabs/Character/NPC", false}}) {
    SCOPED_TRACE(c.path);
    engine::GameObject* character = Make(c.path);
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->CompareTag("Character"));
    auto* controller = character->GetComponent<engine::CharacterController>();
    ASSERT_NE(controller, nullptr);
    // A lookup by the base type has to find the controller, so no other collider may be returned
    // ahead of it on the character's root.
    EXPECT_EQ(character->GetComponent<engine::Collider>(), controller) << "the race's contacts go through it";
    // Height 2 around a centre at y 1 reaches from 1 - 1 = 0 to 1 + 1 = 2, so the character's
    // position is the point between its feet.
    EXPECT_FLOAT_EQ(controller->height, 2.0f);
    EXPECT_FLOAT_EQ(controller->center.y, 1.0f);
    auto* presenter = character->GetComponent<CharacterPresenter>();
    ASSERT_NE(presenter, nullptr);
    // The two casts together make sure the presenter is of the one class and not of the other.
    EXPECT_EQ(dynamic_cast<PlayerCharacterPresenter*>(presenter) != nullptr, c.user);
    EXPECT_EQ(dynamic_cast<NPCCharacterPresenter*>(presenter) != nullptr, !c.user);
    EXPECT_EQ(presenter->View(), character->GetComponent<CharacterView>());
    // Needed besides the comparison above, which would also hold if both sides were null.
    ASSERT_NE(presenter->View(), nullptr);
    // Checks both directions: the player is on the "Player" layer and the NPC is not.
    EXPECT_EQ(character->layer() == engine::LayerMask::NameToLayer("Player"), c.user);
    EXPECT_NE(character->GetComponentInChildren<engine::Animator>(), nullptr);
    const engine::Transform* shadow = character->transform()->Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->GetComponent<engine::MeshRenderer>()->isShadow()) << "light mode leaves the blob shadow out";
  }
}

TEST_F(RaceTemplatesTest, CharacterAnimatorHasEveryStateTheRaceAndTheGoalPlay) {
  const auto controller = CharacterAnimator::Controller();
  // All of these are looked up on layer 0 by exact name. The list is kept by hand, so a newly
  // played state has to be added to it.
  for (const char* state : {"Idle", "Run", "Swim", "SwimIdle", "Tricycle", "PushWall", "Weight", "Vegetable",
                            "FallDown", "Dance", "Walk", "Sad", "Pose1", "Pose2", "Pose3", "Pose4"}) {
    EXPECT_NE(controller->FindState(0, state), nullptr) << state;
  }
  // The state refers to its speed parameter only by name, so the loop below also checks that the
  // controller declares a float called that.
  EXPECT_EQ(controller->FindState(0, "Run")->speedParameter, "RunSpeed");
  bool hasRunSpeed = false;
  for (const auto& parameter : controller->floats()) hasRunSpeed |= parameter.name == "RunSpeed";
  EXPECT_TRUE(hasRunSpeed);
  // Strictly greater, so that kPunchLayer is a valid index into the layers on the next line.
  ASSERT_GT(static_cast<int>(controller->layers().size()), CharacterAnimator::kPunchLayer);
  // At weight 0 the punch layer adds nothing to the pose until its weight is raised.
  EXPECT_FLOAT_EQ(controller->layers()[CharacterAnimator::kPunchLayer].defaultWeight, 0.0f);
  bool punchTrigger = false;
  for (const auto& trigger : controller->triggers()) {
    // One and the same trigger has to meet all three conditions: the name, the punch layer, and a
    // target state that exists on that layer.
    punchTrigger |= trigger.name == "BreakWall" && trigger.layer == CharacterAnimator::kPunchLayer &&
                    controller->FindState(trigger.layer, trigger.state) != nullptr;
  }
  EXPECT_TRUE(punchTrigger);
}

// Body skins grow through their body's blend shape and lane colour slot; no two look alike.
TEST_F(RaceTemplatesTest, SkinsAreBodiesOrItemLooksAndNoTwoBodiesLookAlike) {
  // Maps a look's signature to the skin that first had it, so a failure can name both skins.
  std::map<std::string, std::string> looks;
  for (const auto& row : MasterNames::Rows("skin")) {
    const std::string name = row.at("name").get<std::string>();
    SCOPED_TRACE(name);
    engine::GameObject* skin = Make(In(ResourcesData::SkinPath, name));
    ASSERT_NE(skin, nullptr);
    auto* body = skin->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    // Rows of this type are item looks: they have a plain mesh and no skinned body, so the body
    // checks below are skipped for them.
    if (row.at("skin_type").get<int>() == 2) {
      EXPECT_EQ(body, nullptr);
      EXPECT_NE(skin->GetComponentInChildren<engine::MeshRenderer>(), nullptr);
      continue;
    }
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetBlendShapeIndex(engine::SkinnedMeshRenderer::SlimShape), 0);
    // Must stop the test on failure, as the signature reads the first slot.
    ASSERT_GE(body->sharedMaterials().size(), 3u) << "outfit, skin and the lane colour a rival replaces";
    // The signature is the red and green of the first material followed by the name of each worn
    // part. Blue is not part of it, so bodies that differ only in blue and wear the same parts
    // count as alike.
    std::string signature =
        std::to_string(body->sharedMaterials()[0]->color().r) + std::to_string(body->sharedMaterials()[0]->color().g);
    for (auto* part : skin->GetComponentsInChildren<engine::MeshRenderer>()) {
      // The body is left out so that its own name cannot pass for something worn.
      if (part != body) signature += "/" + part->gameObject()->name();
    }
    // Numbers contain no slash and each part is added behind one, so finding a slash shows that at
    // least one part is worn.
    EXPECT_NE(signature.find('/'), std::string::npos) << "wears no hat or accessory";
    EXPECT_EQ(looks.count(signature), 0u) << "looks like " << looks[signature];
    looks[signature] = name;
  }
}

TEST_F(RaceTemplatesTest, ItemsAndDropItemsAreTaggedPickUps) {
  engine::GameObject* item = Make("Prefabs/Item/Item");
  // Both kinds of pick-up share the "Item" tag, so the tag alone does not tell an Item from a
  // DropItem; their components do.
  ASSERT_NE(item->GetComponent<Item>(), nullptr);
  EXPECT_TRUE(item->CompareTag("Item"));
  EXPECT_TRUE(item->GetComponent<engine::Collider>()->isTrigger);
  engine::GameObject* drop = Make("Prefabs/Item/DropItem");
  ASSERT_NE(drop->GetComponent<DropItem>(), nullptr);
  EXPECT_TRUE(drop->CompareTag("Item"));
  EXPECT_TRUE(drop->GetComponent<engine::Collider>()->isTrigger);
}

}  // namespace

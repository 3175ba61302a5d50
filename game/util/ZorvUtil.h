#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "game/core/ZorvAppVersion.h"
#include "game/util/EnumNames.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

// Stateless helpers shared by the whole game.
class ZorvUtil {
 public:
  // Version gate: a master row is offered only once the app reaches its Android version. A
  // version the gate cannot read ("1.2.0-beta") keeps the row locked, with a log line naming
  // the table, the row and the text.
  template <class Entity>
  static bool IsUnlock(const Entity& entity) {
    return IsUnlockRow(Entity::TableName, entity.Id, entity.VersionAndroid);
  }
  template <class Entity>
  static std::string GetTargetVersion(const Entity& entity) {
    return entity.VersionAndroid;
  }
  static bool IsUnlockRow(std::string_view Table, std::int64_t RowId, std::string_view Target);
  // Whether AppVer reaches Target (a Target without two digits, such as "none", is open to
  // all); nothing when a version's first three pieces are not all decimal numbers.
  static std::optional<bool> TryUnlockTargetAppVer(std::string_view Target, std::string_view AppVer);
  // As TryUnlockTargetAppVer, with an unreadable version logged and taken as locked.
  static bool IsUnlockTargetAppVer(std::string_view Target, std::string_view AppVer);
  // Missing pieces leave their output untouched; false, with every output untouched, when one
  // of the first three pieces is not a decimal number.
  static bool TryParseVer(std::string_view BaseStr, int& Major, int& Minor, int& Patch);
  // As TryParseVer, but a piece that is not a number throws std::invalid_argument.
  static void ParseVer(std::string_view BaseStr, int& Major, int& Minor, int& Patch);

  // The all-zero colour when the code does not parse.
  static glm::vec4 GetColorFromCode(std::string_view ColorCode);
  static std::string SetColor(std::string_view Source, std::string_view Color);
  static std::string GetRGBHexFromColor(const glm::vec4& c);
  static std::uint8_t ToByte(float f);
  static std::string ConvertSecondToTimeString(int second);

  // The start of the next game day (04:00) as a second count of the game clock.
  static std::int64_t GetNextDate();
  // The address with the game clock's "t=" stamp appended to its query.
  static std::string GetTimeStampUrl(std::string_view Url);
  static std::string GetUrlEncodedText(std::string_view text);

  // A piece that is not a number is logged and left out.
  static std::vector<int> CommaToArray(std::string_view CommaStr);
  static std::vector<std::string> CommaToArrayStr(std::string_view CommaStr);
  // "2021-3-5 4:00:00" becomes "2021/3/5 4:00".
  static std::string GetArrangeTermStr(std::string_view TermStr);

  static bool IsContainNum(int Num, const std::vector<int>& Array);
  static bool IsContainStr(std::string_view Str, const std::vector<std::string>& Array);
  static bool IsContainNumbers(const std::vector<int>& A, const std::vector<int>& B);
  template <class T>
  static bool IsContainEnum(std::string_view Name) {
    const auto& names = EnumNames<T>::Values;
    return std::find(names.begin(), names.end(), Name) != names.end();
  }
  // Every element in order, later duplicates dropped.
  template <class T>
  static std::vector<T> GetUnionList(const std::vector<std::vector<T>>& ArrayList) {
    std::vector<T> result;
    for (const auto& array : ArrayList) {
      for (const auto& item : array) {
        if (std::find(result.begin(), result.end(), item) == result.end()) result.push_back(item);
      }
    }
    return result;
  }

  // A copy that shares nothing with the original; an empty pointer stays empty.
  template <class T>
  static T CloneDeep(const T& target) {
    return target;
  }
  template <class T>
  static std::shared_ptr<T> CloneDeep(const std::shared_ptr<T>& target) {
    return target ? std::make_shared<T>(*target) : nullptr;
  }

  template <class Callback, class... Args>
  static void SafeCall(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
  }
  static bool SafeEquals(float Self, float Obj, float Threshold);

  // The child of TargetParent nearest to SelfObject (the first of equally near ones), or null.
  // SelfObject itself counts only when IsTargetContainSelf.
  static engine::Transform* GetNearObject(const engine::Transform* TargetParent, const engine::Transform* SelfObject,
                                          bool IsTargetContainSelf);
  static engine::Transform* GetNearObject(const std::vector<engine::Transform*>& Targets,
                                          const engine::Transform* SelfObject, bool IsTargetContainSelf);
  // The object's component of type T, added first when it has none.
  template <class T>
  static T* GetComponentAlways(engine::GameObject* sceneObject) {
    if (T* found = sceneObject->GetComponent<T>()) return found;
    return sceneObject->AddComponent<T>();
  }

  // Touch, camera and image helpers (ZorvUtilTouch.cpp).
  enum class TouchInfo { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4, NONE = 99 };
  // The last screen position read from a finger (its z is kept); starts at zero.
  static inline glm::vec3 TouchPosition{0.0f};
  // With fingers on a touch screen, the first finger's phase; else the pointer's (mouse):
  // pressed this frame BEGAN, held MOVED, released this frame ENDED, otherwise NONE.
  static TouchInfo GetTouch();
  // Screen pixels from the bottom left; zero while nothing touches.
  static glm::vec3 GetTouchPosition();
  static glm::vec3 GetTouchWorldPosition(const engine::Camera* camera);
  // How much narrower than the design screen (GlobalParameter::ScreenSize) the screen is:
  // design height x width / design width / height when the screen is relatively narrower,
  // else 1; 0 for a size that is not positive.
  static float GetAspectScale();
  static float GetAspectScale(glm::vec2 designSize, glm::vec2 screenSize);
  // Gives the image its own copy of the material "Materials/AddColor" with "_MainColor" set.
  static void AddColor(engine::Image* TargetImage, const glm::vec4& TargetColor);

  // Logs "Tag : Nms" with the whole milliseconds the callback took.
  static void ShowStopwatch(std::string_view Tag, const std::function<void()>& CB);

  static std::string CreateUuid();
  static std::string GenerateUUIDv4();
  // `Length` characters from an alphabet without i, j, l, o, I, O, 0 and 1; from engine Random.
  static std::string GenerateUserID(int Length);
};

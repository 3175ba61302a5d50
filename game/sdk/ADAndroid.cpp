/*
 * Forwards advertisement requests to the Android bridge by method name, holding no state of its
 * own. Register() supplies the factory under kClassName, through which an instance can be made
 * without naming this type.
 */
#include "game/sdk/ADAndroid.h"

#include <memory>

#include "game/core/SingletonInterfaceExtend.h"
#include "game/sdk/AndroidBridge.h"

namespace Nalvex {

void ADAndroid::Register() {
  SingletonInterfaceExtend::Register<IADInterface>(kClassName, [] { return std::make_shared<ADAndroid>(); });
}

void ADAndroid::OpenAd(const std::string& position) { AndroidBridge::Instance().Call("openAd", {position}); }

void ADAndroid::OpenYsAd(const std::string& position, int width, int height, int x, int y) {
  // The order is size first, then offset, matching the parameters of OpenYsAd.
  AndroidBridge::Instance().Call("openYsAd", {position, width, height, x, y});
}

void ADAndroid::CloseAd(const std::string& position) { AndroidBridge::Instance().Call("closeAd", {position}); }

bool ADAndroid::IsAdReady(const std::string& position) {
  // The template argument names the reply type; the calls that open or close an ad use no reply.
  return AndroidBridge::Instance().Call<bool>("isAdReady", {position});
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& position, int level) {
  return AndroidBridge::Instance().Call<bool>("isAdBeOpenInLevel", {position, level});
}

}  // namespace Nalvex

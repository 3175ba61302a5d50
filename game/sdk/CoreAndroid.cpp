/*
 * Turns each ICoreInterface request into one bridge call by method name and keeps no state.
 * GetChannel and IsSupportExit read the answer, so a refused call gives an empty channel or false;
 * the other requests ignore it.
 */
#include "game/sdk/CoreAndroid.h"

#include <memory>

#include "game/core/SingletonInterfaceExtend.h"
#include "game/sdk/AndroidBridge.h"

namespace Nalvex {

// CoreManager.cpp runs this during static initialization, so it only hands over a factory.
void CoreAndroid::Register() {
  SingletonInterfaceExtend::Register<ICoreInterface>(kClassName, [] { return std::make_shared<CoreAndroid>(); });
}

std::string CoreAndroid::GetChannel() { return AndroidBridge::Instance().Call<std::string>("getChannel"); }

void CoreAndroid::OpenPrivacyPolicy() { AndroidBridge::Instance().Call("openPrivacyPolicy"); }

void CoreAndroid::OpenUserAgreementByWeb() { AndroidBridge::Instance().Call("openUserAgreementByWeb"); }

bool CoreAndroid::IsSupportExit() { return AndroidBridge::Instance().Call<bool>("isSupportExit"); }

void CoreAndroid::OpenExitGame() { AndroidBridge::Instance().Call("openExitGame"); }

void CoreAndroid::OpenMoreGame() { AndroidBridge::Instance().Call("openMoreGame"); }

}  // namespace Nalvex

#include "game/services/platform/AnalyticsSdk.h"

namespace {

class DroppingAnalyticsSdk final : public IAnalyticsSdk {
 public:
  void Initialize() override {}
  void SendDesignEvent(const std::string&, std::optional<double>) override {}
};

std::unique_ptr<IAnalyticsSdk>& Installed() {
  static std::unique_ptr<IAnalyticsSdk> backend = std::make_unique<DroppingAnalyticsSdk>();
  return backend;
}

}  // namespace

IAnalyticsSdk& AnalyticsSdk::Get() { return *Installed(); }

void AnalyticsSdk::Set(std::unique_ptr<IAnalyticsSdk> backend) {
  Installed() = backend ? std::move(backend) : std::make_unique<DroppingAnalyticsSdk>();
}

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One partner of the data-sharing dialog: a button with the partner's name that opens its page.
class PartnerLinkCell : public engine::Behaviour {
 public:
  void Init(const std::string& title, const std::string& url);
  const std::string& url() const { return _url; }

  engine::Ref<engine::Button> _linkBtn;
  engine::Ref<engine::Text> _btnText;
  float InputInterval = 0.5f;

 protected:
  void Start() override;

 private:
  std::string _url;
};

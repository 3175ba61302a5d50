#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/EntityColumn.h"
#include "game/data/entity/ZorvEntityMaster.h"

// A partner listed on the consent screen.
class GDPRPartnerLinkEntity : public ZorvEntityMaster {
 public:
  static constexpr const char* TableName = "gdpr_partner_link";
  static constexpr const char* EntityName = "GDPRPartnerLinkEntity";

  int32_t Id = 0;
  std::string Title;
  std::string Url;

  // The columns in table order; field n holds column n.
  static const EntityColumns<GDPRPartnerLinkEntity>& Columns() {
    static const EntityColumns<GDPRPartnerLinkEntity> columns = {
        {"id", &GDPRPartnerLinkEntity::Id},
        {"title", &GDPRPartnerLinkEntity::Title},
        {"url", &GDPRPartnerLinkEntity::Url},
    };
    return columns;
  }
};

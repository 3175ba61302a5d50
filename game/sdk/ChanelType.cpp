/*
 * Maps channel types to their names; a value outside the listed cases gives an empty string.
 */
#include "game/sdk/ChanelType.h"

std::string_view ChanelTypeName(ChanelType type) {
  switch (type) {
    case ChanelType::sucai: return "sucai";
    case ChanelType::common: return "common";
    case ChanelType::vivo: return "vivo";
    case ChanelType::oppo: return "oppo";
    case ChanelType::xiaomi: return "xiaomi";
  }
  return "";
}

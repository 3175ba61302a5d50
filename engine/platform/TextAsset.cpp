/*
 * Holds an asset's content twice: as stored for byte access, and as text without its UTF-8 mark.
 */
#include "engine/platform/TextAsset.h"

#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string WithoutByteOrderMark(const std::string& content) {
  if (content.starts_with(kUtf8ByteOrderMark)) return content.substr(kUtf8ByteOrderMark.size());
  return content;
}

}  // namespace

// Members initialise in declaration order, so text is copied from fileContent before raw_ takes
// the string by move.
TextAsset::TextAsset(std::string assetName, std::string fileContent)
    : name(std::move(assetName)), text(WithoutByteOrderMark(fileContent)), raw_(std::move(fileContent)) {}

std::span<const std::uint8_t> TextAsset::bytes() const {
  // The span points into raw_, so it must not outlive the asset.
  return {reinterpret_cast<const std::uint8_t*>(raw_.data()), raw_.size()};
}

}  // namespace engine

/*
 * Exercises a material's main colour, its named colour and float properties with their fallbacks,
 * and copying through Clone. A lookup of a missing property returns the caller's fallback value.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace {

TEST(MaterialTest, NamedPropertiesAndTheMainColourAlias) {
  engine::Material material("AddColor", {1, 0, 0, 1});
  EXPECT_FALSE(material.HasProperty("_MainColor"));
  EXPECT_EQ(material.GetColor("_MainColor", {0, 0, 0, 0}), engine::Color(0, 0, 0, 0));
  material.SetColor("_MainColor", {0.2f, 0.3f, 0.4f, 1});
  EXPECT_EQ(material.GetColor("_MainColor"), engine::Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_EQ(material.color(), engine::Color(1, 0, 0, 1)) << "a named colour is not the main colour";
  // Writing through this property name reaches the same value as color(), so the alpha of 0.5 set
  // here also makes the material translucent.
  material.SetColor(engine::Material::MainColorProperty, {0, 1, 0, 0.5f});
  EXPECT_EQ(material.color(), engine::Color(0, 1, 0, 0.5f));
  EXPECT_TRUE(material.IsTranslucent());
  EXPECT_FLOAT_EQ(material.GetFloat("_Alpha", 7), 7);
  material.SetFloat("_Alpha", 0.25f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.25f);
}

TEST(MaterialTest, CloneIsIndependent) {
  auto shared = std::make_shared<engine::Material>("Wall", engine::Color(1, 1, 1, 1));
  auto own = shared->Clone();
  // Both kinds of state are changed on the copy, the alpha and the named properties, so sharing
  // either would show on the original.
  own->SetAlpha(0.3f);
  own->SetColor("_MainColor", {1, 0, 0, 1});
  EXPECT_FLOAT_EQ(shared->alpha(), 1.0f);
  EXPECT_FALSE(shared->HasProperty("_MainColor"));
  EXPECT_EQ(own->name(), "Wall");
}

}  // namespace

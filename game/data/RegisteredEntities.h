#pragma once

// The record types of the game's database by name only, and the list of those the model can
// convert. Code that reads a table's fields includes that table's header from entity/.
#include <type_traits>

class BgEntity;
class BoxCoinEntity;
class ChallengeEntity;
class CountryEntity;
class FieldEntity;
class GDPRPartnerLinkEntity;
class GimmickEntity;
class GoalEntity;
class NPCEntity;
class NPCNameEntity;
class ParameterEntity;
class PlayerAnalyticsEntity;
class PlayerClearStageEntity;
class PlayerEntity;
class PlayerSkinEntity;
class PushEntity;
class ReleasedResourceEntity;
class RouletteEntity;
class SdkIdsEntity;
class SkinEntity;
class StageContentEntity;
class StageEntity;
class StageOrderEntity;
class VersionEntity;
class WordEntity;

template <typename T, typename... Known>
inline constexpr bool IsOneOf = (std::is_same_v<T, Known> || ...);

// The record types the model converts rows into.
template <typename T>
inline constexpr bool IsRegisteredEntity =
    IsOneOf<T, PlayerEntity, PlayerAnalyticsEntity, PlayerSkinEntity, PlayerClearStageEntity, VersionEntity,
            ReleasedResourceEntity, ParameterEntity, WordEntity, SdkIdsEntity, PushEntity, SkinEntity, BoxCoinEntity,
            StageEntity, StageContentEntity, GimmickEntity, FieldEntity, StageOrderEntity, BgEntity, NPCEntity,
            ChallengeEntity, GoalEntity, RouletteEntity, NPCNameEntity, GDPRPartnerLinkEntity, CountryEntity>;

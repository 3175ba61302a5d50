/*
 * Gives one include for the record types and a compile-time test of whether a type belongs to the
 * registered set. The test compares the type with each entry of a fixed list, so it costs nothing
 * at run time and can steer templates or static assertions. A new record type needs both its
 * include and an entry in that list; with the include alone, the test stays false for it.
 */
#pragma once

// Every record type of the game's database, and the list of those the model can convert.
#include <type_traits>

#include "game/data/entity/BgEntity.h"
#include "game/data/entity/BoxCoinEntity.h"
#include "game/data/entity/ChallengeEntity.h"
#include "game/data/entity/CountryEntity.h"
#include "game/data/entity/FieldEntity.h"
#include "game/data/entity/GDPRPartnerLinkEntity.h"
#include "game/data/entity/GimmickEntity.h"
#include "game/data/entity/GoalEntity.h"
#include "game/data/entity/NPCEntity.h"
#include "game/data/entity/NPCNameEntity.h"
#include "game/data/entity/ParameterEntity.h"
#include "game/data/entity/PlayerAnalyticsEntity.h"
#include "game/data/entity/PlayerClearStageEntity.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/PlayerSkinEntity.h"
#include "game/data/entity/PushEntity.h"
#include "game/data/entity/ReleasedResourceEntity.h"
#include "game/data/entity/RouletteEntity.h"
#include "game/data/entity/SdkIdsEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/data/entity/StageContentEntity.h"
#include "game/data/entity/StageEntity.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/data/entity/VersionEntity.h"
#include "game/data/entity/WordEntity.h"

// The fold joins the comparisons with ||, and an empty list gives false. The match is exact: const
// PlayerEntity, a reference or a derived class does not count as PlayerEntity.
template <typename T, typename... Known>
inline constexpr bool IsOneOf = (std::is_same_v<T, Known> || ...);

// The record types the model converts rows into.
template <typename T>
inline constexpr bool IsRegisteredEntity =
    IsOneOf<T, PlayerEntity, PlayerAnalyticsEntity, PlayerSkinEntity, PlayerClearStageEntity, VersionEntity,
            ReleasedResourceEntity, ParameterEntity, WordEntity, SdkIdsEntity, PushEntity, SkinEntity, BoxCoinEntity,
            StageEntity, StageContentEntity, GimmickEntity, FieldEntity, StageOrderEntity, BgEntity, NPCEntity,
            ChallengeEntity, GoalEntity, RouletteEntity, NPCNameEntity, GDPRPartnerLinkEntity, CountryEntity>;

// The ring of the jackpot frame the pictures are painted from: the engine's one table of the
// sixteen tiles and the frame's figures, under the names the painters use.
#pragma once

#include "engine/jackpot.h"

namespace tornel::assets {

using engine::Jackpot;
using engine::kJackpotBallSize;
using engine::kJackpotBannerHeight;
using engine::kJackpotBannerLeft;
using engine::kJackpotBannerTop;
using engine::kJackpotBannerWidth;
using engine::kJackpotFrameHeight;
using engine::kJackpotFrameWidth;
using engine::kJackpotRing;
using engine::RingTile;

}  // namespace tornel::assets

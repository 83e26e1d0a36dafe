// The ring of the jackpot frame the pictures are painted from: the engine's one table of the
// sixteen tiles' prizes, the ball's place on each and the frame's figures, under the names the
// painters use.
#pragma once

#include "engine/jackpot.h"
#include "layout/jackpot_layout.h"

namespace tornel::assets {

using engine::Jackpot;
using engine::kJackpotRing;
using engine::RingTile;
using layout::BallPlace;
using layout::kJackpotBallPlaces;
using layout::kJackpotBallSize;
using layout::kJackpotBannerHeight;
using layout::kJackpotBannerLeft;
using layout::kJackpotBannerTop;
using layout::kJackpotBannerWidth;
using layout::kJackpotFrameHeight;
using layout::kJackpotFrameWidth;

static_assert(kJackpotBallPlaces.size() == kJackpotRing.size(), "a ball place for every tile");

}  // namespace tornel::assets

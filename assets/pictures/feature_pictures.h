// Sizes of the feature pictures whose controls the window layout places by these numbers,
// and the windows of the multiplier board where its three labels belong: the machine's own
// figures. Twips.
#pragma once

#include "engine/feature_layout.h"

namespace tornel::assets {

using engine::BoardWindow;
using engine::kBoardHeight;
using engine::kBoardWidth;
using engine::kBoardWindows;
using engine::kCompletedBannerHeight;
using engine::kCompletedBannerWidth;
using engine::kFreeGamesBannerHeight;
using engine::kFreeGamesBannerWidth;
using engine::kSpinsLeftBannerHeight;
using engine::kSpinsLeftBannerWidth;

}  // namespace tornel::assets

// Sizes of the feature pictures whose controls the window layout places by these numbers,
// and the windows of the multiplier board where its three labels belong: the machine's own
// figures. Twips.
#pragma once

#include "layout/feature_layout.h"

namespace tornel::assets {

using layout::BoardWindow;
using layout::kBoardHeight;
using layout::kBoardWidth;
using layout::kBoardWindows;
using layout::kCompletedBannerHeight;
using layout::kCompletedBannerWidth;
using layout::kFreeGamesBannerHeight;
using layout::kFreeGamesBannerWidth;
using layout::kSpinsLeftBannerHeight;
using layout::kSpinsLeftBannerWidth;

}  // namespace tornel::assets

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tv {

// Registers the embedded pictures under ":/pictures/". Linking tv_pictures normally does this at
// start-up already; calling it again is harmless and guards against a linker that dropped it.
void initPictures();

}  // namespace tv
